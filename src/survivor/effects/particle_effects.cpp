/*
 * Places a pooled particle effect at an impact, starts it and, for the local player's own effects
 * in multiplayer, sends it on through the avatar's `PlayerSync`. Each tag has a queue that is used
 * in rotation, so nothing is created here.
 */
#include "survivor/effects/particle_effects.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/render/particles/particle_emitter.h"
#include "survivor/avatar/player_sync.h"
#include "zone/game/authority.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

/// The others emit a single particle.
constexpr std::array<std::string_view, 7> RESTARTED{
    Tags::BLOOD, Tags::METAL, Tags::WOOD, Tags::PAPER, Tags::PLASTIC, Tags::SMALL_EXPLOSION, Tags::MINE_EXPLOSION};

constexpr int DECAL_ANGLES = 10;
constexpr int DECAL_ANGLE_STEP = 40;

void TurnDecal(const Object& effect) {
    // Turns the decal in steps of 40 degrees, so that a drawn 3 gives 120 and repeated hits look
    // different.
    const auto angle = static_cast<float>(Random::Range(0, DECAL_ANGLES) * DECAL_ANGLE_STEP);
    if (const Ref<Object> decal = effect.Child(0)) decal->SetLocalRotation(Euler(0, 180, angle));
}

void ShowToOtherPeers(Vec3 point, Vec3 normal, std::string_view tag) {
    const Ref<Object> avatar = FindLocalAvatar();
    // Without an avatar or its `PlayerSync` only the sending is skipped; the effect already shows
    // on this device.
    if (const Ref<PlayerSync> sync = avatar ? avatar->Get<PlayerSync>() : Ref<PlayerSync>())
        sync->ShowParticleEffect(point, normal, std::string(tag));
    else
        Log::Info("Nuestro PlayerAvatar no existe");
}

} // namespace

void ParticleEffects::SetParticles(Vec3 point, Vec3 normal, std::string_view tag, bool isMine) {
    const Ref<ParticleEmitter> particle = Take(tag);
    if (!particle) return;
    // A restarted effect plays as a whole, while the others add one particle to those still
    // visible.
    if (std::ranges::find(RESTARTED, tag) != RESTARTED.end())
        particle->Play();
    else
        particle->Emit(1);

    Object& effect = particle->GetObject();
    effect.SetPositionAndRotation(point, FromToRotation(FORWARD, normal));
    if (tag == Tags::CONCRETE) TurnDecal(effect);
    if (isMine && GlobalSettings::isMultiplayer) ShowToOtherPeers(point, normal, tag);
}

Ref<ParticleEmitter> ParticleEffects::Take(std::string_view tag) {
    const auto pool = poolDictionary.find(tag);
    if (pool == poolDictionary.end()) return {};
    auto& queue = pool->second;
    // References to destroyed effects are dropped for good on the way. With A, B, C queued and A
    // destroyed, B is returned and the queue becomes C, B. An effect may still be playing when its
    // turn comes again.
    while (!queue.empty()) {
        const Ref<ParticleEmitter> oldest = queue.front();
        queue.pop_front();
        if (!oldest) continue;
        queue.push_back(oldest);
        return oldest;
    }
    return {};
}

} // namespace kelmar
