/*
 * Builds what stands in the camp, from the hut to the fence. AddGrounds calls Build once per
 * place; Build adds an object where the layout puts it, opens a Site on it, runs one builder and
 * completes the site. The builders work in the site's own coordinates, with the middle at (0, 0)
 * and the front towards +z, so a place can be moved or turned in the layout without touching its
 * builder. The meshes are merged last, when the objects all exist.
 */
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"
#include "content/buildings/stairs.h"
#include "content/effects/effects.h"
#include "content/maps/shelter_layout.h"
#include "platform/render/mesh_combining.h"

namespace kelmar::content::camp {
namespace {

using namespace buildings;
using namespace palette;
using buildings::Site;

constexpr float BATCH_CELL = 20;

/// Seasoned logs, a shingled roof, and the door long gone: nobody has to knock.
void BuildHut(Site& site) {
    const Look look{.wall = {Pattern::Boards, WOOD.Shaded(0.85f)},
                    .inside = {Pattern::Boards, PALE_WOOD},
                    .floor = {Pattern::Planks, WOOD},
                    .roof = {Pattern::Tiles, WEATHERED_WOOD.Shaded(0.8f)},
                    .trim = PALE_WOOD,
                    .shutters = PINE.Shaded(1.2f)};
    // The porch takes the front of the footing.
    constexpr float PORCH = 1.5f;
    // The hut is 7 by 5.4, so the room runs from z = -2.7 to 1.2 and the porch from there to 2.7.
    const Vec2 half = site.size * 0.5f;
    const Storey room{{-half, {half.x, half.y - PORCH}}, "wow", "w", ".", "w", FLOOR, 2.7f, Above::Roof};
    AddStorey(site, look, room);
    const float ridge = AddRoof(site, look, room, {.pitch = 34, .ridge = Along::X, .overhang = 0.45f});
    AddPorch(site, look, {{-half.x, room.plan.max.y}, half}, 2.6f);
    for (const Vec2& corner : CornersOf(room.plan))
        site.Draw(Cylinder(0.18f, room.Top(), 6).At(Raised(corner)), BARK.Shaded(1.2f), Detail::Trim);

    // A room to sleep, eat and clean a rifle in, warmed by a stove whose pipe goes out through the roof.
    const Rect inside = Grown(room.plan, -WALL_THICKNESS);
    // The stove, bed, shelves and crate are placed from the inner faces of the walls, so they keep
    // their gap if the hut's size changes.
    const Vec3 stove{inside.max.x - 0.5f, FLOOR, inside.min.y + 0.4f};
    site.Put(Prop::Bed, {inside.min.x + 0.6f, FLOOR, inside.min.y + 1.1f});
    site.Put(Prop::Stove, stove);
    // A cylinder stands on its base, so the pipe reaches from 1 to 1 + ridge - 0.3 = ridge + 0.7,
    // just under its cap at ridge + 0.72.
    site.Draw(Cylinder(0.08f, ridge - 0.3f, 8).At(stove.x, 1, stove.z - 0.1f), CHARCOAL, Detail::Trim);
    site.Draw(Cone(0.2f, 0.18f, 8).At(stove.x, ridge + 0.72f, stove.z - 0.1f), CHARCOAL, Detail::Trim);
    site.Put(Prop::Table, {0.6f, FLOOR, -0.7f}, 90);
    site.Put(Prop::Chair, {0.6f, FLOOR, 0.2f}, 170);
    site.Put(Prop::Chair, {1.5f, FLOOR, -1.1f}, 260);
    site.Put(Prop::Rug, {-0.8f, FLOOR, -0.6f}, 90);
    site.Put(Prop::Shelves, {inside.max.x - 0.25f, FLOOR, 0.1f}, 270);
    site.Put(Prop::WoodCrate, {inside.min.x + 0.5f, FLOOR, inside.max.y - 0.5f}, 15);

    site.Put(Prop::Bench, Vec2{1.9f, half.y - 0.7f});
    site.Put(Prop::WoodPile, Vec2{-half.x - 0.7f, -0.6f}, 90);
    site.Put(Prop::Drum, Vec2{half.x + 0.5f, half.y - 1.2f});
    site.Skirt(room.plan);
}

/// A lean-to against a board wall, over the bench where weapons are cleaned and mended.
void BuildWorkshop(Site& site) {
    // Only the roof and trim are set, as AddPorch is the one call here that takes the look.
    const Look look{.roof = {Pattern::Sheet, RUST.Shaded(0.9f)}, .trim = WEATHERED_WOOD};
    const Rect plan = Centered(site.size);
    const Finish boards{Pattern::Planks, WEATHERED_WOOD.Shaded(0.9f)};
    AddPorch(site, look, plan, 3);
    site.Block(Raised(plan.min, 0), {plan.max.x, 3, plan.min.y + 0.12f}, boards);
    for (const float x : {plan.min.x, plan.max.x})
        site.Block({x - 0.06f, 0, plan.min.y}, {x + 0.06f, 2.3f, plan.min.y + 1.2f}, boards, Detail::Trim);
    site.Put(Prop::Workbench, {0, FLOOR, plan.min.y + 0.5f});
    site.Put(Prop::ToolChest, {plan.max.x - 0.5f, FLOOR, plan.min.y + 0.45f});
    site.Put(Prop::Shelves, {plan.min.x + 0.3f, FLOOR, -0.2f}, 90);
    site.Put(Prop::Generator, Vec2{plan.max.x + 1.1f, -0.4f}, 80);
    site.Put(Prop::FuelDrum, Vec2{plan.max.x + 0.8f, 0.9f});
    site.Put(Prop::Tyres, Vec2{plan.min.x - 0.7f, 1.2f});
    site.Spill(Vec2{0.4f, 0.4f}, 1.4f, OIL_STAIN);
}

/// A water tank on a timber trestle, with a ladder for whoever cleans it.
void BuildTower(Site& site) {
    // The stack is counted up from DECK: the deck's box is centred there, so its top and the
    // tank's foot are at 3.47, and the tank's top and the roof's foot at 4.97.
    constexpr float DECK = 3.4f, TANK = 1.5f;
    const Finish timber = Timber(WEATHERED_WOOD);
    AddLattice(site, {.baseWidth = 2.9f, .topWidth = 2.3f, .height = DECK, .tiers = 2, .legThickness = 0.18f}, timber);
    site.Draw(Box({2.6f, 0.14f, 2.6f}).At(0, DECK, 0), {Pattern::Planks, WEATHERED_WOOD});
    site.Draw(Cylinder(1.1f, TANK, 12).At(0, DECK + 0.07f, 0), {Pattern::Boards, DARK_WOOD.Shaded(1.3f)});
    // The hoops' radius is 0.01 more than the tank's, so they show half sunk into it.
    for (const float y : {0.3f, 0.8f, 1.3f})
        site.Draw(Torus(1.11f, 0.03f, 12, 3).At(0, DECK + y, 0), IRON, Detail::Trim);
    site.Draw(Cone(1.2f, 0.45f, 12).At(0, DECK + TANK + 0.07f, 0), {Pattern::Sheet, SLATE.Shaded(1.1f)});
    site.Draw(Rod({0.7f, DECK, 0.7f}, {0.7f, 0.3f, 0.7f}, 0.05f, 6), RUST, Detail::Trim);
    site.Put(Prop::Drum, Vec2{0.7f, 1.1f});
    AddLadder(site, {-0.5f, 0, 1.4f}, DECK + 0.9f, WEATHERED_WOOD.Shaded(1.1f));
}

/// The army's tent, where the spare kit is kept.
void BuildTent(Site& site) {
    site.Put(Prop::Tent, Vec2{0, 0});
    site.Put(Prop::CrateStack, Vec2{-2.5f, -1});
    site.Put(Prop::AmmoBox, Vec2{1.3f, 3}, 30);
}

/// Rows of greens behind a picket fence, open at the front.
void BuildGarden(Site& site) {
    const Rect plan = Centered(site.size);
    for (const float z : Spread(plan.min.y + 0.6f, plan.max.y - 0.6f, 3)) {
        site.Draw(Box({site.size.x - 1, 0.16f, 0.42f}, 0.05f).At(0, 0, z), SOIL.Shaded(0.85f), Detail::Trim);
        // Shape and tint come from the site's own generator, so the fixed seed in AddGrounds gives
        // the same plants on each run.
        for (const float x : Spread(plan.min.x + 0.8f, plan.max.x - 0.8f, 6))
            site.Draw(Rock({0.2f, 0.16f, 0.2f}, site.random.Next(), 0).At(x, 0.22f, z),
                      Lerp(LEAF, FADED_GREEN, site.random.Range(0.0f, 0.6f)), Detail::Trim);
    }
    const Rect fence = Grown(plan, 0.3f);
    // An open line, from one side of the entrance round the back to the other; the ends at x = -1
    // and 1 leave a gap 2 m wide.
    site.Enclose(Fence::Picket, {{-1, fence.max.y},
                                 {fence.min.x, fence.max.y},
                                 fence.min,
                                 {fence.max.x, fence.min.y},
                                 fence.max,
                                 {1, fence.max.y}});
}

/// A cold fire's ring, lit, with seats round it.
void BuildFire(Site& site) {
    // The bench, trunk and stump lie outside the site's 1.4 m square, on the disc of radius 3 that
    // a trail in the layout wears bare.
    AddHearth(site, {0, 0});
    AddFire(site.object, {0, 0.1f, 0});
    site.Put(Prop::Bench, Vec2{0.2f, -1.9f});
    site.Put(Prop::FallenTrunk, Vec2{2.1f, 0.5f}, 90);
    site.Put(Prop::Stump, Vec2{-1.7f, 1.3f});
    site.Put(Prop::WoodPile, Vec2{-2.3f, -1.9f}, 20);
}

/// Three paper faces on easels before a wall of sandbags, and a table at the firing line.
void BuildRange(Site& site) {
    // With a depth of 18 the firing line is at z = 9 and the faces at -7, 16 m away; the sandbags
    // stand 1.6 m behind them.
    const float front = site.size.y / 2;
    for (const float x : {-2.4f, 0.0f, 2.4f}) {
        // Inside the call, positions count from the easel's foot, so one description serves the
        // three.
        site.Within({x, 0, 2 - front}, 0, [&] {
            for (const float side : {-0.35f, 0.35f}) {
                site.Draw(Beam({side, 0, -0.12f}, {side * 0.9f, 1.95f, 0}, {0.07f, 0.07f}), WEATHERED_WOOD);
                site.Draw(Beam({side * 0.8f, 0, -0.75f}, {side * 0.8f, 1.6f, -0.05f}, {0.05f, 0.05f}), DARK_WOOD,
                          Detail::Trim);
            }
            site.Solid(Box({0.9f, 1.1f, 0.04f}).At(0, 1.3f, 0.04f), {Pattern::Planks, PALE_WOOD});
            // The layers are stacked towards the firing line: the board ends at z = 0.06 and the
            // paper at 0.07, where the first ring starts.
            site.Draw(Box({0.76f, 0.96f, 0.01f}).At(0, 1.3f, 0.065f), LINEN, Detail::Trim);
            constexpr std::array RINGS{0.32f, 0.25f, 0.18f, 0.11f, 0.05f};
            // From the largest ring to the smallest, each 0.004 further forward, so that a larger
            // one does not hide a smaller. The last ring is tested for first, since its index 4 is
            // even and would otherwise be charcoal.
            for (size_t ring = 0; ring < RINGS.size(); ++ring)
                site.Draw(Cylinder(RINGS[ring], 0.006f, 16)
                              .Turned(90, 0, 0)
                              .At(0, 1.3f, 0.07f + 0.004f * static_cast<float>(ring)),
                          ring == RINGS.size() - 1 ? SIGNAL_RED
                          : ring % 2 == 0          ? CHARCOAL
                                                   : LINEN,
                          Detail::Trim);
        });
    }
    for (const float x : {-2.2f, 0.0f, 2.2f})
        for (const float y : {0.0f, 1.0f}) site.Put(Prop::Sandbags, Vec3{x, y, -front + 0.4f});
    site.Put(Prop::HayBale, Vec2{-4.4f, -front + 0.9f});

    site.Put(Prop::Table, Vec2{2.5f, front - 0.6f});
    site.Put(Prop::AmmoBox, Vec3{2.5f, 0.78f, front - 0.6f}, 80);
    site.Put(Prop::WeaponCase, Vec2{-2.9f, front - 0.5f}, 5);
    // The firing line, and a stake every five metres towards the faces.
    site.Draw(Box({site.size.x - 0.6f, 0.03f, 0.12f}).At(0, 0.015f, front), LINEN.Shaded(0.9f), Detail::Trim);
    for (const float z : {front - 5, front - 10})
        for (const float x : {-site.size.x / 2, site.size.x / 2})
            site.Draw(Box({0.1f, 0.5f, 0.1f}).At(x, 0.25f, z), FADED_RED, Detail::Trim);
}

/// Two leaves barred shut, for the road beyond leads nowhere that the camp can be left by on foot.
void BuildGate(Site& site) {
    // Half of 5 puts the posts at x = -2.5 and 2.5, where the fence's two ends meet them, so the
    // gate's width must change together with FENCE and FENCE_END.
    const float half = site.size.x / 2;
    const Finish timber = Timber(DARK_WOOD.Shaded(1.2f));
    for (const float x : {-half, half}) site.Block({x - 0.14f, -0.3f, -0.14f}, {x + 0.14f, 2.9f, 0.14f}, timber);
    for (const float side : {-1.0f, 1.0f}) {
        // The left leaf spans -2.35 to -0.03 and the right one 0.03 to 2.35. On the left `from` is
        // the greater, so the corners below need min and max.
        const float from = side * 0.03f, to = side * (half - 0.15f);
        site.Block({std::min(from, to), 0.08f, -0.05f}, {std::max(from, to), 2.1f, 0.05f},
                   {Pattern::Planks, WEATHERED_WOOD});
        for (const float y : {0.35f, 1.85f})
            site.Draw(Box({half - 0.2f, 0.14f, 0.05f}).At((from + to) / 2, y, 0.08f), DARK_WOOD, Detail::Trim);
        site.Draw(Beam({to, 0.35f, 0.09f}, {from, 1.85f, 0.09f}, {0.12f, 0.05f}), DARK_WOOD, Detail::Trim);
    }
    // Crosses the gap between the leaves on the side towards the camp, in front of their rails.
    site.Draw(Box({2.2f, 0.16f, 0.12f}).At(0, 1.2f, 0.16f), RUST, Detail::Trim);
    AddSignpost(site, {"KEEP SHUT", {1.3f, 0.5f}, FADED_RED.Shaded(0.8f)}, {-half - 1.2f, 0.4f}, 1.6f);
    // The camp's truck, waiting for fuel for the next trip.
    site.Put(Prop::Pickup, Vec2{7.5f, 4.4f}, 75);
    site.Put(Prop::FuelDrum, Vec2{4.6f, 3.1f});
    site.Put(Prop::FuelDrum, Vec2{4.2f, 2.4f});
    site.Put(Prop::Pallet, Vec2{10.2f, 2.2f}, 10);
}

void Build(Object& root, const char* name, const camp::Site& where, void (*build)(Site&), uint64_t seed) {
    // Height 0 everywhere fits because the camp is level inside its fence; the tree callback does
    // nothing.
    static const Surroundings level{[](Vec2) { return 0.0f; }, [](const TerrainTree&) {}};
    Object& object = root.AddChild(name, where.Placed());
    // At least 1 m each way, so the gate's depth of 0.3 becomes 1; a builder sees this size, not
    // the layout's.
    Site site(object, glm::max(where.size, Vec2{1}), Danger::Low, seed, level);
    build(site);
    site.Complete();
}

void BuildFence(Site& site) {
    // The site lies at the camp's middle, unturned, so the layout's points serve as they are.
    // FENCE_END carries the line up to the gate's right post without closing it.
    std::vector<Vec2> corners(FENCE.begin(), FENCE.end());
    corners.push_back(FENCE_END);
    site.Enclose(Fence::Boards, corners);
}

} // namespace

// Seeds differ per place, so more random draws in one builder leave the others as they were.
void AddGrounds(Object& root) {
    Object& grounds = root.AddChild("Grounds");
    Build(grounds, "Fence", {{0, 0}, 0, SHELTER_SIZE}, BuildFence, 1);
    Build(grounds, "Gate", GATE, BuildGate, 2);
    Build(grounds, "Hut", HUT, BuildHut, 3);
    Build(grounds, "Workshop", WORKSHOP, BuildWorkshop, 4);
    Build(grounds, "Tower", TOWER, BuildTower, 5);
    Build(grounds, "Tent", TENT, BuildTent, 6);
    Build(grounds, "Garden", GARDEN, BuildGarden, 7);
    Build(grounds, "Fire", FIRE, BuildFire, 8);
    Build(grounds, "Range", RANGE, BuildRange, 9);
    BatchStaticMeshes(grounds, BATCH_CELL);
}

} // namespace kelmar::content::camp
