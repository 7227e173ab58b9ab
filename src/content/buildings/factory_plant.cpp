/*
 * Builds the large structures of a factory site: a chimney, a storage tank, a cooling tower, a
 * pipe bridge and a railway siding. The blueprints at the end pair a name, footing and plan size
 * with a builder, which receives a Site and adds shapes, collision and props to it. Builders work
 * in local coordinates, y up, with the plan centred on the origin. The bridge and the siding take
 * their length from site.size, while the other three use fixed dimensions. The siding places its
 * wagons through a shared helper that shifts the origin to the wagon's middle.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

constexpr Finish GIRDER = Steel(palette::GUNMETAL.Shaded(1.2f));
constexpr Finish CAST{Pattern::Slabs, palette::CONCRETE};

void BuildSmokestack(Site& site) {
    // The top 12 units are painted and the brick takes the rest: a height of 43 gives brick from 3
    // to 31. The second shaft must start with the radius and height at which the first ends, or
    // the wall shows a step.
    const float height = site.random.Range(38.0f, 48.0f), painted = height - 12;
    site.Solid(Lathe({{3.3f, -0.5f}, {3.3f, 3}, {2.7f, 4}}, 8), CAST);
    AddBandedShaft(site, {2.6f, 3}, {1.8f, painted}, 8, {{Pattern::Brick, palette::BRICK}}, 14);
    AddBandedShaft(site, {1.8f, painted}, {1.5f, height}, 4,
                   {{Pattern::Plaster, palette::LINEN}, {Pattern::Plaster, palette::FADED_RED}}, 14);
    site.Draw(Cylinder(1.75f, 0.9f, 14).At(0, height, 0), palette::CHARCOAL);
    // One share interpolates both radius and height, so the hoops follow the brick's taper. With
    // painted at 31, a share of 0.33 gives height 12.24 and radius 2.34 + 0.14; a share of 1 falls
    // on the seam between brick and paint.
    for (const float share : {0.33f, 0.66f, 1.0f})
        site.Draw(Cylinder(Lerp(2.6f, 1.8f, share) + 0.14f, 0.35f, 14).At(0, Lerp(3.0f, painted, share), 0),
                  palette::GUNMETAL);
    site.Skirt(Centered({4.6f, 4.6f}));
}

void BuildStorageTank(Site& site) {
    constexpr float RADIUS = 7.5f, HEIGHT = 9;
    constexpr int SIDES = 24;
    const Finish plate = Steel(Lerp(palette::LINEN, palette::STEEL, site.random.Value()));
    site.Solid(Cylinder(RADIUS + 0.4f, 0.7f, SIDES).At(0, -0.45f, 0), CAST);
    AddBandedShaft(site, {RADIUS, 0.2f}, {RADIUS, HEIGHT}, 5,
                   {plate.Shaded(0.85f), plate, plate.Shaded(0.95f), Steel(palette::FADED_BLUE), plate}, SIDES);
    site.Solid(
        Lathe({{RADIUS + 0.15f, 0}, {RADIUS + 0.15f, 0.2f}, {RADIUS / 2, 1.1f}, {0, 1.5f}}, SIDES).At(0, HEIGHT, 0),
        plate);
    std::vector<Vec3> rail;
    // Half as many steps as the wall has sides puts the rail's points on every second corner of
    // the wall, at the top of the lid's 0.2 rim.
    for (const Vec2& point : Arc({}, RADIUS, 0, 360, SIDES / 2)) rail.push_back(Raised(point, HEIGHT + 0.2f));
    AddRailing(site, rail, Steel(palette::MUSTARD), Detail::Trim);
    // The 45 degree turn keeps the ladder clear of the number and the outlet pipe, which both sit
    // on the +z side.
    site.Within({}, 45, [&] { AddLadder(site, {0, 0.3f, RADIUS + 0.15f}, HEIGHT + 0.8f, palette::GUNMETAL); });
    site.Write(std::to_string(site.random.Range(11, 40)), {0, 3.6f, RADIUS + 0.05f}, 1.9f,
               palette::CHARCOAL.WithAlpha(0.8f));
    // The pipe starts 0.5 inside the wall and ends 0.2 below ground, so neither open end shows.
    site.Solid(
        Tube({{2, 0.9f, RADIUS - 0.5f}, {2, 0.9f, RADIUS + 1.4f}, {2, 0.5f, RADIUS + 1.8f}, {2, -0.2f, RADIUS + 1.8f}},
             0.28f, 8),
        GIRDER, Detail::Trim);
    site.Draw(Torus(0.3f, 0.04f, 8, 3).At(2, 1.35f, RADIUS + 0.8f), palette::FADED_RED, Detail::Trim);
    site.Spill(Vec2{2, RADIUS + 2}, 5, OIL_STAIN);
    site.PutLoot(Prop::FuelDrum, {-2.5f, RADIUS + 1.3f});
    site.Put(Prop::Drum, {-3.6f, RADIUS + 0.9f});
}

void BuildCoolingTower(Site& site) {
    constexpr float HEIGHT = 46, WAIST = 10.5f;
    std::vector<Vec2> profile;
    // The hypot makes a hyperbola with its waist at three quarters of the height. At y = 34.5 the
    // second term is zero and the radius is 10.5; at y = 3 it is about 17.9, at the rim about
    // 11.8. The 0.46 sets how fast the shell flares.
    for (const float y : Spread(3.0f, HEIGHT, 9))
        profile.emplace_back(std::hypot(WAIST, (y - HEIGHT * 0.75f) * 0.46f), y);
    // Dropping the faces that point straight up or down leaves an open tube. Its inside can then
    // be seen, hence TwoSided below.
    const Shape shell = Lathe(profile, 24).Without([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.99f; });
    site.Draw(shell.Painted(palette::CONCRETE.Shaded(0.8f), [](Vec3 at, Vec3) { return at.y > HEIGHT - 5; }).TwoSided(),
              {Pattern::Plaster, palette::CONCRETE.Shaded(1.1f)});
    site.Draw(Cylinder(profile[0].x - 1, 4, 12).At(0, -1, 0), palette::CHARCOAL);
}

void BuildPipeBridge(Site& site) {
    constexpr float HEIGHT = 6;
    const float end = site.size.y / 2;
    for (const float z : Spread(1.5f - end, end - 1.5f, PiecesOf(site.size.y, 11))) {
        for (const float x : {-1.2f, 1.2f})
            site.Block({x - 0.14f, -0.5f, z - 0.14f}, {x + 0.14f, HEIGHT, z + 0.14f}, GIRDER);
        site.Draw(Box({3, 0.3f, 0.3f}).At(0, HEIGHT, z), GIRDER);
        // The brace runs from one leg to the opposite one, so the two values of x together make a
        // cross.
        for (const float x : {-1.2f, 1.2f})
            site.Draw(Beam({x, 3, z}, {-x, HEIGHT, z}, {0.08f, 0.08f}), GIRDER, Detail::Trim);
    }
    const auto pipe = [&](float x, float radius, Color color) {
        // Half the crossbar's thickness plus the pipe's own radius rests the pipe on the bar,
        // whatever its size: radius 0.5 gives a centre line at 6.65.
        const float y = HEIGHT + 0.15f + radius;
        const std::vector<Vec3> joints = Spread(Vec3{x, y, -end}, Vec3{x, y, end}, PiecesOf(site.size.y, 6));
        // The path rises from below ground 0.7 beyond the bridge's end, and stops 0.7 short of
        // full height so that the step to the first joint is a 45 degree bend. The far end mirrors
        // it.
        std::vector<Vec3> path{{x, -0.3f, -end - 0.7f}, {x, y - 0.7f, -end - 0.7f}};
        path.insert(path.end(), joints.begin(), joints.end());
        path.insert(path.end(), {{x, y - 0.7f, end + 0.7f}, {x, -0.3f, end + 0.7f}});
        site.Solid(Tube(path, radius, 8), Steel(color));
        for (const Vec3& joint : joints)
            site.Draw(Rod(joint, joint + FORWARD * 0.15f, radius + 0.07f), color.Shaded(0.7f), Detail::Trim);
    };
    // Offsets and radii are chosen together: the pipes cover x from -1.2 to -0.2, 0.07 to 0.63 and
    // 0.8 to 1.2, so they don't touch and stay between the legs.
    pipe(-0.7f, 0.5f, palette::STEEL.Shaded(1.15f));
    pipe(0.35f, 0.28f, palette::MUSTARD);
    pipe(1, 0.2f, palette::FADED_GREEN);
}

void AddWagon(Site& site, float z, bool isTanker) {
    site.Within({0, 0, z}, 0, [&] {
        site.Block({-1.3f, 0.85f, -5}, {1.3f, 1.15f, 5}, GIRDER);
        site.Collide({-1, 0, -4.4f}, {1, 0.9f, 4.4f}, GIRDER);
        for (const float axle : {-3.9f, -2.7f, 2.7f, 3.9f})
            site.Draw(Rod({-0.85f, 0.6f, axle}, {0.85f, 0.6f, axle}, 0.45f, 10), palette::CHARCOAL, Detail::Trim);
        if (isTanker) {
            const Shape barrel =
                Lathe({{0, -4.9f}, {0.9f, -4.7f}, {1.3f, -4.2f}, {1.3f, 0}, {1.3f, 4.2f}, {0.9f, 4.7f}, {0, 4.9f}}, 12);
            // The barrel is lathed upright, then turned to lie along z. Its centre at 2.45 less
            // the radius of 1.3 gives 1.15, the top of the wagon's bed.
            site.Solid(barrel.Turned(90, 0, 0).At(0, 2.45f, 0), Steel(palette::CHARCOAL.Shaded(1.3f)));
            site.Draw(Cylinder(0.5f, 0.6f, 8).At(0, 3.6f, 0), GIRDER);
            site.Within({}, 90, [&] { AddLadder(site, {0, 1, 1.35f}, 2.7f, palette::MUSTARD); });
        } else {
            const Finish planks{Pattern::Boards, palette::RED_WOOD.Shaded(1.15f)};
            site.Solid(
                ExtrudeFront(
                    {{-1.35f, 1.15f}, {1.35f, 1.15f}, {1.35f, 3.5f}, {0.7f, 3.9f}, {-0.7f, 3.9f}, {-1.35f, 3.5f}}, 9.8f)
                    .Painted(palette::IRON, [](Vec3, Vec3 normal) { return normal.y > 0.3f; }),
                planks);
            for (const float rib : {-4.8f, -3.0f, -1.1f, 1.1f, 3.0f, 4.8f})
                site.Draw(Box({2.8f, 2.35f, 0.12f}).At(0, 2.3f, rib), palette::CHARCOAL, Detail::Trim);
        }
        site.Skirt(Centered({1, 8}));
    });
}

void BuildSiding(Site& site) {
    const float end = site.size.y / 2;
    site.Draw(Quilt(Centered({3.6f, site.size.y}), 0.05f, UP, 3), {Pattern::Asphalt, palette::ROCK.Shaded(0.9f)});
    for (const float z : Spread(0.5f - end, end - 0.5f, PiecesOf(site.size.y, 0.8f)))
        site.Draw(Quilt(Centered({2.5f, 0.26f}, {0, z}), 0.09f, UP), palette::DARK_WOOD, Detail::Trim);
    for (const float x : {-0.75f, 0.75f})
        site.Draw(BoxBetween({x - 0.04f, 0, -end}, {x + 0.04f, 0.2f, end}), palette::RUST);
    site.Block({-1.4f, 0, end - 0.8f}, {1.4f, 1.3f, end}, CAST);
    AddHazardStripes(site, {{-1.4f, 0.8f}, {1.4f, 1.25f}}, end + 0.03f);
    // Positions count back from the buffer end. With a length of 58 they are 11.5, -3 and -13.5;
    // as a bed reaches 5 either way, the last two wagons stand 0.5 apart.
    AddWagon(site, end - 13.5f - 4, true);
    AddWagon(site, end - 32, false);
    AddWagon(site, end - 42.5f, true);
}

} // namespace

const Blueprint SMOKESTACK{"Smokestack", Footing::Tower, {6, 6}, 4, BuildSmokestack};
const Blueprint STORAGE_TANK{"StorageTank", Footing::Tower, {13, 13}, 6, BuildStorageTank};
const Blueprint COOLING_TOWER{"CoolingTower", Footing::Tower, {30, 30}, 5, BuildCoolingTower};
const Blueprint PIPE_BRIDGE{"PipeBridge", Footing::Meadow, {3, 30}, 3, BuildPipeBridge};
const Blueprint SIDING{"Siding", Footing::Paving, {6, 58}, 3, BuildSiding};

} // namespace kelmar::content::buildings
