/*
 * Builds a farm's barn, shed, silo, yard, fields, orchard and sawmill as Blueprint builders that
 * fill a Site. The wooden buildings follow one sequence: a Look from a shared helper, a Storey
 * describing plan, walls and height, then AddStorey and AddRoof with that same pair, then fittings
 * and furniture. Keeping one Storey for these steps makes walls, roof and contents agree on their
 * measures. The outdoor builders lean on scattering and fencing, and sample site.Ground where
 * something must follow the terrain. Space that has to stay open is reserved before the calls that
 * fill an area with props.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

// Only the outer walls take the paint; the other finishes are common to barn, shed and sawmill.
// Designated initializers must follow the order in which Look declares its members, so a new one
// can't simply go at the end.
Look BoardedLook(Color paint) {
    return {.wall = {Pattern::Planks, paint},
            .inside = {Pattern::Planks, palette::WEATHERED_WOOD.Shaded(1.15f)},
            .floor = {Pattern::Boards, palette::WEATHERED_WOOD},
            .roof = {Pattern::Sheet, palette::STEEL.Shaded(0.85f)},
            .trim = palette::CANVAS,
            .door = DoorKind::Planks};
}

void AddGateLeaves(Site& site, const Look& look, float z) {
    // The leaves hang open beside the doorway, covering 1.9 to 3.6 on either side of the middle.
    // These numbers are not derived from the wall strings, so moving the gate in BuildBarn means
    // changing them too.
    for (const float side : {-1.0f, 1.0f}) {
        const Rect leaf = Centered({1.7f, 4.2f}, {side * 2.75f, 2.3f});
        site.Draw(BoxBetween({leaf.min, z + 0.05f}, {leaf.max, z + 0.15f}), look.wall.Shaded(0.8f));
        // The two signs swap the beam's ends, so the pair crosses into an X. It lies at z + 0.17,
        // just in front of the leaf, whose face is at z + 0.15.
        for (const float slant : {-0.75f, 0.75f})
            site.Draw(Beam({leaf.Center().x - slant, 0.3f, z + 0.17f}, {leaf.Center().x + slant, 4.3f, z + 0.17f},
                           {0.04f, 0.14f}),
                      look.trim, Detail::Trim);
    }
}

void BuildBarn(Site& site) {
    constexpr float LOFT = 2.9f;
    const Look look = BoardedLook(site.random.Chance(0.6f) ? palette::FADED_RED : palette::WEATHERED_WOOD);
    const Storey barn{Centered(site.size), ".G.", ".o.", ".vv.", "v.Dv", FLOOR, 5.2f, Above::Roof};
    AddStorey(site, look, barn);
    AddRoof(site, look, barn, {.pitch = 38, .ridge = Along::Z, .overhang = 0.7f});
    AddGateLeaves(site, look, barn.plan.max.y);
    const Finish timber = Timber(palette::WOOD);
    AddPlatform(site, {{-6.2f, -9.2f}, {6.2f, -3.5f}}, LOFT, look.floor, timber, Detail::Inside);
    // The top step meets the loft's front edge at z = -3.5, so stairs and platform must move
    // together.
    AddStairs(site, {{-5, FLOOR, 1}, {-5, LOFT, -3.5f}, 1.5f}, timber, Detail::Inside);
    // The railing starts at -4.2 rather than the loft's edge at -6.2. The gap lets in the stairs,
    // which at a width of 1.5 around x = -5 reach from -5.75 to -4.25.
    AddRailing(site, {{-4.2f, LOFT, -3.55f}, {6.2f, LOFT, -3.55f}}, timber, Detail::Inside);
    PutIndoors(site, Prop::HayStack, {4, LOFT, -7.6f});
    PutIndoors(site, Prop::Suitcase, {0, LOFT, -7.5f}, 25, LootKind::Hunter);
    PutIndoors(site, Prop::HayStack, {4, FLOOR, -7}, 90);
    PutIndoors(site, Prop::HayBale, {-4.5f, FLOOR, 7.4f}, 15);
    PutIndoors(site, Prop::Tractor, {0.6f, FLOOR, 2}, 8);
    PutIndoors(site, Prop::Workbench, {5.7f, FLOOR, 6.5f}, 270);
    PutIndoors(site, Prop::ToolChest, {5.8f, FLOOR, -1.5f}, 270);
    PutIndoors(site, Prop::FuelDrum, {-5.3f, FLOOR, -6.5f});
    PutIndoors(site, Prop::WoodCrate, {-3, FLOOR, -8.6f});
    // The straw lies 0.02 above the floor so that the two surfaces don't coincide.
    for (const Vec2& straw : {Vec2{-3.5f, 6}, Vec2{3, -5}, Vec2{0, 8}})
        site.Spill(Raised(straw, FLOOR + 0.02f), 4, palette::DRY_GRASS.Shaded(0.8f).WithAlpha(0.7f));
}

void BuildShed(Site& site) {
    static constexpr Color PAINTS[]{palette::WEATHERED_WOOD, palette::FADED_GREEN, palette::RED_WOOD,
                                    palette::FADED_BLUE};
    const Look look = BoardedLook(site.random.Pick(PAINTS));
    const Storey shed{Centered(site.size), "Dw", ".", "v", ".", FLOOR, 2.7f, Above::Roof};
    AddStorey(site, look, shed);
    AddRoof(site, look, shed, {.pitch = 24, .overhang = 0.35f});
    Furnish(site, shed, shed.plan, Purpose::Workshop);
    // The pile is placed from the plan's width, so it stays 0.8 outside the side wall if the shed
    // is resized; the scatter area below is fixed.
    site.Put(Prop::WoodPile, {site.size.x / 2 + 0.8f, 0}, 90);
    site.Scatter({{-6, -2}, {-4, 2}}, {Prop::Drum, Prop::Pallet});
}

void BuildSilo(Site& site) {
    constexpr float RADIUS = 3.1f, HEIGHT = 14;
    const Finish sheet{Pattern::Sheet, palette::STEEL.Shaded(1.15f)};
    AddBandedShaft(site, {RADIUS + 0.1f, -0.5f}, {RADIUS, 1.2f}, 1, {{Pattern::Slabs, palette::CONCRETE}}, 14);
    // The steel begins where the concrete base ends, at radius 3.1 and height 1.2. The ladder
    // stands at 3.25, just clear of it.
    AddBandedShaft(site, {RADIUS, 1.2f}, {RADIUS, HEIGHT}, 6, {sheet, sheet.Shaded(0.9f)}, 14);
    site.Draw(Lathe({{RADIUS + 0.2f, 0}, {2.6f, 1.3f}, {1.4f, 2.2f}, {0.4f, 2.5f}, {0.4f, 3}}, 14).At(0, HEIGHT, 0),
              Steel(palette::FADED_RED));
    AddLadder(site, {0, 0.3f, RADIUS + 0.15f}, HEIGHT, palette::GUNMETAL);
    site.Skirt(Centered({4.2f, 4.2f}));
}

void BuildFarmyard(Site& site) {
    using enum Prop;
    site.PutLoot(Tractor, {6, -7}, 230);
    site.PutLoot(Pickup, {-5, 7}, 75);
    site.Put(Well, {0, 0});
    site.PutLoot(FuelDrum, {10, 10});
    // This lane crosses the whole yard and leaves through the 8 wide gap between the two fences at
    // x = -13. It comes before Scatter, since a later reservation could not affect props already
    // put down.
    site.KeepClear({-14, 0, -3}, {14, 2, 3});
    site.Scatter(Centered(site.size), {HayStack, HayBale, HayBale, Tyres, Pallet, Drum, WoodPile});
    site.Spill(Vec2{-5, -3}, 4, PUDDLE);
    site.Spill(Vec2{7, 2}, 2.5f, PUDDLE);
    site.Enclose(Fence::Rail, {{-13, 4}, {-13, 13}, {-4, 13}});
    site.Enclose(Fence::Rail, {{-13, -4}, {-13, -13}, {-5, -13}});
}

void AddScarecrow(Site& site, Vec2 point) {
    // The scarecrow is modelled upright at the origin; the pose then sets it on the ground and
    // tilts it as one piece. Its post starts 0.3 below ground so that the tilt doesn't lift the
    // foot into view.
    site.Within({site.Ground(point), Euler(5, 30, 6)}, [&] {
        site.Draw(Rod({0, -0.3f, 0}, {0, 2, 0}, 0.04f, 4), palette::DARK_WOOD, Detail::Trim);
        site.Draw(Box({1.7f, 0.17f, 0.17f}).At(0, 1.62f, 0), palette::DENIM, Detail::Trim);
        site.Draw(Box({0.66f, 0.95f, 0.3f}).Tapered({0.7f, 0.8f}).At(0, 1.25f, 0), palette::DENIM, Detail::Trim);
        site.Draw(Ellipsoid(Vec3{0.16f}, 6, 4).At(0, 1.92f, 0), palette::CANVAS, Detail::Trim);
        site.Draw(Lathe({{0.34f, 0}, {0.15f, 0.05f}, {0.11f, 0.22f}}, 7).At(0, 2.02f, 0), palette::DRY_GRASS,
                  Detail::Trim);
    });
}

/// Its furrows run along z.
void BuildPloughedField(Site& site) {
    constexpr float FURROW = 1.5f;
    const Rect plan = Grown(Centered(site.size), -1);
    const std::vector<float> zs = Spread(plan.min.y, plan.max.y, PiecesOf(site.size.y, 5));
    // A ridge is 1.2 wide at its foot, leaving about 0.3 of bare ground between neighbours set
    // some 1.5 apart.
    for (const float x : Spread(plan.min.x, plan.max.x, PiecesOf(site.size.x, FURROW))) {
        std::vector<std::vector<Vec3>> ridge;
        for (const float z : zs) {
            // The first and last sections have their crest below ground, so the ridge tapers into
            // the soil and its open ends stay hidden. Exact comparison is sound here because z is
            // a copy of a stored element.
            const float crest = z == zs.front() || z == zs.back() ? -0.05f : site.random.Range(0.14f, 0.24f);
            // All three points sample the ground separately, so the ridge follows slopes in both
            // directions. The feet are sunk by 0.05 to close gaps where the terrain bends between
            // samples.
            ridge.push_back({site.Ground({x - 0.6f, z}) - UP * 0.05f, site.Ground({x, z}) + UP * crest,
                             site.Ground({x + 0.6f, z}) - UP * 0.05f});
        }
        // The sections are joined into one strip, from which the faces pointing down are dropped
        // because they lie against the soil.
        site.Draw(Bridge(ridge, Ends::Open).Without([](Vec3, Vec3 normal) { return normal.y < 0; }).Smoothed(25),
                  Lerp(palette::SOIL.Shaded(1.2f), palette::MOSS, site.random.Range(0.0f, 0.5f)), Detail::Trim);
    }
    AddScarecrow(site, {3, 5});
    // The plan was shrunk by 1, so growing it by 2 sets the wall 1 outside the site's size. It
    // follows half of two sides, around one corner.
    const Rect edge = Grown(plan, 2);
    site.Enclose(Fence::StoneWall, {{edge.min.x, 0}, edge.min, {0, edge.min.y}});
}

void BuildHayMeadow(Site& site) {
    using enum Prop;
    const Rect plan = Centered(site.size);
    site.Scatter(Grown(plan, -4), {HayBale, HayBale, HayBale, HayBale, HayBale, HayBale, HayBale, HayBale, HayStack});
    // The two fences leave openings between them: 8 wide on the max.y side, from -4 to 4, and 18
    // wide on the opposite one, from -10 to 8.
    site.Enclose(Fence::Rail, {{-4, plan.max.y}, {plan.min.x, plan.max.y}, plan.min, {-10, plan.min.y}});
    site.Enclose(Fence::Rail, {{4, plan.max.y}, plan.max, {plan.max.x, plan.min.y}, {8, plan.min.y}});
}

void BuildOrchard(Site& site) {
    constexpr float SPACING = 7;
    const Rect plan = Grown(Centered(site.size), -3);
    // Half a spacing in from the corner on both axes puts the crate between the first trees, not
    // under a trunk.
    site.PutLoot(Prop::WoodCrate, plan.min + SPACING / 2, 30, LootKind::Kitchen);
    // PiecesOf turns the wished spacing into a whole number of gaps, so rows reach both edges and
    // the real distance may differ a little from 7. Trees then shift by up to 0.6, and about one
    // in eight is left out.
    for (const float x : Spread(plan.min.x, plan.max.x, PiecesOf(plan.Size().x, SPACING)))
        for (const float z : Spread(plan.min.y, plan.max.y, PiecesOf(plan.Size().y, SPACING)))
            if (site.random.Chance(0.88f)) site.Plant(Tree::Apple, Vec2{x, z} + site.random.InsideUnitCircle() * 0.6f);
}

void AddLogPile(Site& site, Vec2 point, float heading) {
    constexpr float LOG = 0.33f;
    site.Within(site.Ground(point), heading, [&] {
        for (int tier = 0; tier < 3; ++tier) {
            // Splitting a width of 2 * (4 - tier) logs' radii into 4 - tier gaps spaces the logs
            // 0.66 apart, one diameter, so they touch. A tier has one gap fewer than that below
            // and so rests in its hollows. The rise of 1.7 radii is just under the 1.73 of stacked
            // circles, which leaves no slits.
            const float reach = static_cast<float>(4 - tier) * LOG, y = LOG * (0.9f + 1.7f * static_cast<float>(tier));
            for (const float x : Spread(-reach, reach, 4 - tier)) {
                const float slip = site.random.Range(-0.4f, 0.4f);
                site.Draw(Rod({x, y, slip - 3.5f}, {x, y, slip + 3.5f}, LOG, 7)
                              .Painted(palette::PALE_WOOD, [](Vec3, Vec3 normal) { return std::abs(normal.z) > 0.9f; }),
                          palette::BARK.Shaded(site.random.Range(0.95f, 1.35f)));
            }
        }
        // One box stands in for the whole pile. The reserved space around it is 0.4 to 0.5 larger,
        // so scattered props keep their distance.
        site.Collide({-1.3f, 0, -3.5f}, {1.3f, 1.5f, 3.5f}, Timber(palette::BARK));
        site.KeepClear({-1.7f, 0, -4}, {1.7f, 2, 4});
    });
}

void BuildSawmill(Site& site) {
    const Look look = BoardedLook(palette::WEATHERED_WOOD);
    const Storey mill{Centered(site.size), "GGG", "w.w", "G", "w", FLOOR, 4, Above::Roof};
    AddStorey(site, look, mill);
    AddRoof(site, look, mill, {.pitch = 25, .overhang = 0.9f});
    site.Block({-5, 0, -0.6f}, {3, 0.95f, 0.6f}, Steel(palette::FADED_GREEN), Detail::Inside);
    site.Draw(Rod({0, 1, -0.02f}, {0, 1, 0.02f}, 0.7f, 14), palette::CHROME, Detail::Inside);
    // The log's underside, 1.25 - 0.32 = 0.93, sits on the bench top at 0.95. Its end at x = -0.6
    // just enters the blade, whose edge at that height is at about -0.65.
    site.Draw(Rod({-5, 1.25f, 0}, {-0.6f, 1.25f, 0}, 0.32f, 7), palette::BARK, Detail::Inside);
    // This leaves an aisle of 0.8 around the bench and has to precede Furnish, which fills the
    // same plan.
    site.KeepClear({-5.8f, 0, -1.4f}, {3.8f, 2, 1.4f});
    site.Spill({0.5f, FLOOR + 0.02f, 0.5f}, 5, palette::PALE_WOOD.WithAlpha(0.7f));
    Furnish(site, mill, mill.plan, Purpose::Workshop);
    AddLogPile(site, {-13, 2}, 5);
    AddLogPile(site, {-7, 12}, 80);
    AddLogPile(site, {13, -1}, -10);
    site.PutLoot(Prop::Lorry, {7, 13}, 100);
    site.Scatter({{-18, -14}, {18, -7}},
                 {Prop::Stump, Prop::Stump, Prop::Stump, Prop::Stump, Prop::WoodPile, Prop::Pallet});
}

} // namespace

const Blueprint BARN{"Barn", Footing::Building, {13, 19}, 6, BuildBarn};
const Blueprint SHED{"Shed", Footing::Building, {5.6f, 4.6f}, 4, BuildShed};
const Blueprint SILO{"Silo", Footing::Tower, {5.5f, 5.5f}, 4, BuildSilo};
const Blueprint FARMYARD{"Farmyard", Footing::Earth, {24, 24}, 8, BuildFarmyard};
const Blueprint PLOUGHED_FIELD{"PloughedField", Footing::Field, {40, 60}, 3, BuildPloughedField};
const Blueprint HAY_MEADOW{"HayMeadow", Footing::Meadow, {50, 50}, 2, BuildHayMeadow};
const Blueprint ORCHARD{"Orchard", Footing::Meadow, {40, 40}, 2, BuildOrchard};
const Blueprint SAWMILL{"Sawmill", Footing::Building, {16, 9}, 14, BuildSawmill};

} // namespace kelmar::content::buildings
