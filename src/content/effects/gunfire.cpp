/*
 * Makes the spent cases that guns throw and the particle emitters for muzzle flash and ejection.
 * `AddEffects` registers one mesh for each kind of casing, and `AddCartridgeEject` loads it again
 * through the same `PathOf`, so registration has to come first. Both emitter functions build on an
 * object that the caller owns and hand back the emitter to trigger.
 */
#include "content/effects/effect_layers.h"
#include "content/effects/effects.h"
#include "content/kit/model.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"

namespace kelmar::content {
namespace {

// Shared by the star and the glow so that they go out together, after about three frames at 60 a
// second.
constexpr float FLASH_SECONDS = 0.05f;

// The one place that spells the path, as in "Effects/Meshes/Rifle casing", so that registering and
// loading can't drift apart.
std::string PathOf(Casing casing) {
    return fmt::format("Effects/Meshes/{} casing", EnumName(casing));
}

/// A little larger than life, or nobody would see it. It lies across the way it is thrown.
Mesh CasingMesh(Casing casing) {
    Model model;
    model.Within({.rotation = Euler(0, 0, 90)}, [&] {
        if (casing == Casing::Pistol) {
            model.Add(Cylinder(0.006f, 0.024f, 6), palette::BRASS);
        } else if (casing == Casing::Rifle) {
            // Pairs of radius and height: a body 6.5 mm in radius narrows to a 4 mm neck, 53 mm
            // from end to end.
            model.Add(Lathe({{0.0065f, -0.025f}, {0.006f, 0.014f}, {0.004f, 0.019f}, {0.004f, 0.028f}}, 6),
                      palette::BRASS);
        } else {
            model.Add(Cylinder(0.011f, 0.05f, 6).At(0, -0.015f, 0), palette::SIGNAL_RED);
            // The brass base is 1 mm wider in radius than the red tube, which gives the shell its
            // rim.
            model.Add(Cylinder(0.012f, 0.015f, 6).At(0, -0.03f, 0), palette::BRASS);
        }
    });
    return model.Bake();
}

} // namespace

// The factory holds its casing by value, because it runs long after the loop variable is gone.
void AddEffects(Resources& resources) {
    AddImpacts(resources);
    for (const Casing casing : EnumValues<Casing>())
        resources.Add<Mesh>(PathOf(casing), [casing] { return CasingMesh(casing); });
}

// The glow and the smoke are children that play along with the star on `object` itself, which is
// the emitter returned. The star has no burst of its own, so the caller's `Emit(1)` decides that
// one appears.
ParticleEmitter& AddMuzzleFlash(Object& object, float size) {
    AddLayer(object,
             {.shape = ParticleShape::Puff,
              .glowing = true,
              .burst = 4,
              .capacity = 4,
              .local = true,
              .startArea = {0, 0, 0.13f * size},
              .speed = {0},
              .lifetime = {FLASH_SECONDS},
              .size = {0.13f * size, 0.22f * size},
              .startColor = {1, 0.62f, 0.2f},
              .endColor = {1, 0.35f, 0.05f, 0.5f}},
             FORWARD * 0.17f * size);
    // Not local, unlike the glow and the star: the smoke hangs in the air where it was fired
    // instead of following the barrel.
    AddLayer(object, {.shape = ParticleShape::Puff,
                      .burst = 1,
                      .capacity = 6,
                      .spread = 10,
                      .speed = {1.5f, 2.5f},
                      .lifetime = {0.4f, 0.6f},
                      .size = {0.12f * size},
                      .growth = 4,
                      .spin = 70,
                      .acceleration = {0, 1.2f, 0},
                      .drag = 4,
                      .startColor = {0.8f, 0.8f, 0.8f, 0.22f},
                      .endColor = {0.8f, 0.8f, 0.8f, 0}});
    return object.Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Star,
                                                        .glowing = true,
                                                        .capacity = 1,
                                                        .local = true,
                                                        .speed = {0},
                                                        .lifetime = {FLASH_SECONDS},
                                                        .size = {0.3f * size, 0.42f * size},
                                                        .startColor = {1, 0.88f, 0.55f},
                                                        .endColor = {1, 0.6f, 0.2f, 0.6f}});
}

// With one case for each `Play()` and a life of 0.8 s, 14 places are enough for 17 shots a second.
// The size of 1 keeps the mesh at the dimensions it was modelled with.
ParticleEmitter& AddCartridgeEject(Object& object, Casing casing) {
    return object.Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Mesh,
                                                        .mesh = Load<Mesh>(PathOf(casing)),
                                                        .burst = 1,
                                                        .capacity = 14,
                                                        .spread = 12,
                                                        .speed = {2, 2.8f},
                                                        .lifetime = {0.8f},
                                                        .size = {1},
                                                        .spin = 1100,
                                                        .acceleration = FALLING,
                                                        .endColor = {}});
}

} // namespace kelmar::content
