/*
 * Turns animation events and turns on the spot into footstep sounds, and the local survivor's
 * upright and crouching steps into noise that the infected hear. A local step is as loud as the
 * movement is fast, a remote one fades with its distance from the local player. The surface tag
 * that picks the sound comes from the ground checks.
 */
#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/movement/player_animation_events.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_noise.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

/// Metres.
constexpr float REMOTE_STEP_RANGE = 10;
constexpr float REMOTE_STEP_VOLUME = 0.7f;

constexpr float SPRINT_LOUDNESS = 1.5f;
// Metres within which the infected hear.
constexpr float SPRINT_NOISE = 12;
constexpr float FAINTEST_NOISE = 3.5f;

/// Steps on the spot are this many seconds apart, and up to twice as many in a turn as fast as `FASTEST_TURN`.
constexpr float TURNING_STEP_SECONDS = 0.5f;
/// Degrees in one frame.
constexpr float FASTEST_TURN = 50;

} // namespace

void PlayerController::PlayerSoundsEventSetup() {
    AvatarSetup->myCharacter->Get<PlayerAnimationEvents>()->AnimationEvent.Subscribe(
        this, &PlayerController::OnAnimationEvent);
    AvatarSetup->onAvatarSetCallback.Unsubscribe(this);
}

void PlayerController::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "FootstepUp" || eventName == "FootstepCrouch") PlayFootstepSound(isLocal);
    if (eventName == "FootstepProne") PlayProneStepSound(isLocal);
}

// Takes the larger axis, not the length, so a diagonal walk is no louder than a straight one:
// input (1, 1) at a multiplier of 0.8 gives 0.8.
float PlayerController::StepLoudness() const {
    return speedMultiplier * std::max(std::abs(moveInput.x), std::abs(moveInput.y));
}

void PlayerController::PlayFootstepSound(bool isMine) {
    if (isMine) {
        AudioManager::instance->PlayFootstep(currentSurfaceTag, StepLoudness());
        SetNoise(StepLoudness());
        return;
    }
    if (!MyPlayer::trans) return;
    const float distance = Distance(GetObject().Position(), MyPlayer::trans->Position());
    if (distance > REMOTE_STEP_RANGE) return;
    // A remote copy leaves OnFrame early and gets no surface tag there, so it is looked up here,
    // and only for steps within range.
    OtherPlayersGroundCheck();
    AudioManager::instance->PlayFootstep(
        currentSurfaceTag, AudioManager::GetVolumeFromDistance(distance, REMOTE_STEP_RANGE, REMOTE_STEP_VOLUME));
}

void PlayerController::PlayProneStepSound(bool isMine) {
    if (isMine) AudioManager::instance->PlayFootstep(Tags::UNTAGGED, StepLoudness());
}

void PlayerController::PlayInSituFootstepSound(float rotationDifference) {
    inSituFootstepTimer += Time::Delta();
    // A turn of 25 degrees in this frame asks for 0.5 * 1.5 = 0.75 seconds since the last step,
    // and one of 50 or more for a full second.
    if (inSituFootstepTimer < TURNING_STEP_SECONDS * (1 + Clamp01(std::abs(rotationDifference) / FASTEST_TURN))) return;
    inSituFootstepTimer = 0;
    if (poseIndex != PlayerAnimator::POSE_PRONE) AudioManager::instance->PlayFootstep(currentSurfaceTag, speed);
}

void PlayerController::SetNoise(float loudness) {
    // Steps inside the interval are dropped, not queued. A step too faint to spread still restarts
    // the wait.
    if (Time::Now() - lastSetNoiseTime < interval) return;
    lastSetNoiseTime = Time::Now();
    // Loudness 0.6 carries 0.6 / 1.5 * 12 = 4.8 metres; 0.4 would carry 3.2, which is under
    // FAINTEST_NOISE and spreads nothing.
    const float level = loudness / SPRINT_LOUDNESS * SPRINT_NOISE;
    if (level >= FAINTEST_NOISE) PlayerNoise::SpreadNoise(level);
}

} // namespace kelmar
