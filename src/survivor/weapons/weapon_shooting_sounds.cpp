/*
 * Plays the sounds of one weapon, both for the survivor who holds it and for those who hear it
 * from afar. AddAudioSource has to run first, since everything here but the empty click goes
 * through the one source it creates. That source's pitch, volume and clip are shared, so each path
 * sets what it needs just before playing. Sounds from elsewhere are first measured against the
 * distance to the local player.
 */
#include "common/audio/audio_manager.h"
#include "platform/core/door.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/authority.h"

namespace kelmar {
namespace {

constexpr float SHOT_VOLUME = 0.6f;
constexpr float EMPTY_VOLUME = 0.5f;
constexpr float LOWEST_EMPTY_PITCH = 0.95f;

/// A sound that carries `metres` far.
struct Earshot {
    float metres;
    float volume;
};

constexpr Earshot IMPACT{5, 0.3f};
constexpr Earshot SWIPE{7, 0.45f};
// Unlike the two above, this volume does not fade with distance: a reload is heard at 0.4 anywhere
// within its range.
constexpr Earshot REMOTE_RELOAD{5, 0.4f};

// Another survivor's shots.
/// Metres a second.
constexpr float speedOfSound = 343;
constexpr float FAR_SHOT_METRES = 130;
constexpr float FAINTEST_CLOSE_SHOT = 0.15f;
constexpr float FAR_SHOT_VOLUME = 0.4f;
constexpr float LOWEST_CLOSE_PITCH = 0.97f;
constexpr float LOWEST_FAR_PITCH = 0.95f;

} // namespace

void WeaponShooting::AddAudioSource() {
    audioSource = GetObject().Add<SoundSource>();
    audioSource->clip = weapon->shotClose;
}

void WeaponShooting::PlayEmptySound() {
    if (isFiring || ammoCount > 0) return;
    accumulatedTime = 0;
    AudioManager::instance->PlaySFX(AudioManager::EMPTY_GUN, EMPTY_VOLUME, Random::Range(LOWEST_EMPTY_PITCH, 1.0f));
}

void WeaponShooting::PlayShotSound() {
    PlayVariedSound(weapon->shotClose, SHOT_VOLUME);
}

void WeaponShooting::PlayImpactSound(Vec3 point) {
    if (const float distance = DistanceToLocalPlayer(point); distance <= IMPACT.metres)
        PlayVariedSound(weapon->impact, AudioManager::GetVolumeFromDistance(distance, IMPACT.metres, IMPACT.volume));
}

void WeaponShooting::PlaySwipeSound() {
    if (const float distance = DistanceToLocalPlayer(GetObject().Position()); distance <= SWIPE.metres)
        PlayVariedSound(weapon->shotClose, AudioManager::GetVolumeFromDistance(distance, SWIPE.metres, SWIPE.volume));
}

void WeaponShooting::PlayVariedSound(const Asset<SoundClip>& clip, float volume) {
    audioSource->pitch = Random::Range(weapon->pitchSoundVariation, 1.0f);
    audioSource->PlayOnce(clip, volume);
}

void WeaponShooting::PlayReloadSound(const Asset<SoundClip>& clip) {
    audioSource->pitch = 1;
    if (isMine)
        audioSource->PlayOnce(clip);
    else
        Relay_PlayReloadSound(clip);
}

void WeaponShooting::Relay_PlayReloadSound(const Asset<SoundClip>& clip) {
    // At exactly 5 metres this is already silent, while impacts and swipes still play at their
    // limit.
    if (DistanceToLocalPlayer(GetObject().Position()) >= REMOTE_RELOAD.metres) return;
    audioSource->clip = clip;
    audioSource->volume = REMOTE_RELOAD.volume;
    audioSource->Play();
}

void WeaponShooting::Relay_PlayShootSound() {
    // The distance is infinite while there is neither an avatar nor a body, and a delay worked out
    // from it would never end.
    if (const float distance = DistanceToLocalPlayer(GetObject().Position()); IsFinite(distance))
        StartRoutine(DelayShootSound(distance));
}

Routine WeaponShooting::DelayShootSound(float distance) {
    // A shot 100 metres away is heard about 0.29 seconds late. The distance stays the one measured
    // when the shot was reported, even if the listener moves meanwhile.
    co_await Seconds(distance / speedOfSound);
    const bool isClose = distance < FAR_SHOT_METRES;
    audioSource->Stop();
    // A close shot fades in a straight line down to a floor: 0.3 at 65 metres, then 0.15 from 97.5
    // metres on. From 130 metres the far clip takes over at a fixed 0.4.
    audioSource->volume =
        isClose ? std::max((1 - distance / FAR_SHOT_METRES) * SHOT_VOLUME, FAINTEST_CLOSE_SHOT) : FAR_SHOT_VOLUME;
    audioSource->pitch = Random::Range(isClose ? LOWEST_CLOSE_PITCH : LOWEST_FAR_PITCH, 1.0f);
    audioSource->clip = isClose ? weapon->shotClose : weapon->shotFar;
    audioSource->Play();
}

} // namespace kelmar
