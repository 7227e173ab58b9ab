#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "survivor/effects/particle_effects.h"

namespace kelmar {

struct Template;

struct Pool {
    /// A surface or an explosion: see `Tags`.
    std::string tag;
    /// Has a `ParticleEmitter` on its root.
    Asset<Template> particle;
    int size = 0;
};

/// A scene's impact effects: `GameManager::instance->Pool->ParticleEffects.SetParticles(...)`.
class ObjectsPool final : public Component {
public:
    void OnFirstFrame() override { InitPool(); }

    std::vector<Pool> pools;
    /// Shows nothing before the first frame.
    kelmar::ParticleEffects ParticleEffects;

private:
    void InitPool();
};

} // namespace kelmar
