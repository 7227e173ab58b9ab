/*
 * Draws a top-down picture of the shelter and registers it as a minimap picture. The ground is
 * coloured point by point through `InCamp`, while trees, fence and buildings take the opposite way
 * through `OnSheet`. Paint goes on in layers, so the order in `DrawMap` decides what covers what:
 * crowns lie over the ground, and the fence and the roofs lie over the crowns.
 */
#include "content/maps/shelter_layout.h"
#include "content/nature/trees.h"
#include "content/screens/hud/hud.h"
#include "content/ui/figure.h"
#include "platform/core/door.h"

namespace kelmar::content {
namespace {

using namespace camp;

constexpr int PIXELS = 512;
// The shelter's width fills 100 units of the sheet, and the same scale serves its depth.
constexpr float UNITS_PER_METRE = 100 / SHELTER_SIZE.x;
constexpr Color CLEARING = Color::Hex(0x76844f), WOODS = Color::Hex(0x4a5d3c), CROWN = Color::Hex(0x3a5137);
constexpr Color TRACK = Color::Hex(0xb09c74), ROOF = Color::Hex(0xd2c8ae), INK = Color::Hex(0x2b2a26);

Vec2 OnSheet(Vec2 point) {
    // The second axis is flipped here and flipped back in `InCamp`; the two must stay exact
    // inverses, or ground and buildings drift apart.
    return flat::MIDDLE + Vec2{point.x, -point.y} * UNITS_PER_METRE;
}

Vec2 InCamp(Vec2 onSheet) {
    return Vec2{1, -1} * (onSheet - flat::MIDDLE) / UNITS_PER_METRE;
}

flat::Figure Footprint(const Site& site) {
    // The distance is scaled as well, because `Grown` and `Edge` are given in units of the sheet.
    return flat::Figure([site](Vec2 onSheet) { return site.DistanceTo(InCamp(onSheet)) * UNITS_PER_METRE; });
}

Picture DrawMap() {
    flat::Sheet sheet(PIXELS);
    sheet.Paint(flat::Slab({-1, -1}, {101, 101}), [](Vec2 onSheet) {
        const Vec2 point = InCamp(onSheet);
        return Lerp(Lerp(CLEARING, WOODS, BeyondFence(point) / 5), TRACK, Smooth(Wear(point) * 1.6f - 0.3f));
    });
    for (const TerrainTree& tree : Load<TerrainData>(TERRAIN)->trees) {
        const Vec2 at = OnSheet(tree.position - TERRAIN_REACH);
        // Kinds numbered from `Bush` upwards are left out, so this leans on the order of `Tree`.
        // The margin of 3 units keeps crowns whose centre lies just off the sheet but whose rim
        // reaches onto it.
        if (tree.kind < static_cast<int>(Tree::Bush) && Rect{{-3, -3}, {103, 103}}.Contains(at))
            sheet.Paint(flat::Disc(at, 2.3f * tree.scale), CROWN.WithAlpha(0.75f));
    }

    std::vector<Vec2> fence;
    for (const Vec2& corner : FENCE) fence.push_back(OnSheet(corner));
    fence.push_back(OnSheet(FENCE_END));
    sheet.Paint(flat::Stroke(fence, 0.6f), INK);
    for (const Site& site : {HUT, WORKSHOP, TOWER, TENT, MESSAGE_BOARD, STATISTICS_BOARD, GATE})
        sheet.Paint(Footprint(site).Grown(0.35f), INK).Paint(Footprint(site), ROOF);
    sheet.Paint(Footprint(RANGE).Edge(0.25f), INK.WithAlpha(0.5f));
    sheet.Paint(flat::Disc(OnSheet(FIRE.at), 1), Color::Hex(0xd9772e));
    return sheet.Finished();
}

} // namespace

void AddShelterMap(Resources& resources) {
    resources.Add<TerrainData>(TERRAIN, MakeTerrain);
    AddMinimapPicture(resources, "Scene_Shelter", ui::MakeSprite(DrawMap));
}

} // namespace kelmar::content
