/*
 * Describes one map purely as data, in a `MapPlan` that `PlanHolyValley` fills step by step and
 * returns. The first coordinate grows to the east and the second to the north. Land and gameplay
 * points are assigned as whole lists, while buildings from several functions gather in one list
 * through `Add`. The parts are tied together by repeated numbers alone, so whoever moves a road, a
 * bridge or a building has to look for the same place in the other functions.
 */
#include "content/maps/map_plan.h"

// The river runs from north to south, and the highway crosses it from west to east by the stone bridge, through the
// village and past the petrol station. A road leads north to the military post; tracks loop through the farms in the
// south and the woods in the north-west. It gets more dangerous towards the middle and the north-east.

namespace kelmar::content::maps {
namespace {

using namespace buildings;
using enum Danger;

// Appends and never clears, so the planning functions can share `plan.lots`; their order of calls
// becomes the order of the lots.
void Add(MapPlan& plan, std::initializer_list<Lot> lots) {
    for (const Lot& lot : lots) plan.lots.push_back(lot);
}

void PlanLand(MapPlan& plan) {
    // The river keeps to x 400 from y 630 to 420, which puts it under the stone bridge at (400,
    // 520). The timber bridges at (430, 880) and (600, 160) likewise stand on straight stretches,
    // where a track crosses at a right angle. Moving any of these points means moving the bridge
    // too.
    plan.river = {{430, 952}, {430, 820}, {340, 760}, {330, 690}, {400, 630},
                  {400, 420}, {450, 340}, {560, 320}, {600, 260}, {600, 48}};
    // Side roads start or end a few metres from the line of the road they join: the highway runs
    // at y 520 through the village, and the roads at x 545 begin at 521 and 517. The two tracks at
    // (700, 160) and (290, 880) lead on to the timber bridges.
    plan.roads = {
        {Paved::Asphalt, {{46, 440}, {160, 440}, {240, 520}, {710, 520}, {790, 600}, {954, 600}}},
        {Paved::Asphalt, {{545, 521}, {545, 670}, {610, 735}, {700, 735}, {700, 812}}},
        {Paved::Dirt,
         {{545, 517},
          {545, 440},
          {690, 360},
          {700, 300},
          {700, 160},
          {460, 160},
          {300, 210},
          {300, 330},
          {250, 400},
          {280, 517}}},
        {Paved::Dirt, {{270, 523}, {250, 630}, {200, 700}, {200, 800}, {290, 880}, {520, 880}, {580, 800}, {612, 737}}},
        {Paved::Dirt, {{700, 330}, {790, 390}, {830, 390}, {860, 480}, {850, 597}}},
        {Paved::Dirt, {{548, 640}, {610, 650}, {652, 628}}},
    };
    // A disc comes first, as centre and radius. It has to be wide enough for what stands on it:
    // the military perimeter of 92 by 76 has its farthest corner about 61 from (700, 820), within
    // the radius of 65.
    plan.plateaus = {{{{535, 535}, 115}, 5}, {{{330, 525}, 45}, 4},  {{{700, 820}, 65}, 14, 0},
                     {{{735, 245}, 60}, 8},  {{{270, 265}, 60}, 11}, {{{820, 600}, 40}, 12, 0},
                     {{{175, 750}, 40}, 15}, {{{805, 415}, 40}, 13}};
    // Three of these carry a landmark from the lots: the windmill at (664, 622), the church near
    // (498, 592) and the radio mast at (850, 770).
    plan.hills = {{{{664, 622}, 75}, 13}, {{{850, 770}, 120}, 26}, {{{498, 592}, 55}, 3.5f}, {{{400, 250}, 90}, 16}};
    plan.woods = {{{190, 720}, 130}, {{300, 900}, 90}, {{860, 250}, 90},
                  {{500, 260}, 60},  {{130, 300}, 80}, {{500, 780}, 55}};
    // Where a glade overlaps a wood the glade wins, since the planting subtracts it with a weight
    // of 1.1 and adds the wood with 0.9. That keeps the radio mast and the farms in the open. The
    // rim is soft, so trees thin out around the radius instead of stopping there.
    plan.glades = {{{535, 530}, 135}, {{664, 622}, 75}, {{700, 800}, 90}, {{735, 245}, 90},
                   {{270, 265}, 90},  {{360, 520}, 70}, {{850, 770}, 30}};
    // Roads get their rows of poplars inside these discs, so a disc that touches no road has no
    // effect. The first is centred on the highway, which climbs from (710, 520) to (790, 600).
    plan.avenues = {{{720, 530}, 55}, {{250, 510}, 55}, {{700, 190}, 40}};
    // Each line begins at the point where the one before it ends. The middle one, from x 382 to
    // 419, spans the river at x 400. Along the village the lines keep 6.5 south of the highway's
    // middle, clear of the houses that start around y 502.
    plan.powerLines = {{{100, 433}, {162, 433}, {244, 513.5f}, {382, 513.5f}},
                       {{382, 513.5f}, {419, 513.5f}},
                       {{419, 513.5f}, {714, 513.5f}, {794, 593}, {900, 593}}};
}

void PlanVillage(MapPlan& plan) {
    // A lot gives building, place, facing, danger and size, in that order, and whatever is left
    // off the end takes its default. A lot with a size must therefore spell out its danger too,
    // even when it is `Low`. The street runs at y 520, so houses at 536 face south and those at
    // 502 face north.
    Add(plan, {
                  // The north side of the street.
                  {TOWNHOUSE, {444, 536}, SOUTH, Medium},
                  {SHOP, {470, 533}, SOUTH, Medium},
                  {SQUARE, {500, 540}, SOUTH, Medium},
                  {TOWNHOUSE, {528, 536}, SOUTH, Medium},
                  {COTTAGE, {564, 536}, SOUTH, Medium},
                  {BUNGALOW, {588, 536}, SOUTH, Medium},
                  {BURNT_HOUSE, {612, 536}, SOUTH, Medium},
                  {COTTAGE, {636, 536}, SOUTH},
                  // The south side.
                  {COTTAGE, {442, 502}, NORTH, Medium},
                  {TOWNHOUSE, {466, 502}, NORTH, Medium},
                  {CLINIC, {492, 504}, NORTH, High},
                  {BUS_STOP, {507, 510}},
                  {BUNGALOW, {526, 502}, NORTH, Medium},
                  {TOWNHOUSE, {564, 502}, NORTH, Medium},
                  {COTTAGE, {588, 502}, NORTH, Medium},
                  {TOWNHOUSE, {612, 502}},
                  {GARAGE, {640, 503}, NORTH, Medium},
                  // Up the hill, and down the lane.
                  {CHURCH, {500, 584}, SOUTH, High},
                  {GRAVEYARD, {471, 584}, SOUTH},
                  {BUNGALOW, {561, 574}, WEST, Medium},
                  {COTTAGE, {561, 599}, WEST},
                  {BURNT_HOUSE, {529, 620}, EAST},
                  {COTTAGE, {530, 468}, EAST},
                  {BUNGALOW, {561, 470}, WEST},
                  {WATER_TOWER, {598, 574}},
                  {WINDMILL, {664, 622}, 245, Medium},
                  {ORCHARD, {478, 462}, NORTH, Low, Vec2{50, 34}},
                  {PLOUGHED_FIELD, {625, 458}, EAST, Low, Vec2{34, 60}},
                  {VILLAGE_SIGN, {424, 526}, WEST},
                  {VILLAGE_SIGN, {668, 526}, EAST},
                  // The hamlet across the river.
                  {STONE_BRIDGE, {400, 520}, EAST},
                  {CHECKPOINT, {366, 520}, WEST, Medium},
                  {COTTAGE, {335, 536}, SOUTH},
                  {BUNGALOW, {310, 536}, SOUTH},
                  {TOWNHOUSE, {325, 502}},
                  {JETTY, {394, 478}, WEST},
                  {SHED, {376, 484}, EAST},
              });
}

void PlanFarms(MapPlan& plan) {
    // The eastern farm lies around the track at x 700: the ploughed field, 48 wide at x 665, ends
    // at 689, and the hay meadow, 70 wide at x 750, begins at 715. Widening either one eats into
    // that gap.
    Add(plan, {
                  {TOWNHOUSE, {718, 272}, WEST},
                  {FARMYARD, {722, 240}},
                  {BARN, {752, 240}, WEST, Medium},
                  {SILO, {750, 256}},
                  {SHED, {722, 220}},
                  {PLOUGHED_FIELD, {665, 250}, NORTH, Low, Vec2{48, 70}},
                  {HAY_MEADOW, {750, 185}, NORTH, Low, Vec2{70, 44}},
                  {ORCHARD, {762, 292}, NORTH, Low, Vec2{40, 40}},
                  {TIMBER_BRIDGE, {600, 160}, EAST},

                  {BUNGALOW, {283, 292}, EAST},
                  {FARMYARD, {278, 260}, SOUTH},
                  {BARN, {248, 260}, EAST},
                  {SILO, {250, 244}, SOUTH},
                  {SHED, {278, 240}},
                  {COTTAGE, {317, 280}, WEST},
                  {HAY_MEADOW, {235, 312}, NORTH, Low, Vec2{56, 50}},
                  {PLOUGHED_FIELD, {245, 205}, EAST, Low, Vec2{36, 64}},
              });
}

void PlanWoods(MapPlan& plan) {
    // Numbers for the facing are degrees clockwise from north. The breakdown at (620, 398) is
    // turned by 119 because its track goes from (545, 440) to (690, 360), 145 east and 80 south,
    // which is a heading of about 119.
    Add(plan, {
                  {SAWMILL, {176, 750}, EAST, Medium},
                  {CABIN, {218, 772}, WEST, Medium},
                  {SHED, {186, 780}, EAST},
                  {TIMBER_BRIDGE, {430, 880}, EAST},
                  {CRASH_SITE, {480, 720}, 35, High},
                  {CABIN, {140, 600}, 110},
                  {CABIN, {500, 250}, 200, Medium},
                  {CABIN, {860, 240}, 290},
                  {CABIN, {340, 862}, NORTH},
                  {CAMPSITE, {150, 290}},
                  {CAMPSITE, {470, 400}, 120},
                  {CAMPSITE, {290, 680}, 60},
                  {BREAKDOWN, {520, 160}, EAST},
                  {BREAKDOWN, {200, 725}},
                  {BREAKDOWN, {620, 398}, 119},
              });
}

void PlanHighway(MapPlan& plan) {
    // The portals stand on the two ends of the highway and the two ends of the river, and face
    // into the map. The wrecks at 45 and 225 degrees stand on stretches that go as far north as
    // east, and so line up with the road.
    Add(plan, {
                  {PORTAL, {46, 440}, EAST},
                  {PORTAL, {954, 600}, WEST},
                  {PORTAL, {430, 952}, SOUTH},
                  {PORTAL, {600, 48}, NORTH},
                  {PETROL_STATION, {826, 620}, SOUTH, Medium},
                  {GARAGE, {856, 618}, SOUTH, Medium},
                  {BUS_STOP, {822, 590}},
                  {TRAFFIC_JAM, {900, 600}, EAST, Medium},
                  {TRAFFIC_JAM, {120, 440}, WEST},
                  {BREAKDOWN, {200, 480}, 45},
                  {BREAKDOWN, {460, 520}, EAST, Medium},
                  {BREAKDOWN, {596, 520}, WEST, Medium},
                  {BREAKDOWN, {750, 560}, 45},
                  {BREAKDOWN, {577, 702}, 225, Medium},
                  {FIELD_HOSPITAL, {806, 418}, SOUTH, High},
              });
}

void PlanMilitaryPost(MapPlan& plan) {
    // The perimeter reaches from x 654 to 746 and from y 784 to 860. The road ends at (700, 812),
    // so it passes the checkpoint and enters from the south. The watchtowers stand just inside two
    // opposite corners, and the radio mast is an outpost on its own hill.
    Add(plan, {
                  {CHECKPOINT, {700, 766}, SOUTH, High},
                  {PERIMETER, {700, 822}, SOUTH, High, Vec2{92, 76}},
                  {PAVING, {700, 824}, NORTH, High, Vec2{30, 24}},
                  {COMMAND_POST, {700, 846}, SOUTH, High},
                  {BARRACKS, {671, 806}, EAST, High},
                  {BARRACKS, {671, 834}, EAST, High},
                  {HANGAR, {729, 824}, WEST, High},
                  {WATCHTOWER, {738, 791}, NORTH, High},
                  {WATCHTOWER, {660, 854}, EAST, High},
                  {RADIO_MAST, {850, 770}, 230, High},
              });
}

void PlanGameplay(MapPlan& plan) {
    // A number, a place and a heading. The numbers 0 to 7 occur twice each, and the headings lead
    // inwards from the rim: from (540, 880) in the north, 180 looks south.
    plan.starts = {{0, {176, 456}, 45},  {0, {150, 490}, 70},  {1, {830, 160}, 310}, {1, {870, 320}, 290},
                   {2, {260, 858}, 140}, {2, {140, 850}, 140}, {3, {870, 500}, 280}, {3, {880, 690}, 250},
                   {4, {420, 150}, 20},  {4, {520, 130}, 0},   {5, {540, 880}, 180}, {5, {470, 850}, 170},
                   {6, {150, 150}, 45},  {6, {140, 360}, 80},  {7, {130, 660}, 100}, {7, {130, 545}, 90}};
    // These four places are repeated by the exit posts below; change both lists together, or the
    // post no longer marks the exit.
    plan.exits = {{70, 440}, {934, 600}, {660, 128}, {380, 880}};
    Add(plan, {{EXIT_POST, {70, 440}, EAST},
               {EXIT_POST, {934, 600}, WEST},
               {EXIT_POST, {660, 128}},
               {EXIT_POST, {380, 880}, EAST}});
    plan.airDrops = {{440, 640}, {620, 590}, {680, 470}, {500, 410}, {330, 440}, {320, 600},
                     {600, 690}, {640, 330}, {380, 330}, {760, 500}, {740, 670}, {420, 770}};
    // The three points lie to the west of the map and the last one to the east, all of them
    // outside 0..1000. A straight line from any of the three to the last crosses the map; the
    // first goes through its middle at y 500.
    plan.cloud = CloudPath{{{{-800, 500}, {-600, -550}, {-600, 1550}}}, {1800, 500}};

    using enum InfectedFamily;
    // Nests are placed by hand next to the lots and do not follow them. The one at (471, 584) is
    // the graveyard's own position, and the one at (364, 520) belongs by the checkpoint at (366,
    // 520).
    plan.nests = {
        {{450, 520}, Civilian, Low},    {{500, 534}, Civilian, Medium}, {{500, 562}, Civilian, Medium},
        {{471, 584}, Civilian, Low},    {{492, 490}, Civilian, Medium}, {{545, 520}, Civilian, Medium},
        {{580, 520}, Worker, Low},      {{630, 518}, Worker, Medium},   {{545, 588}, Civilian, Low},
        {{545, 470}, Civilian, Low},    {{652, 612}, Worker, Low},      {{364, 520}, Military, Medium},
        {{322, 520}, Civilian, Low},    {{720, 240}, Worker, Medium},   {{745, 270}, Worker, Low},
        {{280, 260}, Worker, Low},      {{300, 285}, Civilian, Low},    {{192, 755}, Worker, Medium},
        {{480, 708}, Military, High},   {{500, 238}, Civilian, Low},    {{826, 606}, Worker, Medium},
        {{808, 630}, Civilian, Low},    {{806, 412}, Military, High},   {{790, 430}, Civilian, Medium},
        {{700, 768}, Military, Medium}, {{700, 800}, Military, High},   {{690, 826}, Military, High},
        {{720, 842}, Military, High},   {{842, 762}, Military, Medium}, {{580, 706}, Civilian, Low},
        {{620, 400}, Worker, Low},      {{748, 556}, Civilian, Low},    {{470, 406}, Civilian, Low},
    };
}

} // namespace

MapPlan PlanHolyValley() {
    // The lots lie between 46 and 954 on both axes, which keeps them within the size of 1000 and
    // further in than 30 from its edge.
    MapPlan plan{.size = 1000, .bounds = 30, .rimHeight = 52};
    PlanLand(plan);
    PlanVillage(plan);
    PlanFarms(plan);
    PlanWoods(plan);
    PlanHighway(plan);
    PlanMilitaryPost(plan);
    PlanGameplay(plan);
    return plan;
}

} // namespace kelmar::content::maps
