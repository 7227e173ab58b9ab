/*
 * Lays out the open ground of the works: the perimeter wall with its shut gate, paving, a
 * container yard, a barricaded platform and a scrap heap. As with other builders, a Blueprint at
 * the end supplies the plan and names the function that fills a Site. Fixed pieces are placed by
 * hand in local coordinates, while site.random varies shades, plants, stains and small shifts.
 * Work that repeats around a centre is written once and run inside site.Within under several
 * headings, so the signs of x and z in those blocks refer to the turned frame.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/rooms.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

constexpr Finish CAST{Pattern::Slabs, palette::CONCRETE};
// Collision and drawn surface in BuildPaving share this height, and litter is laid 0.03 above it;
// keep them tied to the constant so that feet and visible ground agree.
constexpr float PAVING_TOP = 0.03f;

/// From -x to +x along z = 0, with wire on top.
void AddWallRun(Site& site, float from, float to) {
    // Local -z is the inner side: the wire leans that way and the plants grow there. The runs join
    // only if BuildWorksWall keeps +z pointing outwards.
    constexpr float HEIGHT = 4.2f;
    const std::vector<float> posts = Spread(from, to, PiecesOf(to - from, 6));
    // One box carries the collision for the whole run, so the bays drawn below can vary without
    // affecting it. It goes down to -1, deeper than the panels.
    site.Collide({from, -1, -0.2f}, {to, HEIGHT, 0.2f}, CAST);
    for (size_t i = 1; i < posts.size(); ++i) {
        const float left = posts[i - 1], right = posts[i];
        site.Draw(
            Quilt({Vec3{left, -0.2f, -0.2f}, {right, -0.2f, -0.2f}, {right, HEIGHT, -0.2f}, {left, HEIGHT, -0.2f}},
                  -FORWARD, 2.5f),
            CAST.Shaded(site.random.Range(0.9f, 1.08f)));
        // Posts stand at the right end of a bay only, so a run has none at its start. Around the
        // wall that corner gets the last post of the neighbouring run, and beside the gate the
        // brick pillar stands there instead.
        site.Draw(BoxBetween({right - 0.3f, 0, -0.4f}, {right + 0.3f, HEIGHT + 0.3f, 0.4f}), CAST.Shaded(0.85f));
        site.Draw(Beam({right, HEIGHT, 0}, {right, HEIGHT + 1.2f, -0.5f}, {0.06f, 0.06f}), palette::GUNMETAL);
        if (site.random.Chance(0.55f))
            site.Plant(site.random.Chance(0.85f) ? Tree::Bush : Tree::Birch,
                       {site.random.Range(left, right), site.random.Range(-3.0f, -1.3f)});
    }
    site.Draw(Patch({{from, -0.2f}, {to, HEIGHT}}, 0.2f), CAST);
    site.Draw(BoxBetween({from, HEIGHT, -0.28f}, {to, HEIGHT + 0.14f, 0.28f}), palette::CONCRETE.Shaded(0.8f));
    // The same share scales rise and lean, which keeps the strands on the slanted brackets: 0.5
    // gives a height of 4.8 and z = -0.25, the middle of a bracket.
    for (const float share : {0.5f, 0.75f, 1.0f})
        site.Draw(
            Rod({from, HEIGHT + 1.2f * share, -0.5f * share}, {to, HEIGHT + 1.2f * share, -0.5f * share}, 0.015f, 3),
            palette::GUNMETAL);
}

void AddShutGate(Site& site, float halfWidth) {
    const Finish leaf{Pattern::Sheet, palette::FADED_GREEN};
    for (const float side : {-1.0f, 1.0f}) {
        site.Block({side * 0.03f, 0, -0.1f}, {side * halfWidth, 3.9f, 0.1f}, leaf);
        site.Block({side * halfWidth - 0.6f, 0, -0.6f}, {side * halfWidth + 0.6f, 7, 0.6f},
                   {Pattern::Brick, palette::BRICK});
    }
    site.Draw(BoxBetween({-halfWidth, 5.6f, -0.2f}, {halfWidth, 6.8f, 0.2f}), Steel(palette::GUNMETAL));
    // The half turn puts the lettering on the inner face, to be read from within the works. The
    // sign's z of 0.2 is the face of the lintel, the graffiti's 0.1 that of the thinner leaves.
    site.Within({}, 180, [&] {
        AddSign(site, {"SAFE JOURNEY HOME", {8, 0.9f}, palette::NAVY}, {0, 6.2f, 0.2f});
        AddGraffiti(site, "NO WAY OUT", {0, 2.6f, 0.1f}, 1.1f);
    });
    site.Put(Prop::Lorry, {0.5f, -3.2f}, 80);
    site.Put(Prop::Barrier, {-4, -7}, 12);
    site.Put(Prop::RoadBlock, {2, -9}, -8);
}

void BuildWorksWall(Site& site) {
    constexpr float GATE = 5.5f;
    // Only the x size is read and used for all four sides, so the plan has to be square.
    const float half = site.size.x / 2;
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f})
        site.Within(Euler(0, heading, 0) * FORWARD * (half - 0.5f), heading, [&] {
            // The returned call is void and serves as an early exit for the three unbroken sides.
            // Comparing floats exactly works because the heading comes straight from the literals
            // in the list. The side at 180 is split at -5.5 and 5.5, where the gate's pillars
            // stand.
            if (heading != 180) return AddWallRun(site, -half, half);
            AddWallRun(site, -half, -GATE);
            AddWallRun(site, GATE, half);
            AddShutGate(site, GATE);
        });
}

void BuildPaving(Site& site) {
    const Rect plan = Centered(site.size);
    const std::vector<float> xs = Spread(plan.min.x, plan.max.x, PiecesOf(site.size.x, 2 * PATTERN_SIZE));
    const std::vector<float> zs = Spread(plan.min.y, plan.max.y, PiecesOf(site.size.y, 2 * PATTERN_SIZE));
    site.Collide(Raised(plan.min, -0.5f), Raised(plan.max, PAVING_TOP), CAST);
    site.Draw(Quilt(plan, PAVING_TOP, UP, PATTERN_SIZE), CAST.Shaded(0.88f));
    for (size_t column = 1; column < xs.size(); ++column)
        for (size_t row = 1; row < zs.size(); ++row) {
            const Rect slab{{xs[column - 1], zs[row - 1]}, {xs[column], zs[row]}};
            const Vec2 spot = slab.Center() + site.random.InsideUnitCircle() * 2.0f;
            // A single draw chooses at most one feature per slab, so the limits are cumulative and
            // must stay in rising order. The shares are 10% puddle, 15% oil, 17% moss, 8% litter
            // and 3% rubble, leaving 47% bare; a draw of 0.3, for example, gives moss.
            const float luck = site.random.Value();
            if (luck < 0.1f)
                site.Spill(spot, site.random.Range(2.0f, 5.0f), PUDDLE);
            else if (luck < 0.25f)
                site.Spill(spot, site.random.Range(1.0f, 3.0f), OIL_STAIN);
            else if (luck < 0.42f)
                site.Spill(spot, site.random.Range(3.0f, 6.0f), palette::MOSS.WithAlpha(0.45f));
            else if (luck < 0.5f)
                AddLitter(site, slab, PAVING_TOP + 0.03f, 5, Detail::Trim);
            else if (luck < 0.53f)
                AddRubble(site, spot, 0.9f);
        }
}

void AddGantry(Site& site, float z) {
    constexpr float SPAN = 13, HEIGHT = 13;
    const Finish paint = Steel(palette::MUSTARD);
    for (const float x : {-SPAN, SPAN}) {
        // The legs lean inwards from 3 to 0.9 off the centre line, which brings their tops under
        // the two girders at 0.9.
        for (const float spread : {-3.0f, 3.0f})
            site.Solid(Beam({x, 0.6f, z + spread}, {x, HEIGHT, z + spread * 0.3f}, {0.6f, 0.6f}), paint);
        site.Block({x - 0.45f, 0, z - 3.8f}, {x + 0.45f, 0.9f, z + 3.8f}, Steel(palette::GUNMETAL));
        // At half height the leaning legs are about 2 from the centre line, hence the tie's length
        // of 4. It needs changing along with the height or the lean.
        site.Draw(Box({0.35f, 0.35f, 4}).At(x, HEIGHT / 2, z), paint);
    }
    for (const float side : {-0.9f, 0.9f})
        site.Draw(Box({2 * SPAN + 6, 1.3f, 0.5f}).At(0, HEIGHT + 0.4f, z + side), paint);
    site.Draw(Box({2.2f, 2.2f, 2.2f}, 0.15f).At(-9, HEIGHT - 1.3f, z), Steel(palette::LINEN));
    site.Draw(Box({2.26f, 0.8f, 1.7f}).At(-9, HEIGHT - 1.1f, z), palette::CHARCOAL);
    site.Draw(Box({3, 1, 2.6f}).At(2, HEIGHT + 1.2f, z), Steel(palette::GUNMETAL));
    // The ropes end 2.6 above the height at which the container is put, so move both together.
    for (const float end : {-2.2f, 2.2f}) site.Draw(Rod({2, HEIGHT, z}, {2 + end, 8.6f, z}, 0.04f, 4), palette::RUBBER);
    site.Put(Prop::ShippingContainer, {2, 6, z}, 97);
}

void BuildContainerYard(Site& site) {
    // Using the top of the bounds as the step between tiers relies on the prop's origin being at
    // its base.
    const float level = PropBounds(Prop::ShippingContainer).max.y;
    // How many are stacked at each place, row by row from the back.
    constexpr std::string_view STACKS[]{"12..21..1", ".1..1..22", "21.....1.", "..21..1.1", "11..2..12"};
    float z = -20;
    for (const std::string_view row : STACKS) {
        float x = -10.8f;
        for (const char stack : row) {
            // A dot needs no case of its own: '.' - '0' is -2, so the loop doesn't run. The step
            // in x stays outside this loop so that gaps keep their width.
            for (int tier = 0; tier < stack - '0'; ++tier)
                site.Put(Prop::ShippingContainer,
                         {x, level * static_cast<float>(tier), z + site.random.Range(-0.5f, 0.5f)},
                         site.random.Range(-2.0f, 2.0f));
            // Nine characters at 2.7 run from -10.8 to 10.8, between the gantry's legs at 13. A
            // longer row would need a new starting x.
            x += 2.7f;
        }
        z += 10;
    }
    AddGantry(site, 1);
    site.Put(Prop::Lorry, {-19, -12}, 8);
    site.Put(Prop::LampPost, {-17, 14}, 270);
    site.Scatter({{-25, -26}, {-16, 26}},
                 {Prop::Pallet, Prop::Drum, Prop::Tyres, Prop::LoadedPallet, Prop::Drum, Prop::CableReel});
}

void BuildLastStand(Site& site) {
    constexpr float DECK = 1.5f, HALF = 4;
    site.Block({-HALF, 0, -HALF}, {HALF, DECK, HALF}, CAST);
    site.Skirt(Centered(Vec2{2 * HALF}));
    for (const float heading : {0.0f, 180.0f})
        site.Within({}, heading, [&] {
            // The ramp climbs 1.5 over 5.5 units, about 15 degrees. The second pass adds the
            // opposite ramp and moves the sandbags at x = 3.6 to the other open edge.
            AddRamp(site, {{0, 0, HALF + 5.5f}, {0, DECK, HALF}, 3}, CAST.Shaded(0.92f));
            for (const float z : {-2.3f, 0.0f, 2.3f}) site.Put(Prop::Sandbags, {HALF - 0.4f, DECK, z}, 90);
            // The stripes cover 1.65 to 3.95 from the middle, filling the deck's front on both
            // sides of the ramp, which is 3 wide.
            for (const float x : {-2.8f, 2.8f})
                AddHazardStripes(site, Centered({2.3f, 0.3f}, {x, DECK - 0.2f}), HALF + 0.03f);
        });
    site.Put(Prop::Generator, {-2.2f, DECK, 2.6f}, 90);
    site.PutLoot(Prop::AmmoBox, {2.4f, DECK, -2.8f}, 15);
    // An outer ring with wide gaps, which the dead came through.
    for (const float heading : {40.0f, 52.0f, 128.0f, 140.0f, 220.0f, 232.0f, 308.0f, 320.0f, 90.0f, 270.0f})
        site.Within({}, heading, [&] {
            // The distance of 12.5 lies beyond the foot of the ramps at 9.5. No heading is within
            // 40 degrees of 0 or 180, so the ways to both ramps stay open.
            site.Put(site.random.Chance(0.6f) ? Prop::Sandbags : Prop::Barrier, {0, 12.5f});
        });
    site.Put(Prop::Jeep, {-9, -2}, 20);
    site.Put(Prop::ArmyLorry, {19, 9}, -25);
    site.Put(Prop::Tent, {-18, 10}, 115);
    site.Put(Prop::Wreck, {-18, -13}, 60);
    site.Put(Prop::ShippingContainer, {19, -11}, 55);
    AddFlag(site, {7, 6}, palette::OLIVE);
    for (const float x : {6.5f, 7.4f, 8.3f}) site.Put(Prop::BodyBag, {x, -2}, site.random.Range(-8.0f, 8.0f));
    // Normalizing keeps only the direction, so the stains form a ring 10 to 16 from the centre and
    // none falls on the deck's middle.
    for (int i = 0; i < 7; ++i)
        site.Spill(Normalized(site.random.InsideUnitCircle()) * site.random.Range(10.0f, 16.0f), 1.6f, BLOOD_STAIN);
    for (const Vec2& corner : CornersOf(Centered({58, 42}))) {
        // The negated corner is the direction to the centre, so the lamps face inwards.
        site.Put(Prop::LampPost, corner, HeadingOf(-corner));
        site.Scatter(Centered({5, 5}, corner), {Prop::Drum, Prop::TankTrap, Prop::TrafficCone});
    }
}

void BuildScrap(Site& site) {
    using enum Prop;
    const Rect area = Grown(Centered(site.size), -2);
    site.Scatter(area, {Pipes, Wreck, ShippingContainer, CableReel, CrateStack, Pipes, Tyres, Tyres, Drum, Drum, Drum,
                        Pallet, Pallet});
    for (int i = 0; i < 4; ++i) {
        // Size and random pair multiply per axis, giving a point within the plan less its margin
        // of 2. Each call draws afresh, so rubble and plant land in different spots.
        const auto anywhere = [&] { return area.min + area.Size() * Vec2{site.random.Value(), site.random.Value()}; };
        AddRubble(site, anywhere(), 1.6f, i % 2 == 0 ? palette::BRICK : palette::CONCRETE);
        site.Plant(i == 0 ? Tree::Birch : Tree::Bush, anywhere());
    }
}

} // namespace

const Blueprint WORKS_WALL{"WorksWall", Footing::Earth, {200, 200}, 3, BuildWorksWall};
const Blueprint PAVING{"Paving", Footing::Paving, {30, 30}, 3, BuildPaving};
const Blueprint CONTAINER_YARD{"ContainerYard", Footing::Meadow, {28, 50}, 3, BuildContainerYard};
const Blueprint LAST_STAND{"LastStand", Footing::Building, {8, 8}, 20, BuildLastStand};
const Blueprint SCRAP{"Scrap", Footing::Earth, {30, 20}, 2, BuildScrap};

} // namespace kelmar::content::buildings
