/*
 * Draws the sky as a dome of unit directions around the eye, then the sun on it, and later the
 * lens flare over the finished view. Dome and sun go to the far depth, while the flare's spots
 * ignore depth. An occlusion query on an invisible square at the sun tells whether it is seen, and
 * `flareStrength` follows the answer from call to call. `sprites` is one scratch list for sun,
 * probe and flare, so each clears it before filling it.
 */
#include "platform/render/gl/sky_pass.h"

#include "platform/render/gl/shaders.h"
#include "platform/render/stock_pictures.h"

namespace kelmar::gl {
namespace {

constexpr uint32_t DOME_SIDES = 48;
constexpr uint32_t DOME_RINGS = 18;
/// Repeats of the cloud picture a second.
constexpr glm::dvec2 WIND{0.0011, 0.0004};
/// The grey of the cloud picture above which there is cloud, under a clear and under an overcast sky.
constexpr float CLEAR_THRESHOLD = 0.9f;
constexpr float OVERCAST_THRESHOLD = 0.1f;
constexpr float CLOUD_SHARPNESS = 9;
constexpr float SUN_RADIUS = 0.028f;
constexpr float HALO_RADIUS = 0.11f;
constexpr float FLARE_FADE_SECONDS = 0.15f;

/// Unit directions: one ring at the nadir, and the others from the horizon up, closest where the colours change most.
Mesh MakeDome() {
    Mesh dome;
    for (uint32_t ring = 0; ring <= DOME_RINGS; ++ring) {
        // Ring 0 is the nadir at -1, ring 1 the horizon at 0 and ring 18 the zenith at 1. Ring 2
        // lies about 1 degree above the horizon, but ring 17 some 8 degrees below the zenith.
        const float rise = ring == 0 ? -1 : std::pow(static_cast<float>(ring - 1) / (DOME_RINGS - 1), 1.6f);
        for (uint32_t side = 0; side < DOME_SIDES; ++side) {
            dome.vertices.push_back({Euler(-90 * rise, 360.0f * static_cast<float>(side) / DOME_SIDES, 0) * FORWARD});
            if (ring == DOME_RINGS) continue;
            const uint32_t here = ring * DOME_SIDES + side;
            const uint32_t next = ring * DOME_SIDES + (side + 1) % DOME_SIDES;
            dome.indices.insert(dome.indices.end(),
                                {here, here + DOME_SIDES, next + DOME_SIDES, here, next + DOME_SIDES, next});
        }
    }
    return dome;
}

/// In perspective even for an orthographic camera, and with clip planes that suit unit directions.
Mat4 DirectionToClip(const Viewpoint& view) {
    const CameraSettings lens{.fieldOfView = view.camera.fieldOfView, .nearClip = 0.05f, .farClip = 2};
    // Only the view's rotation is undone, not its position, so the sky stays centred on the eye
    // wherever the camera goes.
    return lens.Projection(view.Aspect()) * glm::mat4_cast(Inverse(view.rotation));
}

Rect Square(Vec2 center, float halfSide) {
    return {center - halfSide, center + halfSide};
}

/// It sinks into the haze at the horizon.
float SunClarity(const Lighting& lighting) {
    return lighting.sky.sunColor.a * InverseLerp(-0.02f, 0.06f, lighting.towardsSun.y);
}

} // namespace

SkyPass::SkyPass(Device& shared, FlatPass& flatPass)
    : device(shared),
      flat(flatPass),
      program(std::string(VERTEX_PRELUDE) + SKY_SHADER.vertex, SKY_SHADER.fragment),
      dome(MakeAsset(MakeDome())) {}

void SkyPass::DrawSky(const Viewpoint& view, const Lighting& lighting, double seconds) {
    const Sky& sky = lighting.sky;
    program.Use();
    program.Set("directionToClip", DirectionToClip(view));
    program.Set("horizon", Rgb(lighting.atmosphere.fogColor));
    program.Set("zenith", Rgb(sky.zenith));
    program.Set("towardsSun", lighting.towardsSun);
    program.Set("sunGlow", Rgb(sky.sunColor) * sky.sunColor.a);
    program.Set("cloudColor", Rgb(sky.cloudColor));
    // Whole repeats of the picture look alike, so only the fraction is kept, and it is taken in
    // doubles: as a float, a large `seconds` would make the clouds move in jerks.
    program.Set("cloudDrift", Vec4(Vec2(glm::fract(WIND * seconds)), 0, 0));
    program.Set("cloudEdge", Vec4(Lerp(CLEAR_THRESHOLD, OVERCAST_THRESHOLD, sky.cloudCover), CLOUD_SHARPNESS, 0, 0));
    device.assets.BindPicture(StockPictures::Clouds(), AssetCache::Sampling::Repeating);
    device.assets.BindMesh(dome, false);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Squeezes every depth to the farthest value, whatever the dome's own distance. Unless the
    // range is put back afterwards, later draws would land there too.
    glDepthRangef(1, 1);
    device.DrawIndexed(0, static_cast<uint32_t>(dome->indices.size()));
    glDepthRangef(0, 1);

    const float clarity = SunClarity(lighting);
    if (clarity <= 0) return;
    sprites.Clear();
    sprites.SetPicture(StockPictures::SoftSpot());
    sprites.AddRect(Square({}, HALO_RADIUS), sky.sunColor.WithAlpha(clarity * 0.22f));
    sprites.SetPicture(StockPictures::Disc());
    sprites.AddRect(Square({}, SUN_RADIUS), sky.sunColor.WithAlpha(clarity));
    DrawAtSun(view, lighting);
}

void SkyPass::DrawFlare(const Viewpoint& view, const Lighting& lighting, float deltaTime, bool exact) {
    ProbeSun(view, lighting, exact);
    // At 0.03 seconds a frame the strength moves by 0.2, so a full fade takes five frames; with
    // `exact`, a step of 1 completes it at once.
    flareStrength = MoveTowards(flareStrength, sunSeen ? 1.0f : 0.0f, exact ? 1 : deltaTime / FLARE_FADE_SECONDS);
    const Vec4 sun = DirectionToClip(view) * Vec4(lighting.towardsSun, 1);
    const float strength = flareStrength * SunClarity(lighting);
    // With w at or below 0 the sun is not in front of the camera, and the division below would
    // mirror it into view. The probe and the fade have already run, so they keep up even then.
    if (strength <= 0 || sun.w <= 0) return;

    const Vec2 size = view.size.ToVec2();
    sprites.Clear();
    sprites.SetPicture(StockPictures::SoftSpot());
    for (const Flare::Spot& spot : lighting.flare->spots) {
        // From clip space to pixels. With the sun at x = 0.5 in a view 800 wide, position 0 gives
        // 600, position 1 the middle at 400, and position 2 gives 200.
        const Vec2 center = (Vec2(sun) / sun.w * (1 - spot.position) + 1.0f) * size * 0.5f;
        sprites.AddRect(Square(center, spot.size * size.y / 2), spot.color.WithAlpha(spot.color.a * strength));
    }
    glDisable(GL_DEPTH_TEST);
    flat.Draw(sprites, FlatPass::PixelsToClip(view.size), Blend::Additive);
}

void SkyPass::DrawAtSun(const Viewpoint& view, const Lighting& lighting) {
    const Placement facingUs{lighting.towardsSun, FromToRotation(FORWARD, lighting.towardsSun)};
    glDepthRangef(1, 1);
    flat.Draw(sprites, DirectionToClip(view) * facingUs.Matrix(), Blend::Additive);
    glDepthRangef(0, 1);
}

void SkyPass::ProbeSun(const Viewpoint& view, const Lighting& lighting, bool exact) {
    const auto ask = [this](GLenum what) {
        GLuint answer = GL_FALSE;
        glGetQueryObjectuiv(sunProbe, what, &answer);
        return answer != GL_FALSE;
    };
    if (probeUnderWay && !exact) {
        // While the answer is pending, the old `sunSeen` stands and no new query begins, since
        // beginning one on the same object would discard the result being waited for.
        if (!ask(GL_QUERY_RESULT_AVAILABLE)) return;
        sunSeen = ask(GL_QUERY_RESULT);
    }
    sprites.Clear();
    // Colourless and added, the square leaves the picture as it was, yet its samples still count.
    // Half the sun's radius keeps a sun with only its rim showing from counting as seen.
    sprites.AddRect(Square({}, SUN_RADIUS / 2), Color{0, 0, 0, 0});
    glBeginQuery(GL_ANY_SAMPLES_PASSED, sunProbe);
    DrawAtSun(view, lighting);
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    probeUnderWay = true;
    if (exact) sunSeen = ask(GL_QUERY_RESULT);
}

} // namespace kelmar::gl
