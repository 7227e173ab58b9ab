#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "platform/physics/physics.h"
#include "survivor/avatar/my_player.h"
#include "zone/game/authority.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_controller.h"

// What an infected sees of the local player, and what that player hears of it.

namespace kelmar {
namespace {

/// From an avatar's origin.
constexpr Vec3 TO_FEET{0, -0.92f, 0};
/// Nearer than this, it senses a player behind its back.
constexpr float SENSING_DISTANCE = 2;
/// How far a line of sight skips ahead on meeting one of its own limbs.
constexpr float PAST_OWN_LIMB = 0.05f;
/// The line of sight passes a metre over the player's feet, inside him, as far off as his feet are; whatever it would
/// meet farther on lies behind him.
constexpr float PAST_PLAYER = 2;

constexpr float IDLE_VOLUME = 0.3f;
constexpr float MIN_CHASE_PAUSE = 1;
constexpr float MAX_CHASE_PAUSE = 3;

} // namespace

bool EnemyController::Watch() {
    if (!MyPlayer::trans) return false;
    const Vec3 toPlayer = MyPlayer::trans->Position() + TO_FEET - GetObject().Position();
    playerDistance = Length(toPlayer);
    PlayIdleVoice();

    if (MyPlayer::isDead) return false;
    if (!SeesLocalPlayer(toPlayer)) return tookDamage;
    TargetLocalPlayer();
    return true;
}

bool EnemyController::SeesLocalPlayer(Vec3 toPlayer) const {
    if (playerDistance > static_cast<float>(enemy->viewDistance)) return false;
    const Object& body = GetObject();
    if (Angle(body.Forward(), toPlayer) >= static_cast<float>(enemy->fov)) return playerDistance < SENSING_DISTANCE;

    const LayerMask layers = Layers::playerMask | Layers::shootableMask;
    Ray sight{body.Position() + body.Up(), Normalized(toPlayer)};
    float reach = playerDistance + PAST_PLAYER;
    while (const std::optional<RayHit> hit = Use<Physics>().Raycast(sight, reach, layers)) {
        if (!hit->object->IsWithin(body)) return hit->object->Tag() == Tags::PLAYER;
        sight.origin = sight.At(hit->distance + PAST_OWN_LIMB);
        reach -= hit->distance + PAST_OWN_LIMB;
    }
    return false;
}

void EnemyController::PlayIdleVoice() {
    if (!IsVoiceDue()) return;
    const float volume = AudioManager::GetVolumeFromDistance(playerDistance, maxAudibleDistance, IDLE_VOLUME);
    PlayVoice(enemy->patrolAudioClips, volume, enemy->minSoundInterval, enemy->maxSoundInterval);
}

void EnemyController::PlayChaseVoice() {
    if (!IsVoiceDue()) return;
    const float distance = DistanceToLocalPlayer(GetObject().Position());
    const float volume = AudioManager::GetVolumeFromDistance(distance, maxAudibleDistance, 1);
    PlayVoice(enemy->chaseAudioClips, volume, MIN_CHASE_PAUSE, MAX_CHASE_PAUSE);
}

bool EnemyController::IsVoiceDue() {
    if (playerDistance > maxAudibleDistance) return false;
    if (soundTimer <= 0) return true;
    soundTimer -= Time::Delta();
    return false;
}

void EnemyController::PlayVoice(const std::vector<Asset<SoundClip>>& clips, float volume, float minPause,
                                float maxPause) {
    if (clips.empty()) return;
    const Asset<SoundClip>& clip = GetWorld().Random().Pick(clips);
    AudioManager::instance->PlayEnemySFX(clip, volume);
    soundTimer = clip->length + Random::Range(minPause, maxPause);
}

} // namespace kelmar
