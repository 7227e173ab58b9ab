/*
 * Plays the clip when a collision is fast enough, with a volume that depends on the distance to
 * the local player.
 */
#include "survivor/throwables/impact_effect.h"

#include "common/audio/audio_manager.h"
#include "zone/game/authority.h"

namespace kelmar {
namespace {

/// Metres a second.
constexpr float SILENT_SPEED = 2;
constexpr float AUDIBLE_METRES = 10;

} // namespace

void ImpactEffect::OnCollisionEnter(const Collision& collision) {
    // Slow contacts, such as gentle rolling, stay silent, as does exactly 2.
    if (collision.relativeSpeed <= SILENT_SPEED) return;
    const float distance = DistanceToLocalPlayer(GetObject().Position());
    AudioManager::instance->PlaySFX(clipName, AudioManager::GetVolumeFromDistance(distance, AUDIBLE_METRES, 1));
}

} // namespace kelmar
