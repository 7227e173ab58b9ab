/*
 * Builds three tall structures that can be seen from afar: a windmill, a water tower and a radio
 * mast. Each is stacked from the ground up, and the upper parts take their height from the part
 * below or from a shared constant. Props and loot go round the foot.
 */
#include "content/buildings/blueprints.h"
#include "content/buildings/fittings.h"
#include "content/buildings/roofs.h"
#include "content/buildings/rooms.h"
#include "content/buildings/stairs.h"

namespace kelmar::content::buildings {
namespace {

/// Upwards from the hub.
void AddSail(Site& site, bool hasCloth) {
    constexpr float LENGTH = 9, WIDTH = 1.9f, BARE = 1.8f;
    site.Draw(BoxBetween({-0.12f, 0, -0.1f}, {0.12f, LENGTH, 0.14f}), palette::DARK_WOOD);
    site.Draw(BoxBetween({WIDTH - 0.05f, BARE, 0}, {WIDTH + 0.05f, LENGTH, 0.08f}), palette::WEATHERED_WOOD);
    for (const float y : Spread(BARE, LENGTH, 8))
        site.Draw(Patch({{-0.4f, y - 0.06f}, {WIDTH, y + 0.06f}}, 0.05f).TwoSided(), palette::WEATHERED_WOOD);
    // Without hasCloth a sail still keeps a torn piece near the hub. The cloth's end is ragged
    // either way: a whole one reaches 9 m at the spar but 7.8 m at the outer edge, a torn one 4.5
    // m and 3.3 m.
    const float torn = hasCloth ? LENGTH : 4.5f;
    site.Draw(
        Polygon({{0.1f, BARE, 0}, {WIDTH, BARE, 0}, {WIDTH, torn - 1.2f, 0}, {1, torn - 0.8f, 0}, {0.1f, torn, 0}})
            .TwoSided(),
        palette::CANVAS.Shaded(1.15f));
}

void BuildWindmill(Site& site) {
    const Look look{.wall = {Pattern::Stone, palette::PLASTER.Shaded(0.9f)},
                    .inside = {Pattern::Stone, palette::PLASTER},
                    .trim = palette::WEATHERED_WOOD,
                    .door = DoorKind::Planks};
    const Storey base{Centered(site.size), ".D.", ".w.", ".w.", ".w.", FLOOR, 3.3f};
    AddStorey(site, look, base);
    Furnish(site, base, base.plan, Purpose::Lodge);
    const float top = base.Top();
    // Four sides make a square skirt whose radius runs to the corners. At 5.7 its half width is
    // about 4.03, so it overhangs the walls, at 3.5, by half a metre.
    site.Solid(Lathe({{5.7f, 0}, {5.7f, 0.15f}, {3.3f, 1.1f}}, 4).At(0, top, 0), {Pattern::Tiles, palette::SLATE});
    AddBandedShaft(site, {3.5f, top}, {2.2f, 14}, 4, {{Pattern::Boards, palette::WEATHERED_WOOD}}, 8);
    // Starts at radius 2.6 over a shaft that ends at 2.2, so the cap covers the open top.
    site.Draw(Lathe({{2.6f, 0}, {2.4f, 1.2f}, {1.5f, 2.4f}, {0, 3.1f}}, 8).At(0, 14, 0),
              {Pattern::Tiles, palette::ROOF_TILE});
    site.Draw(Rod({0, 14.2f, 0}, {0, 14.6f, 3.6f}, 0.32f), palette::DARK_WOOD);
    for (const float turn : {24.0f, 114.0f, 204.0f, 294.0f})
        site.Within({{0, 14.6f, 3.3f}, Euler(-6, 0, turn)}, [&] { AddSail(site, turn != 114); });
    site.Scatter({{5, -4}, {9, 5}}, {Prop::HayBale, Prop::WoodPile, Prop::Pallet});
    site.PutLoot(Prop::Pickup, {-7.5f, 5}, 150);
}

void BuildWaterTower(Site& site) {
    constexpr float LEGS = 16, RADIUS = 3.4f;
    const Finish paint = Steel(Lerp(palette::FADED_BLUE, palette::LINEN, 0.45f));
    AddLattice(site, {site.size.x, 4.2f, LEGS, 4, 0.3f}, Steel(palette::IRON));
    site.Solid(Cylinder(0.35f, LEGS, 6), Steel(palette::RUST));
    // The bowl hangs 1.6 m below the top of the legs, so it swallows the upper end of the central
    // pipe, which runs on to the full 16 m.
    site.Draw(Lathe({{0.5f, -1.6f}, {RADIUS, 0.2f}, {RADIUS, 2.4f}, {RADIUS, 4.6f}}, 14).At(0, LEGS, 0), paint);
    site.Draw(Cone(RADIUS + 0.4f, 2, 14).At(0, LEGS + 4.6f, 0), Steel(palette::FADED_RED));
    site.Draw(Cylinder(RADIUS + 0.7f, 0.12f, 14).At(0, LEGS + 0.2f, 0), palette::GUNMETAL);
    site.Draw(Torus(RADIUS + 0.7f, 0.05f, 14, 3).At(0, LEGS + 1.3f, 0), palette::GUNMETAL);
    // At z = 0.45 the ladder stands 0.1 m clear of the pipe, whose radius is 0.35.
    AddLadder(site, {0, 0, 0.45f}, LEGS - 1, palette::GUNMETAL);
    site.PutLoot(Prop::ToolChest, {1.8f, -1}, 90);
}

void BuildRadioMast(Site& site) {
    constexpr float SECTION = 9;
    const std::vector<float> widths = Spread(4.4f, 0.7f, 4);
    // Each section's top width is the next one's bottom width, so the legs meet: 4.4, 3.475, 2.55,
    // 1.625, 0.7. The four sections reach 36 m, where the rod begins.
    for (size_t i = 1; i < widths.size(); ++i)
        site.Within({-5, SECTION * static_cast<float>(i - 1), 0}, 0, [&] {
            AddLattice(site, {widths[i - 1], widths[i], SECTION, 3, 0.24f},
                       Steel(i % 2 == 0 ? palette::FADED_RED : palette::LINEN));
        });
    site.Draw(Rod({-5, 4 * SECTION, 0}, {-5, 4 * SECTION + 5, 0}, 0.09f, 4), palette::STEEL);
    site.Draw(Ellipsoid(Vec3{0.35f}, 6, 4).At(-5, 4 * SECTION + 5, 0), {Pattern::Glow, palette::SIGNAL_RED});
    // The order of moves matters. The dish is tipped to face sideways and pushed 1 m out, and only
    // then turned, so that it swings round the mast's axis before moving to x = -5. The headings
    // also set the heights, 24 and 27.25.
    for (const float heading : {0.0f, 130.0f})
        site.Draw(Lathe({{0, 0}, {0.8f, 0.15f}, {1.2f, 0.55f}}, 10)
                      .Turned(90, 0, 0)
                      .At(0, 24 + heading / 40, 1)
                      .Turned(0, heading, 0)
                      .At(-5, 0, 0),
                  palette::LINEN);

    const Look look{.wall = {Pattern::Slabs, palette::CONCRETE},
                    .floor = {Pattern::Slabs, palette::CONCRETE},
                    .trim = palette::IRON,
                    .door = DoorKind::Steel};
    // Centred on x = 4, the hut spans 1 to 7 and keeps clear of the mast's foot.
    const Storey hut{Centered({6, 5}, {4, 0}), "Dw", ".", "v", "w"};
    AddStorey(site, look, hut);
    AddFlatRoof(site, look, hut);
    Furnish(site, hut, hut.plan, Purpose::Armoury);
    // The run starts at x = 0 and ends at x = 5 on the same side, which leaves a gateway 5 m wide.
    site.Enclose(Fence::ChainLink, {{0, 7}, {-10, 7}, {-10, -6}, {10, -6}, {10, 7}, {5, 7}});
    site.Put(Prop::Generator, {3, -4.2f});
    site.PutLoot(Prop::Jeep, {7, 12}, 70);
}

} // namespace

const Blueprint WINDMILL{"Windmill", Footing::Building, {7, 7}, 14, BuildWindmill};
const Blueprint WATER_TOWER{"WaterTower", Footing::Tower, {7, 7}, 5, BuildWaterTower};
// The mast's builder never reads site.size, so a new size here moves none of its parts.
const Blueprint RADIO_MAST{"RadioMast", Footing::Building, {16, 8}, 12, BuildRadioMast};

} // namespace kelmar::content::buildings
