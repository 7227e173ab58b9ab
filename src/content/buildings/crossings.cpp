/*
 * Builds two bridges, a jetty and a barred tunnel mouth, each offered as a Blueprint at the end.
 * Height 0 is the level of the banks, and what stands in the river goes down to FOOTING so that
 * its lower end is out of sight. The bridges run along z and take their length and width from the
 * site's size, while arches, piles and trusses keep fixed places along it. Visible shapes and
 * collision are often separate, so a change to one may need the same change to the other.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

constexpr float DECK = 0.07f;
/// Below the river's bed.
constexpr float FOOTING = -3.6f;
constexpr Finish WORN_PLANKS{Pattern::Boards, palette::WEATHERED_WOOD};

void BuildStoneBridge(Site& site) {
    constexpr Finish MASONRY{Pattern::Stone, Lerp(palette::ROCK, palette::SAND, 0.35f).Shaded(1.08f)};
    constexpr float ARCH = 2.7f, SPRING = -2.6f, CROWN = -0.4f;
    const Vec2 half = site.size / 2.0f;
    // A side view, in which the first coordinate is z. It runs along the top towards -z and comes
    // back along the bottom, up and over each arch in turn. The arches must be listed by rising z,
    // or the outline would cross itself.
    Outline side{{half.y, DECK - 0.05f}, {-half.y, DECK - 0.05f}, {-half.y, FOOTING}};
    for (const float z : {-6.6f, 0.0f, 6.6f}) {
        side.emplace_back(z - ARCH, FOOTING);
        // A unit half circle, stretched 2.7 m to each side and 2.2 m upwards, so its top is at
        // -2.6 + 2.2 = -0.4.
        for (const Vec2& point : Arc({}, 1, 180, 0, 8))
            side.emplace_back(z + point.x * ARCH, SPRING + point.y * (CROWN - SPRING));
        side.emplace_back(z + ARCH, FOOTING);
    }
    side.emplace_back(half.y, FOOTING);
    site.Solid(ExtrudeSide(side, site.size.x), MASONRY);
    // Gives a flat surface at the height of the asphalt, which is drawn 5 cm above the masonry.
    // The box stops at -0.3, above the arches' crowns, and so leaves them open.
    site.Collide({-half.x, -0.3f, -half.y}, {half.x, DECK, half.y}, MASONRY);
    site.Draw(Quilt(Centered(site.size - Vec2{1, 0}), DECK, UP, 3), {Pattern::Asphalt, palette::ASPHALT.Shaded(1.45f)});
    for (const float x : {0.25f - half.x, half.x - 0.25f}) {
        site.Block({x - 0.22f, 0, -half.y}, {x + 0.22f, 0.9f, half.y}, MASONRY);
        site.Draw(Box({0.62f, 0.13f, site.size.y}).At(x, 0.96f, 0), palette::CONCRETE.Shaded(1.1f));
        site.Draw(Box({0.8f, 0.16f, site.size.y}).At(x, -0.1f, 0), palette::CONCRETE);
        for (const float z : {-half.y, -3.3f, 3.3f, half.y}) {
            site.Block({x - 0.42f, FOOTING, z - 0.45f}, {x + 0.42f, 1.3f, z + 0.45f}, MASONRY.Shaded(0.92f));
            site.Draw(Cone(0.72f, 0.35f, 4).At(x, 1.3f, z), palette::CONCRETE.Shaded(1.1f));
        }
        for (const float z : {-3.3f, 3.3f})
            site.Draw(Lathe({{0.85f, FOOTING}, {0.85f, -1.4f}, {0, -0.7f}}, 4).Turned(0, 45, 0).At(x * 1.08f, 0, z),
                      MASONRY.Shaded(0.85f));
    }
    site.Put(Prop::LampPost, {half.x - 0.25f, 1.3f, -3.3f}, 270);
    site.Put(Prop::LampPost, {0.25f - half.x, 1.3f, 3.3f}, 90);
    site.PutLoot(Prop::Van, {1.9f, DECK, 6}, 172);
    site.Put(Prop::Wreck, {-1.8f, DECK, -8}, 25);
}

void AddPiles(Site& site, float halfWidth, float z, float top) {
    for (const float x : {-halfWidth, halfWidth})
        site.Solid(Rod({x, FOOTING, z}, {x, top, z}, 0.16f, 6), Timber(palette::BARK));
}

void BuildTimberBridge(Site& site) {
    const Vec2 half = site.size / 2.0f;
    const Finish timber = Timber(palette::DARK_WOOD.Shaded(1.25f));
    site.Block({-half.x, -0.2f, -half.y}, {half.x, DECK, half.y}, WORN_PLANKS);
    for (const float z : Spread(-9.0f, 9.0f, 4)) {
        AddPiles(site, half.x - 0.3f, z, -0.2f);
        // Run once from each side, the beam goes from low on its own side to high on the other,
        // and the two make a cross.
        for (const float x : {-half.x, half.x}) site.Draw(Beam({x, -2.2f, z}, {-x, -0.3f, z}, {0.1f, 0.2f}), timber);
    }
    for (const float x : {-half.x, half.x}) {
        const std::vector<float> zs = Spread(-13.5f, 13.5f, 6);
        // Each pair of neighbouring posts shares one peak halfway between them, so the loop starts
        // at the second. The top beam ends at 11.4 m, just past the outermost peaks at 11.25 m.
        for (size_t i = 1; i < zs.size(); ++i) {
            const Vec3 peak{x, 1.9f, (zs[i - 1] + zs[i]) / 2};
            for (const float z : {zs[i - 1], zs[i]}) site.Draw(Beam({x, 0, z}, peak, {0.2f, 0.2f}), timber);
        }
        site.Draw(Beam({x, 1.9f, -11.4f}, {x, 1.9f, 11.4f}, {0.26f, 0.24f}), timber);
        AddRailing(site, {{x, DECK, zs.front()}, {x, DECK, zs.back()}}, timber, Detail::Trim);
    }
}

/// It reaches from the bank at +z out over the water.
void BuildJetty(Site& site) {
    constexpr float LOW = -1.75f, WATER = -2.3f;
    const float bank = site.size.y / 2;
    site.Block({-1.1f, LOW - 0.14f, -5}, {1.1f, LOW, 2}, WORN_PLANKS);
    AddStairs(site, {{0, LOW, 2}, {0, DECK, 5}, 1.8f}, Timber(palette::WEATHERED_WOOD), Detail::Shell);
    site.Block({-1.1f, -0.1f, 5}, {1.1f, DECK, bank}, WORN_PLANKS);
    for (const float z : {-4.8f, -1.5f, 1.8f}) AddPiles(site, 1.2f, z, LOW + 0.5f);
    site.PutLoot(Prop::WoodCrate, {0.2f, LOW, -4.2f}, 10, LootKind::Hunter);
    site.Within({2.5f, WATER, -2.5f}, 12, [&] {
        // One cross-section of the boat, from rim to rim by way of the bottom. All ribs need the
        // same number of points in the same order to be joined into a hull.
        const auto rib = [](float z, float beam, float keel) {
            return std::vector<Vec3>{
                {-beam, 0.45f, z}, {-beam * 0.7f, keel, z}, {beam * 0.7f, keel, z}, {beam, 0.45f, z}};
        };
        const Shape hull =
            Bridge({rib(-1.9f, 0.05f, 0.25f), rib(-1, 0.58f, 0.03f), rib(0.6f, 0.72f, 0.03f), rib(1.8f, 0.55f, 0.05f)})
                .Without([](Vec3, Vec3 normal) { return normal.y > 0.9f; });
        site.Draw(hull, palette::FADED_BLUE);
        // The hull is a shell with its top taken off, so the inside needs faces of its own, turned
        // the other way.
        site.Draw(hull.Inverted(), palette::PALE_WOOD.Shaded(0.8f));
        for (const float z : {-0.6f, 0.7f})
            site.Draw(Box({1.2f, 0.04f, 0.28f}).At(0, 0.34f, z), palette::WOOD, Detail::Trim);
    });
}

/// A barred tunnel mouth.
void BuildPortal(Site& site) {
    constexpr float RADIUS = 4.6f, SPRING = 2, HEIGHT = 10, HALF = 13;
    const Finish cast{Pattern::Slabs, palette::CONCRETE};
    // Open at the bottom. Joined to the outer edge below, it makes one outline with a notch, and
    // no hole has to be cut.
    const Outline mouth = Joined({{{-RADIUS, FOOTING}}, Arc({0, SPRING}, RADIUS, 180, 0, 10), {{RADIUS, FOOTING}}});
    site.Solid(ExtrudeFront(Joined({mouth,
                                    {{HALF, FOOTING},
                                     {HALF, HEIGHT - 3},
                                     {8, HEIGHT},
                                     {-8, HEIGHT},
                                     {-HALF, HEIGHT - 3},
                                     {-HALF, FOOTING}}}),
                            20)
                   .At(0, 0, -8),
               cast);
    site.Draw(Box({17, 0.6f, 1.4f}).At(0, HEIGHT, 1.7f), cast.Shaded(0.85f));
    site.Draw(ExtrudeFront(mouth, 0.2f).At(0, 0, -0.5f), palette::SOOT);
    // All bars rise to the crown at 6.6 m, although the arch is only about 3.9 m high at the outer
    // ones. Their upper ends vanish in the concrete, which reaches forward to z = 2.
    for (const float x : Spread(-4.2f, 4.2f, 14))
        site.Draw(Rod({x, FOOTING, 1.2f}, {x, SPRING + RADIUS, 1.2f}, 0.06f, 4), palette::RUST, Detail::Trim);
    for (const float y : {0.5f, 2.5f, 4.5f})
        site.Draw(Box({2 * RADIUS, 0.16f, 0.1f}).At(0, y, 1.25f), palette::RUST, Detail::Trim);
    // One box closes the whole mouth, so nobody slips between the bars.
    site.Collide({-RADIUS, FOOTING, 0}, {RADIUS, HEIGHT, 1.3f}, Steel(palette::RUST));
    AddSign(site, {"ZONE  LIMIT", {6, 1.1f}, palette::MUSTARD, palette::SOOT}, {0, 8.2f, 2});
}

} // namespace

// These constants are visible elsewhere only because blueprints.h declares them extern; a const at
// namespace scope is otherwise local to its file.
const Blueprint STONE_BRIDGE{"StoneBridge", Footing::Paving, {8.4f, 33}, 4, BuildStoneBridge};
const Blueprint TIMBER_BRIDGE{"TimberBridge", Footing::Paving, {4.6f, 33}, 4, BuildTimberBridge};
const Blueprint JETTY{"Jetty", Footing::Meadow, {3, 14}, 3, BuildJetty};
const Blueprint PORTAL{"Portal", Footing::Meadow, {26, 6}, 8, BuildPortal};

} // namespace kelmar::content::buildings
