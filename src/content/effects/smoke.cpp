/*
 * Builds the effects that run on their own: coloured signal smoke, chimney smoke, fire and the
 * haze of the radioactive cloud. The first three share one pattern, a child object turned to face
 * upwards with a steady emitter for each layer. The cloud has no particles here; it is one large
 * translucent mesh whose vertices carry the density. All four return the new object, which the
 * parent owns.
 */
#include "content/effects/effect_layers.h"
#include "content/effects/effects.h"
#include "content/kit/model.h"
#include "platform/render/mesh_renderer.h"

namespace kelmar::content {
namespace {

using enum ParticleShape;

/// Its emitters point up.
Object& AddRising(Object& parent, std::string name, Vec3 position) {
    // Forward becomes up, so a start area in x and y lies flat on the ground. `FORWARD` serves as
    // the second direction because `UP` is already taken by the first.
    return parent.AddChild(std::move(name), {position, LookRotation(UP, FORWARD)});
}

// Takes a copy of the settings, and sets the flag that makes a layer start with its object without
// a call to play it.
void AddSteady(Object& effect, ParticleSettings settings) {
    settings.playsWhenEnabled = true;
    AddLayer(effect, settings);
}

// The capacity follows from rate and life: 2.6 a second for at most 6 s is 15.6 puffs, within 16.
// Raise one and the other has to follow. `size` changes only the puffs' width, not how fast they
// rise.
ParticleSettings WoodSmoke(float size) {
    return {.shape = Puff,
            .rate = 2.6f,
            .capacity = 16,
            .spread = 8,
            .speed = {0.8f, 1.1f},
            .lifetime = {4.5f, 6},
            .size = {0.55f * size, 0.75f * size},
            .growth = 4,
            .spin = 22,
            .acceleration = BREEZE,
            .startColor = {0.6f, 0.6f, 0.62f, 0.42f},
            .endColor = {0.85f, 0.85f, 0.87f, 0},
            .fadeIn = 0.15f};
}

/// A lumpy dome of haze that is thickest a little above the ground and thins out to nothing at its top.
Asset<kelmar::Mesh> HazeBank(float radius, float height, float density, uint32_t seed) {
    constexpr Color HAZE = Lerp(palette::TOXIC, palette::MUSTARD, 0.45f);
    // Pairs of radius and height. The skirt goes down to -60, so the haze still meets the ground
    // where the land dips below the centre.
    const Shape dome = Lathe({{radius, -60},
                              {radius, 0},
                              {radius * 0.96f, height * 0.3f},
                              {radius * 0.85f, height * 0.65f},
                              {radius * 0.6f, height},
                              {0, height * 1.1f}},
                             28);
    kelmar::Mesh mesh = Model().Add(dome.Roughened(height * 0.09f, seed).Smoothed(180), {HAZE, 0.12f}).Bake();
    for (Vertex& vertex : mesh.vertices) {
        // Dividing by 90 makes patches tens of metres wide, so the haze doesn't look like an even
        // shell.
        const float patch = 0.8f + 0.4f * Noise(Vec2{vertex.position.x, vertex.position.z} / 90.0f, seed);
        // Full density at height 0 and none at `height`. With a density of 0.4, a patch of 1 and a
        // height of 150, a vertex at 75 gets an alpha of 0.2.
        vertex.color = Color(vertex.color).WithAlpha(density * patch * InverseLerp(height, 0, vertex.position.y));
    }
    return MakeAsset(std::move(mesh));
}

} // namespace

Object& AddSignalSmoke(Object& parent, Vec3 position, Color color, float height) {
    constexpr float SECONDS = 5;
    Object& smoke = AddRising(parent, "SignalSmoke", position);
    // Puffs have about 5 s to reach the top, so a height of 10 gives a speed of 2. They leave at
    // 1.7 to 2.2 and live 4 to 5 s, which ends them between 6.8 and 11 up. At 5 a second, 25 are
    // alive at most, within the capacity of 26.
    const float speed = height / SECONDS;
    AddSteady(smoke, {.shape = Puff,
                      .rate = 5,
                      .capacity = 26,
                      .spread = 6,
                      .speed = {speed * 0.85f, speed * 1.1f},
                      .lifetime = {SECONDS * 0.8f, SECONDS},
                      .size = {height * 0.075f, height * 0.1f},
                      .growth = 6.5f,
                      .spin = 30,
                      .acceleration = BREEZE,
                      .startColor = color.WithAlpha(0.6f),
                      .endColor = Lerp(color, Color{}, 0.35f).WithAlpha(0),
                      .fadeIn = 0.03f});
    // A small flickering glow at the foot, where the smoke comes out.
    AddSteady(smoke, {.glowing = true,
                      .rate = 12,
                      .capacity = 4,
                      .speed = {0.3f},
                      .lifetime = {0.25f},
                      .size = {0.35f, 0.6f},
                      .startColor = Lerp(color, Color{}, 0.4f),
                      .endColor = color.WithAlpha(0)});
    return smoke;
}

Object& AddChimneySmoke(Object& parent, Vec3 position) {
    Object& smoke = AddRising(parent, "Smoke", position);
    AddSteady(smoke, WoodSmoke(0.8f));
    return smoke;
}

// Smoke, flame bodies, glowing tongues and sparks, one layer each. The bursts on the two flame
// layers make the fire stand at once when it is switched on.
Object& AddFire(Object& parent, Vec3 position, float size) {
    Object& fire = AddRising(parent, "Fire", position);
    AddSteady(fire, WoodSmoke(size));
    // Added light alone turns white against a bright day, so the flames have a solid body too.
    AddSteady(fire, {.shape = Puff,
                     .burst = 4,
                     .rate = 22,
                     .capacity = 16,
                     .startArea = Vec3{0.2f, 0.2f, 0} * size,
                     .spread = 6,
                     .speed = {0.7f * size, 1.4f * size},
                     .lifetime = {0.5f, 0.75f},
                     .size = {0.5f * size, 0.7f * size},
                     .growth = 0.25f,
                     .spin = 90,
                     .startColor = {1, 0.4f, 0.05f, 0.9f},
                     .endColor = {0.8f, 0.12f, 0, 0.5f}});
    AddSteady(fire, {.shape = Streak,
                     .glowing = true,
                     .burst = 4,
                     .rate = 34,
                     .capacity = 24,
                     .startArea = Vec3{0.22f, 0.22f, 0} * size,
                     .spread = 7,
                     .speed = {0.9f * size, 1.6f * size},
                     .lifetime = {0.4f, 0.7f},
                     .size = {0.3f * size, 0.45f * size},
                     .growth = 0.15f,
                     .streakSeconds = 0.22f,
                     .startColor = {1, 0.66f, 0.16f, 0.75f},
                     .endColor = {1, 0.3f, 0, 0.4f}});
    // Sparks ignore `size`, so they look alike over a camp fire and a blaze, and they drift on
    // four times the breeze.
    AddSteady(fire, {.shape = Streak,
                     .glowing = true,
                     .rate = 7,
                     .capacity = 14,
                     .spread = 20,
                     .speed = {1.2f, 2.4f},
                     .lifetime = {0.8f, 1.8f},
                     .size = {0.035f},
                     .acceleration = BREEZE * 4.0f,
                     .startColor = {1, 0.8f, 0.3f},
                     .endColor = {1, 0.3f, 0, 0.3f}});
    return fire;
}

// The mesh is baked anew on each call, with a fixed seed that gives the same shape every time. The
// material is two-sided because the haze is seen from inside as well, and leaves out fog, which
// would tint so distant a surface.
Object& AddRadiationCloud(Object& parent) {
    Object& cloud = parent.AddChild("Cloud");
    const auto haze =
        MakeAsset(Material{.shader = Shader::Glowing, .blend = Blend::Alpha, .fog = false, .twoSided = true});
    cloud.Add<MeshRenderer>(HazeBank(500, 150, 0.4f, 1), haze);
    return cloud;
}

} // namespace kelmar::content
