#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace kelmar {

class ParticleEmitter;

/// Shows impacts and explosions with a fixed stock of effects, the oldest of each name first.
class ParticleEffects {
public:
    /// `normal` need not be of unit length. The local player's own effects are passed on to the other peers. A tag
    /// without a pool shows nothing and passes nothing on.
    void SetParticles(Vec3 point, Vec3 normal, std::string_view tag, bool isMine);

    static Vec3 ScaleParticleDecal(Vec3 decalScale, Vec3 hitObjectScale) { return decalScale / hitObjectScale; }

    std::map<std::string, std::deque<Ref<ParticleEmitter>>, std::less<>> poolDictionary;

private:
    /// The oldest that still exists, which thereby becomes the newest.
    Ref<ParticleEmitter> Take(std::string_view tag);
};

} // namespace kelmar
