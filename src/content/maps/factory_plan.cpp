#include "content/maps/map_plan.h"

namespace kelmar::content::maps {

using namespace buildings;

// The gate is in the south. From it the works road runs north to the square where the army made its stand, with the
// machine hall and the boiler house behind; the tanks are to the west and the stores to the east.
MapPlan PlanFactory() {
    constexpr Danger GUARDED = Danger::Low;
    const auto area = [](const Blueprint& blueprint, Vec2 min, Vec2 max) {
        return Lot{blueprint, (min + max) / 2.0f, NORTH, GUARDED, max - min};
    };
    return {
        .size = 220,
        .margin = 130,
        .bounds = 10,
        .rimHeight = 26,
        .plateaus = {{{{110, 110}, 155}, 5, 0}},
        .woods = {{{-70, 60}, 90}, {{290, 40}, 90}, {{20, 290}, 80}, {{30, -70}, 70}},
        .glades = {{{110, 110}, 125}},
        .avenues = {{{110, -45}, 45}},
        .roads = {{Paved::Asphalt, {{110, 72}, {110, -40}, {170, -85}}}},
        .lots =
            {
                area(WORKS_WALL, {10, 10}, {210, 210}),
                area(PAVING, {68, 72}, {152, 138}),
                area(PAVING, {152, 72}, {200, 138}),
                area(PAVING, {116, 138}, {140, 198}),
                area(PAVING, {116, 24}, {140, 72}),
                area(PAVING, {68, 45}, {104, 72}),
                area(PAVING, {140, 138}, {188, 156}),
                {LAST_STAND, {110, 104}},
                {MACHINE_HALL, {84, 156}, SOUTH},
                {BOILER_HOUSE, {160, 167}, SOUTH},
                {SMOKESTACK, {152, 190}},
                {SMOKESTACK, {172, 190}},
                {WAREHOUSE, {168, 54}},
                {CONTAINER_YARD, {180, 106}},
                {WORKS_OFFICE, {86, 36}},
                {GATEHOUSE, {119, 18}, WEST},
                {GARAGE, {56, 30}},
                {STORAGE_TANK, {30, 54}},
                {STORAGE_TANK, {52, 62}, EAST},
                {STORAGE_TANK, {32, 80}, SOUTH},
                {WATER_TOWER, {194, 168}},
                {SILO, {44, 162}, WEST},
                {SILO, {44, 152}, WEST},
                {SHED, {70, 194}, SOUTH},
                {WATCHTOWER, {98, 19}, WEST},
                {WATCHTOWER, {22, 194}, SOUTH},
                {SIDING, {42, 118}, EAST, GUARDED, Vec2{6, 58}},
                {PIPE_BRIDGE, {130, 164}, EAST, GUARDED, Vec2{3, 36}},
                {PIPE_BRIDGE, {62, 108}, NORTH, GUARDED, Vec2{3, 68}},
                area(SCRAP, {20, 126}, {52, 144}),
                area(SCRAP, {80, 180}, {112, 202}),
                area(SCRAP, {146, 16}, {188, 34}),
                area(SCRAP, {24, 94}, {54, 110}),
                {COOLING_TOWER, {90, 252}},
                {COOLING_TOWER, {150, 262}},
            },
        .starts = {{0, {110, 88}, NORTH},
                   {1, {104, 88}, NORTH},
                   {2, {116, 88}, NORTH},
                   {3, {92, 104}, WEST},
                   {4, {128, 104}, EAST},
                   {5, {104, 121}, NORTH},
                   {6, {116, 121}, NORTH},
                   {7, {110, 82}, SOUTH}},
        // Close round where the player arrives, and the infected come in by the works wall, more than 60 m from any
        // of them: a lone newcomer who runs for the first crate has a gun in his hands well before its round is on
        // him. A crate stays for ten minutes unless it is emptied, so there are enough points for the crates of the
        // rounds before.
        .airDrops = {{110, 77},
                     {98, 80},
                     {122, 80},
                     {98, 96},
                     {122, 96},
                     {104, 70},
                     {116, 70},
                     {90, 86},
                     {130, 86},
                     {92, 74},
                     {128, 74},
                     {110, 64},
                     {86, 98},
                     {134, 98}},
        .hordeSpawns = {{70, 16},
                        {30, 28},
                        {20, 104},
                        {26, 166},
                        {52, 192},
                        {128, 196},
                        {196, 194},
                        {198, 146},
                        {200, 62},
                        {198, 24}},
    };
}

} // namespace kelmar::content::maps
