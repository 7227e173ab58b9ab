/*
 * Builds the factory's machine hall, warehouse, boiler house, office and gatehouse. Each builder
 * picks its colours with WorksLook, describes its storeys, puts up walls and roof from them, and
 * then adds machines, props and what stands outside. The walls follow the site's size, but most
 * machines and props have fixed places, so another size means checking those by hand. Helpers that
 * work inside Within with a point raised to FLOOR count heights from the floor; the others count
 * from the ground.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

constexpr Finish GIRDER = Steel(palette::GUNMETAL.Shaded(1.15f));
constexpr Finish SAFETY_YELLOW = Steel(palette::MUSTARD);
constexpr Finish MACHINE_GREEN = Steel(palette::FADED_GREEN);

// Sheet walls look the same from both sides; other walls keep their pattern inside but go 55% of
// the way to plaster in colour. Designated initialisers must keep the order in which Look declares
// its fields.
Look WorksLook(const Finish& wall) {
    return {.wall = wall,
            .plinth = {Pattern::Slabs, palette::CONCRETE.Shaded(0.9f)},
            .inside =
                wall.pattern == Pattern::Sheet ? wall : Finish{wall.pattern, Lerp(wall.color, palette::PLASTER, 0.55f)},
            .floor = {Pattern::Slabs, palette::CONCRETE.Shaded(0.9f)},
            .roof = {Pattern::Sheet, palette::SLATE.Shaded(1.3f)},
            .trim = palette::CONCRETE.Shaded(1.1f),
            .door = DoorKind::Steel};
}

/// Between the bays of the front and the back.
void AddPiers(Site& site, const Look& look, const Storey& storey) {
    // The number of letters in `front` is the number of bays, and these are their edges. Nine bays
    // over 54 m are 6 m each, with piers from -21 to 21; the loop leaves out both corners.
    const std::vector<float> xs = Spread(storey.plan.min.x, storey.plan.max.x, static_cast<int>(storey.front.size()));
    // The back is the front turned by 180 degrees, which fits only a plan centred on the origin
    // whose back has as many bays as its front.
    for (const float heading : {0.0f, 180.0f})
        site.Within({}, heading, [&] {
            const float z = storey.plan.max.y;
            for (size_t i = 1; i + 1 < xs.size(); ++i) {
                site.Block({xs[i] - 0.32f, 0, z - 0.1f}, {xs[i] + 0.32f, storey.Top() - 0.1f, z + 0.3f},
                           look.wall.Shaded(0.85f));
                site.Block({xs[i] - 0.18f, 0, z - 0.6f}, {xs[i] + 0.18f, storey.Top(), z - 0.2f}, GIRDER,
                           Detail::Inside);
            }
        });
}

// The parts are only drawn, and a single low box stands in for them in collisions. A new part that
// sticks out of that box needs collision of its own.
void AddLathe(Site& site, Vec2 point, float heading) {
    site.Within(Raised(point, FLOOR), heading, [&] {
        const auto part = [&](const Shape& shape, const Finish& finish) { site.Draw(shape, finish, Detail::Inside); };
        part(BoxBetween({-2.1f, 0, -0.55f}, {-0.9f, 1.7f, 0.55f}, 0.08f), MACHINE_GREEN);
        part(BoxBetween({1.3f, 0, -0.4f}, {2.1f, 1.4f, 0.4f}, 0.08f), MACHINE_GREEN);
        part(BoxBetween({-0.9f, 0.25f, -0.42f}, {1.3f, 0.85f, 0.42f}), MACHINE_GREEN.Shaded(0.75f));
        part(BoxBetween({0, 0.85f, -0.5f}, {0.6f, 1.08f, 0.6f}), GIRDER);
        part(Rod({-0.9f, 1.25f, 0}, {-0.6f, 1.25f, 0}, 0.32f), GIRDER);
        part(Rod({-0.6f, 1.25f, 0}, {1.3f, 1.25f, 0}, 0.09f, 6), palette::CHROME);
        part(Torus(0.2f, 0.03f, 8, 3).Turned(90, 0, 0).At(0.3f, 0.8f, 0.65f), palette::FADED_RED);
        part(Patch(Centered({0.6f, 0.35f}, {-1.5f, 1.3f}), 0.57f), palette::CHARCOAL);
        site.Collide({-2.1f, 0, -0.55f}, {2.1f, 1.2f, 0.55f}, MACHINE_GREEN);
        site.Spill({0.3f, 0.02f, 0.4f}, 3.5f, OIL_STAIN);
    });
}

void AddPress(Site& site, Vec2 point) {
    site.Within(Raised(point, FLOOR), 0, [&] {
        const Finish body = Steel(palette::FADED_BLUE);
        site.Block({-1.6f, 0, -1.1f}, {1.6f, 0.9f, 1.1f}, GIRDER, Detail::Inside);
        for (const float x : {-1.25f, 1.25f})
            site.Block({x - 0.3f, 0.9f, -0.7f}, {x + 0.3f, 3.6f, 0.7f}, body, Detail::Inside);
        // It overlaps the columns by 0.2 m and the piston by 0.1 m, so that no seam shows between
        // them.
        site.Solid(BoxBetween({-1.7f, 3.4f, -0.95f}, {1.7f, 4.9f, 0.95f}, 0.15f), body, Detail::Inside);
        site.Draw(BoxBetween({-0.9f, 1.9f, -0.6f}, {0.9f, 2.4f, 0.6f}), GIRDER, Detail::Inside);
        site.Draw(Cylinder(0.25f, 1.1f, 8).At(0, 2.4f, 0), palette::CHROME, Detail::Inside);
        site.Draw(Rod({1.7f, 4.1f, 0}, {2, 4.1f, 0}, 1, 12), Steel(palette::FADED_RED), Detail::Inside);
        AddHazardStripes(site, {{-1.6f, 0.6f}, {1.6f, 0.88f}}, 1.12f, Detail::Inside);
        site.Spill({0, 0.02f, 0}, 6, OIL_STAIN);
    });
}

void AddTravellingCrane(Site& site, const Storey& hall, float x) {
    // `y` is the centre of the two bridge beams. They are 0.8 m high and so end at y - 0.4, which
    // is also the top of the rails, 0.4 m high and centred at y - 0.6. Change one thickness and
    // the crane floats or sinks.
    const float y = hall.Top() - 1.6f, reach = hall.plan.max.y - 0.7f;
    for (const float z : {-reach, reach})
        site.Draw(Beam({hall.plan.min.x + 0.3f, y - 0.6f, z}, {hall.plan.max.x - 0.3f, y - 0.6f, z}, {0.3f, 0.4f}),
                  GIRDER, Detail::Inside);
    for (const float side : {-0.7f, 0.7f})
        site.Draw(Beam({x + side, y, -reach}, {x + side, y, reach}, {0.4f, 0.8f}), SAFETY_YELLOW, Detail::Inside);
    site.Draw(Box({2, 0.9f, 1.6f}, 0.1f).At(x, y - 0.3f, 2), GIRDER, Detail::Inside);
    // The cable's end and the hook have fixed heights, unlike the crane, so a hall of another
    // height only changes the length of the cable.
    site.Draw(Rod({x, y, 2}, {x, 4, 2}, 0.04f, 4), palette::RUBBER, Detail::Inside);
    site.Draw(Torus(0.3f, 0.08f, 8, 4).Turned(90, 0, 0).At(x, 3.7f, 2), SAFETY_YELLOW, Detail::Inside);
}

/// Along the back wall, with stairs at both ends.
void AddGallery(Site& site, const Storey& hall, float halfLength) {
    constexpr float HEIGHT = 3.6f, DEPTH = 3.6f, RUN = 5.6f;
    // The platform starts 0.65 m from the wall line, just clear of the girders that AddPiers sets
    // 0.6 m into the room. `middle` is the centre line of the stairs. They are 1.8 m wide, so the
    // railing that begins at `middle + 1` leaves their upper end open.
    const float back = hall.plan.min.y + 0.65f, front = back + DEPTH, middle = back + 1.1f;
    AddPlatform(site, {{-halfLength, back}, {halfLength, front}}, HEIGHT, {Pattern::Sheet, palette::IRON}, GIRDER,
                Detail::Inside);
    AddRailing(site,
               {{-halfLength, HEIGHT, middle + 1},
                {-halfLength, HEIGHT, front},
                {halfLength, HEIGHT, front},
                {halfLength, HEIGHT, middle + 1}},
               SAFETY_YELLOW, Detail::Inside);
    // Each flight begins 5.6 m beyond the platform's end. With a half length of 15 it starts at
    // 20.6 m, which has to stay inside the hall's 27.
    for (const float side : {-1.0f, 1.0f})
        AddStairs(site, {{side * (halfLength + RUN), FLOOR, middle}, {side * halfLength, HEIGHT, middle}, 1.8f},
                  SAFETY_YELLOW, Detail::Inside);
    PutIndoors(site, Prop::ToolChest, {1, HEIGHT, back + 0.5f});
    PutIndoors(site, Prop::CardboardBoxes, {-3, HEIGHT, back + 0.7f});
}

// The two lines mark a lane along the hall at z = -2.2 and 2.2, so machines and goods belong
// outside it. The stains lie a little higher than the lines to show on top of them.
void AddFloorMarks(Site& site, const Storey& hall) {
    const Rect floor = Grown(hall.plan, -2);
    for (const float z : {-2.2f, 2.2f})
        site.Draw(Quilt({{floor.min.x, z - 0.07f}, {floor.max.x, z + 0.07f}}, FLOOR + 0.012f, UP, 4),
                  palette::MUSTARD.Shaded(0.9f), Detail::Inside);
    AddLitter(site, floor, FLOOR, 60);
    for (const Color& color : {OIL_STAIN, PUDDLE, OIL_STAIN, BLOOD_STAIN, PUDDLE})
        site.Spill(
            {site.random.Range(floor.min.x, floor.max.x), FLOOR + 0.02f, site.random.Range(floor.min.y, floor.max.y)},
            site.random.Range(1.5f, 3.5f), color);
}

void BuildMachineHall(Site& site) {
    Look look = WorksLook({Pattern::Brick, palette::BRICK});
    const Storey hall{Centered(site.size), "FGFFFFFGF", "FFFFGFFFF", "FGF", "FGF", FLOOR, 10, Above::Roof};
    AddStorey(site, look, hall);
    AddPiers(site, look, hall);
    const float ridge = AddRoof(site, look, hall, {.pitch = 17, .overhang = 0.7f});
    // It serves only as a measure for the box and the roof, and gets no walls from AddStorey. The
    // box starts 0.8 m below the ridge because the hall's roof, at 17 degrees, has dropped 0.76 m
    // at the lantern's edge, 2.5 m out.
    const Storey lantern{.plan = Centered({site.size.x - 12, 5}), .floor = ridge - 1, .height = 2.4f};
    site.Draw(BoxBetween(Raised(lantern.plan.min, ridge - 0.8f), Raised(lantern.plan.max, lantern.Top())),
              look.roof.Shaded(0.8f));
    // Each box is 10 cm deeper than the lantern and so shows as a pane on both sides.
    for (const float x : Spread(-18.0f, 18.0f, 9))
        site.Draw(Box({3, 1, 5.1f}).At(x, ridge + 0.5f, 0), palette::GLASS.Shaded(0.6f));
    // Set only now, because the hall's own roof has been built from the same Look and must not get
    // these gables.
    look.gable = look.roof;
    AddRoof(site, look, lantern, {.pitch = 17});
    AddSign(site, {"KELMAR  WORKS  No. 3", {17, 2}, palette::NAVY}, {0, 3.1f, hall.plan.max.y + 0.3f});
    // Above the second and the eighth bay, the ones marked G in `front`; with bays of 6 m their
    // centres are at -18 and 18.
    for (const float x : {-18.0f, 18.0f})
        AddHazardStripes(site, Centered({5, 0.4f}, {x, 5.35f}), hall.plan.max.y + 0.04f);

    AddGallery(site, hall, 15);
    AddTravellingCrane(site, hall, -6);
    AddFloorMarks(site, hall);
    for (const float x : {-10.0f, -3.5f, 3.5f, 10.0f}) {
        AddLathe(site, {x, 4.6f}, 180);
        AddLathe(site, {x, 9.5f}, 180);
    }
    for (const float x : {-11.0f, 8.0f, 15.0f}) AddPress(site, {x, -5.5f});
    PutIndoors(site, Prop::LoadedPallet, {-19, FLOOR, -5}, 10);
    PutIndoors(site, Prop::CrateStack, {23.5f, FLOOR, 9}, 0);
    PutIndoors(site, Prop::CableReel, {-24, FLOOR, 9}, 30);
    PutIndoors(site, Prop::Generator, {22, FLOOR, -5.5f}, 90);
    PutIndoors(site, Prop::Workbench, {-5, FLOOR, -5.5f});
}

void BuildWarehouse(Site& site) {
    const Look look = WorksLook({Pattern::Sheet, Lerp(palette::FADED_BLUE, palette::STEEL, 0.3f)});
    const Storey hall{Centered(site.size), "GFFFG", "FFGFF", "FGF", "FGF", FLOOR, 7.5f, Above::Roof};
    AddStorey(site, look, hall);
    AddRoof(site, look, hall, {.pitch = 14});
    AddFloorMarks(site, hall);
    AddSign(site, {"DEPOT  B", {6, 1.3f}, palette::FADED_RED}, {0, 2.3f + 4.6f, hall.plan.max.y + 0.4f});
    // Sixteen places, all outside the marked lane. About one in five stays empty, and the rest
    // hold crates or a pallet with equal chance.
    for (const float x : {-11.0f, -7.0f, 7.0f, 11.0f})
        for (const float z : {-8.0f, -4.5f, 4.5f, 8.0f})
            if (site.random.Chance(0.8f))
                PutIndoors(site, site.random.Chance(0.5f) ? Prop::CrateStack : Prop::LoadedPallet, {x, FLOOR, z},
                           site.random.Range(-8.0f, 8.0f));
    for (const float x : {-2.0f, 0.0f, 2.0f}) PutIndoors(site, Prop::Shelves, {x, FLOOR, hall.plan.max.y - 0.6f}, 180);
    PutIndoors(site, Prop::WoodCrate, {0, FLOOR, 5}, 20);

    // The loading dock.
    constexpr float DOCK = 1.2f;
    const float z = hall.plan.max.y;
    site.Block({-6, 0, z}, {6, DOCK, z + 4}, look.floor);
    AddHazardStripes(site, {{-6, DOCK - 0.3f}, {6, DOCK - 0.02f}}, z + 4.03f);
    // The ramps climb 1.2 m over 5.5 m, about 12 degrees, and are as wide as the dock is deep, so
    // that their edges line up.
    for (const float side : {-1.0f, 1.0f})
        AddRamp(site, {{side * 11.5f, 0, z + 2}, {side * 6, DOCK, z + 2}, 4}, look.floor);
    site.Put(Prop::LoadedPallet, {3, DOCK, z + 0.9f});
    site.Put(Prop::Drum, {-2, DOCK, z + 0.6f});
}

void AddBoiler(Site& site, float x) {
    const Finish shell = Steel(palette::RUST.Shaded(0.9f));
    site.Block({x - 1.7f, 0, -6}, {x + 1.7f, 1.2f, 0.5f}, {Pattern::Brick, palette::BRICK}, Detail::Inside);
    // The shell's lowest point is at 0.8 m, so it rests 0.4 m deep in the brick base.
    site.Solid(Rod({x, 2.5f, -6}, {x, 2.5f, 0.8f}, 1.7f, 14), shell, Detail::Inside);
    for (const float z : {-5.0f, -2.5f, 0.3f})
        site.Draw(Rod({x, 2.5f, z}, {x, 2.5f, z + 0.2f}, 1.76f, 14), GIRDER, Detail::Inside);
    site.Draw(Rod({x, 2.1f, 0.8f}, {x, 2.1f, 0.95f}, 0.65f), palette::CHARCOAL, Detail::Inside);
    site.Draw(Rod({x + 0.7f, 3.3f, 0.8f}, {x + 0.7f, 3.3f, 0.9f}, 0.2f), palette::LINEN, Detail::Inside);
    // The flue starts inside the shell, whose top is at 4.2 m, and ends at the back wall of the
    // boiler house, z = -8.
    site.Draw(Tube({{x, 4, -3}, {x, 6.6f, -3}, {x, 7.4f, -3.8f}, {x, 7.4f, -8}}, 0.55f, 8), Steel(palette::STEEL),
              Detail::Inside);
}

void BuildBoilerHouse(Site& site) {
    Look look = WorksLook({Pattern::Brick, Lerp(palette::BRICK, palette::SAND, 0.45f)});
    const Storey hall{Centered(site.size), "FFGFF", "F.F.F", "GF", "FG", FLOOR, 12, Above::Roof};
    AddStorey(site, look, hall);
    AddPiers(site, look, hall);
    AddRoof(site, look, hall, {.pitch = 24});
    AddFloorMarks(site, hall);
    for (const float x : {-5.0f, 0.0f, 5.0f}) AddBoiler(site, x);
    PutIndoors(site, Prop::Workbench, {8, FLOOR, 6.8f}, 180);
    PutIndoors(site, Prop::Locker, {-7.5f, FLOOR, 7.3f}, 180);
    AddGraffiti(site, "THEY HEAR\nEVERYTHING", {-7.2f, 2.6f, hall.plan.max.y + 0.32f}, 0.8f);
    // Outside, the ducts go on from the back wall at the flues' height of 7.4 m. They spread from
    // 5.4 to 9.9 m off the centre line and end 13.5 m behind the house, well beyond its footing.
    for (const float x : {-9.0f, 9.0f})
        site.Draw(Beam({x * 0.6f, 7.4f, -8}, {x * 1.1f, 7.4f, -21.5f}, {1.7f, 1.7f}),
                  Steel(palette::STEEL.Shaded(0.85f)));
}

void BuildWorksOffice(Site& site) {
    Look look = WorksLook({Pattern::Slabs, palette::PLASTER});
    look.inside = {Pattern::Plaster, Lerp(palette::FADED_GREEN, palette::LINEN, 0.55f)};
    look.floor = {Pattern::Chequer, palette::KHAKI};
    const Rect plan = Centered(site.size);
    // The last rectangle is the opening for the stairs in the ceiling. The flight, 1.5 m wide
    // round x = -1.2, just fits between its edges at -2 and -0.4, and has the same ends in z. Move
    // the opening, the stairs and the railing together.
    const Storey lower{
        plan, "WWDWW", "wwoww", "w.w", "wow", FLOOR, 3.2f, Above::Storey, Rect{{-2, -2.5f}, {-0.4f, 2.3f}}};
    const Storey upper{plan, "WWWWW", "wwwww", "www", "www", lower.Top(), 3.2f};
    AddStorey(site, look, lower);
    AddStorey(site, look, upper);
    AddStairs(site, {{-1.2f, FLOOR, 2.3f}, {-1.2f, upper.floor, -2.5f}, 1.5f}, Timber(palette::WOOD), Detail::Inside);
    // It guards two sides of the opening. The end at z = -2.5 stays free, as people step off the
    // stairs there, and the partition at x = -2.1 closes the fourth side.
    AddRailing(site, {{-0.4f, upper.floor, -2.5f}, {-0.4f, upper.floor, 2.3f}, {-2, upper.floor, 2.3f}},
               Timber(palette::WOOD), Detail::Inside);
    // The list holds copies, so the storeys are told apart by their floor height. The exact
    // comparison works because the lower storey was given FLOOR itself.
    for (const Storey& storey : {lower, upper}) {
        AddPartition(site, look, storey, {-2.1f, -6}, {-2.1f, 6}, "o...o");
        AddPartition(site, look, storey, {2.1f, -6}, {2.1f, 6}, ".o.");
        Furnish(site, storey, {plan.min, {-2.1f, 6}}, Purpose::Office);
        Furnish(site, storey, {{2.1f, -6}, plan.max}, storey.floor == FLOOR ? Purpose::Kitchen : Purpose::Office);
    }
    AddFlatRoof(site, look, upper);
    AddPorch(site, look, {{-1.6f, plan.max.y}, {1.6f, plan.max.y + 2}}, 3.1f);
    AddFlag(site, {7, 9}, palette::FADED_RED);
    site.PutLoot(Prop::Saloon, {-7, 14}, 10);
    site.Put(Prop::Wreck, {-12, 15}, -15);
    site.Put(Prop::Van, {8, 17}, 95);
    site.Put(Prop::LampPost, {15, 12}, 90);
}

void BuildGatehouse(Site& site) {
    const Look look = WorksLook({Pattern::Brick, palette::BRICK});
    const Storey room{Centered(site.size), "WW", ".", "D", "w"};
    AddStorey(site, look, room);
    AddFlatRoof(site, look, room);
    Furnish(site, room, room.plan, Purpose::Office);
}

} // namespace

// The sizes cover the buildings alone. The dock, the ducts and the vehicles by the office stand
// outside them, so a map has to leave room for those as well.
const Blueprint MACHINE_HALL{"MachineHall", Footing::Building, {54, 27}, 6, BuildMachineHall};
const Blueprint WAREHOUSE{"Warehouse", Footing::Building, {40, 22}, 6, BuildWarehouse};
const Blueprint BOILER_HOUSE{"BoilerHouse", Footing::Building, {24, 16}, 6, BuildBoilerHouse};
const Blueprint WORKS_OFFICE{"WorksOffice", Footing::Building, {20, 12}, 6, BuildWorksOffice};
const Blueprint GATEHOUSE{"Gatehouse", Footing::Building, {6, 5}, 3, BuildGatehouse};

} // namespace kelmar::content::buildings
