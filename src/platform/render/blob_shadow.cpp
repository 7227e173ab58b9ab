#include "platform/render/blob_shadow.h"

#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"
#include "platform/render/stock_pictures.h"
#include "platform/render/terrain/terrain.h"

namespace kelmar {
namespace {

constexpr float VISIBLE_RANGE = 70;
/// Metres above the ground at which the shadow has faded away.
constexpr float FADE_HEIGHT = 2.5f;
/// Feet that are this near the terrain stand on it, and there is no need to look for a floor.
constexpr float ON_TERRAIN = 0.05f;
/// The search for a floor starts this far above the feet, which may have sunk into it.
constexpr float ANKLE_HEIGHT = 0.3f;
constexpr float LIFT = 0.03f;

} // namespace

void BlobShadow::Submit(RenderQueue& queue) {
    const Vec3 feet = GetObject().Position();
    const float distance = queue.view.DetailDistance(feet);
    if (distance > VISIBLE_RANGE || !queue.view.Sees(feet, radius + FADE_HEIGHT)) return;

    const Renderer& renderer = queue.renderer;
    std::optional<Ray> ground = Ray{feet, UP};
    if (renderer.terrain && std::abs(renderer.terrain->HeightAt(feet) - feet.y) < ON_TERRAIN)
        ground = Ray{{feet.x, renderer.terrain->HeightAt(feet), feet.z}, renderer.terrain->NormalAt(feet)};
    else if (renderer.findGround)
        ground = renderer.findGround(feet + UP * ANKLE_HEIGHT, ANKLE_HEIGHT + FADE_HEIGHT);
    if (!ground) return;

    const float strength = darkness * InverseLerp(FADE_HEIGHT, 0, feet.y - ground->origin.y) *
                           InverseLerp(VISIBLE_RANGE, VISIBLE_RANGE * 0.7f, distance);
    const Color32 shade = Color{0.02f, 0.03f, 0.05f, strength};
    const Quat slope = FromToRotation(UP, ground->direction);
    queue.BeginSprites({.picture = &StockPictures::SoftSpot(), .decal = true}, INFINITE);
    queue.AddQuad(ground->At(LIFT), slope * RIGHT * radius, slope * FORWARD * radius, shade, shade);
}

} // namespace kelmar
