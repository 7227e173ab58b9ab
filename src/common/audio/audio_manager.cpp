/*
 * Plays the game's sounds through sources that the callers share. Most sounds are looked up by
 * name in a table, and an unknown name is passed over in silence. Volume falls with the distance
 * to the player, and lists of recently played clips decide whether a clip may come again. Whatever
 * takes time, such as loops, nature sounds and the count of enemy voices, runs as a routine. Enemy
 * voices need the sources that `OnFirstFrame` creates; until then they are dropped.
 */
#include "common/audio/audio_manager.h"

#include "platform/core/door.h"
#include "survivor/avatar/my_player.h"
#include "zone/game/tags.h"
#include "zone/world/water_zone.h"

namespace kelmar {
namespace {

constexpr float FULL_VOLUME_DISTANCE = 3;
constexpr int BULLET_IMPACT_RANGE = 7;
// Also the border between the close and the far explosion clips.
constexpr int CLOSE_EXPLOSION_RANGE = 130;
constexpr int FAR_EXPLOSION_RANGE = 300;
constexpr float LOOP_RANGE = 70;

constexpr float IMPACT_VOLUME = 0.8f;
constexpr float MIN_IMPACT_PITCH = 0.92f;
constexpr float MIN_FOOTSTEP_VOLUME = 0.2f;
constexpr float SHORT_NATURE_VOLUME = 0.1f;

constexpr float MIN_NATURE_DELAY = 4;
constexpr float MAX_NATURE_DELAY = 12;
// Seconds added to a clip's length before its voice stops counting.
constexpr float PAUSE_AFTER_ENEMY_VOICE = 0.1f;
// A bound is needed because `admit` may refuse each entry of a short table.
constexpr int MAX_DRAWS = 5;

constexpr int LANDMINE_EXPLOSION = 6;
constexpr int GRENADE_EXPLOSIONS = 2;

const Sound* FindSound(const std::vector<Sound>& table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const Sound& each) { return each.name == name; });
    // Points into the table, so it holds until the table changes. Of equal names the first is
    // found.
    return found == table.end() ? nullptr : &*found;
}

void PlayFromStart(SoundSource& source, const Sound* sound) {
    // An unknown name leaves the source playing what it had.
    if (!sound) return;
    source.clip = sound->clip;
    source.Play();
}

/// Draws until `admit` takes an entry; null when it took none.
template <class Entry, class Admit>
const Entry* Draw(const std::vector<Entry>& entries, Admit admit) {
    // Entries can be drawn twice, so null may come back although another entry would have been
    // admitted. An empty list is not drawn from.
    for (int draw = 0; draw < MAX_DRAWS && !entries.empty(); ++draw)
        if (const Entry& entry = TheWorld().Random().Pick(entries); admit(entry)) return &entry;
    return nullptr;
}

std::string_view BulletImpactName(std::string_view tag) {
    if (tag == Tags::WOOD || tag == Tags::PLASTIC || tag == Tags::PAPER) return SoundNames::BULLET_IMPACT_WOOD;
    if (tag == Tags::SAND) return SoundNames::BULLET_IMPACT_TERRAIN;
    if (tag == Tags::WATER) return SoundNames::BULLET_IMPACT_WATER;
    if (tag == Tags::CONCRETE) return SoundNames::BULLET_IMPACT_CONCRETE;
    if (tag == Tags::METAL) return SoundNames::BULLET_IMPACT_METAL;
    if (tag == Tags::BLOOD) return SoundNames::BULLET_IMPACT_MEAT;
    return {};
}

} // namespace

void AudioManager::OnCreate() {
    // The first manager stays the shared one, unless it is about to be destroyed and a successor
    // is created in the meantime.
    if (!instance || instance->IsAwaitingDestruction()) instance = this;
}

void AudioManager::OnFirstFrame() {
    for (int i = 0; i < maxSimultaneousEnemySFX; ++i) {
        SoundSource& source = enemySFXSourcePool->Add<SoundSource>();
        source.mixerGroup = sfxMixerGroup;
        enemySFXSources.emplace_back(source);
    }
}

float AudioManager::GetVolumeFromDistance(float distance, float maxAudibleDistance, float baseVolume) {
    const float within = std::min(std::max(distance, FULL_VOLUME_DISTANCE), maxAudibleDistance);
    // Falls in a straight line from full volume at 3 m to silence at the limit: at 5 m of 7, with
    // a base of 0.8, it is (1 - 2 / 4) * 0.8 = 0.4. The limits passed in this code are all greater
    // than 3.
    return (1 - InverseLerp(FULL_VOLUME_DISTANCE, maxAudibleDistance, within)) * baseVolume;
}

void AudioManager::PlaySfxUI(std::string_view name, float volume, float pitch) {
    if (const Sound* sound = FindSound(sfxSoundsUI, name)) PlaySFX(sound->clip, volume, pitch);
}

void AudioManager::PlaySFX(std::string_view name, float volume, float pitch) {
    if (const Sound* sound = GetSoundSFX(name)) PlaySFX(sound->clip, volume, pitch);
}

void AudioManager::PlaySFX(const Asset<SoundClip>& clip, float volume, float pitch) {
    if (!clip) return;
    // The pitch belongs to the source and stays set after this call.
    sfxSource->pitch = pitch;
    sfxSource->PlayOnce(clip, volume);
}

void AudioManager::PlaySFX(const Asset<SoundClip>& clip, float volume) {
    // A source of its own, which the pitch set by the other overload does not touch.
    fixedPitchSource->PlayOnce(clip, volume);
}

const Sound* AudioManager::GetSoundSFX(std::string_view name) const {
    return FindSound(sfxSounds, name);
}

void AudioManager::PlayMusic(std::string_view name) {
    PlayFromStart(*musicSource, FindSound(musicSounds, name));
}

void AudioManager::PlayEnemySFX(const Asset<SoundClip>& clip, float volume) {
    if (!clip || enemySFXSources.empty() || currentPlayingEnemySFX >= maxSimultaneousEnemySFX) return;
    // Asked after the checks for room, so that a voice dropped for lack of it is not put to the
    // list.
    if (!lastPlayedSoundsEnemies.Admit(clip->name)) return;
    const auto idle = std::find_if(enemySFXSources.begin(), enemySFXSources.end(),
                                   [](const Ref<SoundSource>& source) { return !source->IsPlaying(); });
    (idle == enemySFXSources.end() ? enemySFXSources.front() : *idle)->PlayOnce(clip, volume);
    // The voice holds its place for the clip's length and a short pause: a clip of 1.5 s counts
    // for 1.6 s.
    StartRoutine(CountEnemyVoice(clip->length));
}

Routine AudioManager::CountEnemyVoice(float seconds) {
    ++currentPlayingEnemySFX;
    co_await Seconds(seconds + PAUSE_AFTER_ENEMY_VOICE);
    --currentPlayingEnemySFX;
}

void AudioManager::PlayFootstep(std::string_view surface, float speed) {
    const Clips* const clips = FootstepClipsOf(surface);
    if (!clips || Time::Now() - lastFootstepTime < footstepCooldown) return;
    const Asset<SoundClip>* const step =
        Draw(*clips, [&](const Asset<SoundClip>& clip) { return lastPlayedFootstepClips.Admit(clip->name); });
    if (!step) return;
    // With a base volume of 0.1, a speed of 5 gives 0.5, while a speed of 1 gives 0.1 and is
    // raised to 0.2.
    playerSource->PlayOnce(*step, std::clamp(footstepBaseVolume * speed, MIN_FOOTSTEP_VOLUME, 1.0f));
    // Set when a step was really played; after a refused draw the next call may try again at once.
    lastFootstepTime = Time::Now();
}

const AudioManager::Clips* AudioManager::FootstepClipsOf(std::string_view surface) const {
    if (surface == Tags::CONCRETE) return &concreteFootstepClips;
    if (surface == Tags::METAL) return &metalFootstepClips;
    if (surface == Tags::WOOD) return &woodFootstepClips;
    if (surface == Tags::WATER) return &waterFootstepClips;
    // Ground without a tag counts as grass; a tag not listed here has no footsteps.
    if (surface == Tags::UNTAGGED) return &grassFootstepClips;
    return nullptr;
}

void AudioManager::PlayImpact(std::string_view tag, float distance) {
    const bool isLandMine = tag == Tags::MINE_EXPLOSION;
    const bool isExplosion = isLandMine || tag == Tags::SMALL_EXPLOSION;
    // The range sets both the cut-off and the fading. An explosion at 100 m has a range of 130 and
    // a volume of about 0.19; at 130 m the far clip takes over with a range of 300 and about 0.46.
    const auto range = static_cast<float>(isExplosion ? GetExplosionMaxDistance(distance) : BULLET_IMPACT_RANGE);
    if (distance > range) return;
    const std::string name =
        isExplosion ? GetExplosionClipSound(distance, isLandMine) : std::string(BulletImpactName(tag));
    PlaySFX(name, GetVolumeFromDistance(distance, range, IMPACT_VOLUME), Random::Range(MIN_IMPACT_PITCH, 1.0f));
}

int AudioManager::GetExplosionMaxDistance(float distance) {
    return distance < CLOSE_EXPLOSION_RANGE ? CLOSE_EXPLOSION_RANGE : FAR_EXPLOSION_RANGE;
}

std::string AudioManager::GetExplosionClipSound(float distance, bool isLandMine) {
    // Has to agree with `GetExplosionMaxDistance`: exactly 130 m is far in both.
    if (distance >= CLOSE_EXPLOSION_RANGE) return EXPLOSION_FAR + std::to_string(1);
    return EXPLOSION_CLOSE + std::to_string(isLandMine ? LANDMINE_EXPLOSION : Random::Range(1, GRENADE_EXPLOSIONS + 1));
}

void AudioManager::PlaySoundLoop(const Asset<SoundClip>& clip, Vec3 sourcePos, int duration) {
    // A clip without length would never use up the duration.
    if (clip && clip->length > 0) StartRoutine(RepeatSound(clip, sourcePos, static_cast<float>(duration)));
}

// The clip is taken by value because the routine goes on after its caller has returned.
Routine AudioManager::RepeatSound(Asset<SoundClip> clip, Vec3 sourcePos, float duration) {
    for (int played = 0; static_cast<float>(played) * clip->length < duration; ++played) {
        // The wait comes before the sound. With a clip of 2 s and a duration of 5, the rounds
        // start at 0, 2 and 4, and the clip plays at 2, 4 and 6 s.
        co_await Seconds(clip->length);
        // The player may be gone after the wait; the round then passes in silence. The distance is
        // measured anew each time, so the volume follows him.
        if (MyPlayer::trans)
            PlaySFX(clip, GetVolumeFromDistance(Distance(sourcePos, MyPlayer::trans->Position()), LOOP_RANGE, 1));
    }
}

void AudioManager::StartNature() {
    PlayNature(WIND_SPRING_LOOP);
    StartShortNatureSounds();
}

void AudioManager::PlayNature(std::string_view name) {
    PlayFromStart(*natureSource, FindSound(natureSounds, name));
}

void AudioManager::StartShortNatureSounds() {
    // Without this a second start would leave two routines playing side by side.
    shortNatureRoutine.Stop();
    shortNatureRoutine = StartRoutine(RepeatShortNatureSounds(MIN_NATURE_DELAY, MAX_NATURE_DELAY));
}

Routine AudioManager::RepeatShortNatureSounds(float minDelay, float maxDelay) {
    for (;;) {
        co_await Seconds(Random::Range(minDelay, maxDelay));
        PlayShortNatureSound();
    }
}

void AudioManager::PlayShortNatureSound() {
    const Sound* const sound =
        Draw(shortNatureSounds, [&](const Sound& each) { return lastPlayedSoundsNature.Admit(each.name); });
    // When the draws found nothing admissible, this turn is skipped and the next delay begins.
    if (sound) sfxSource->PlayOnce(sound->clip, SHORT_NATURE_VOLUME);
}

void AudioManager::UpdateWaterZone() {
    if (waterZone) waterZone->UpdateWater();
}

void AudioManager::SetWaterClip(std::string_view name) {
    // Changes the clip without starting it; `PlayWaterAudio` does that. An unknown name keeps the
    // present clip.
    if (const Sound* sound = FindSound(natureSounds, name)) waterSource->clip = sound->clip;
}

void AudioManager::PlayWaterAudio(bool state) {
    if (state)
        waterSource->Play();
    else
        waterSource->Stop();
}

void AudioManager::SetWaterAudioVolume(float volume) {
    waterSource->volume = volume;
}

} // namespace kelmar
