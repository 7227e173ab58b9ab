#pragma once

#include "platform/render/particles/particle_emitter.h"

// What the effects are put together from.

namespace kelmar::content {

inline constexpr Vec3 FALLING{0, -9.8f, 0};
/// The breeze that all smoke leans in.
inline constexpr Vec3 BREEZE{0.14f, 0, 0.05f};

/// A further emitter, which plays along with the one on `effect`.
inline ParticleEmitter& AddLayer(Object& effect, const ParticleSettings& settings, Vec3 offset = {}) {
    return effect.AddChild("Layer", {offset}).Add<ParticleEmitter>(settings);
}

/// Registers the impacts and the explosions.
void AddImpacts(Resources& resources);

} // namespace kelmar::content
