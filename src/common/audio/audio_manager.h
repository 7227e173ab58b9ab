#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/audio/recent_names.h"
#include "common/audio/sound.h"
#include "common/audio/sound_names.h"
#include "platform/audio/sound_source.h"

namespace kelmar {

class WaterZone;

/// The scene's sound service. A name that is not in its tables, or a missing clip, plays nothing.
class AudioManager final : public Component, public SoundNames {
public:
    using Clips = std::vector<Asset<SoundClip>>;

    static inline Ref<AudioManager> instance;

    /// `baseVolume` within 3 m, falling evenly to silence at `maxAudibleDistance`.
    static float GetVolumeFromDistance(float distance, float maxAudibleDistance, float baseVolume);

    // These three share one source and so one pitch: whatever still plays there follows the new one.
    void PlaySfxUI(std::string_view name, float volume = 1, float pitch = 1);
    void PlaySFX(std::string_view name, float volume = 1, float pitch = 1);
    void PlaySFX(const Asset<SoundClip>& clip, float volume, float pitch);
    /// Keeps its pitch.
    void PlaySFX(const Asset<SoundClip>& clip, float volume);
    /// Dropped when ten voices are playing, or when the clip is among the last eleven.
    void PlayEnemySFX(const Asset<SoundClip>& clip, float volume);
    /// Null for an unknown name.
    const Sound* GetSoundSFX(std::string_view name) const;

    void PlayMusic(std::string_view name);
    /// `surface` is the ground's tag. At most one step in 0.2 s, and none of the last five again.
    void PlayFootstep(std::string_view surface, float speed);
    /// A bullet's impact on a surface, or an explosion, by its tag; `distance` is from the local player.
    void PlayImpact(std::string_view tag, float distance);
    static int GetExplosionMaxDistance(float distance);
    static std::string GetExplosionClipSound(float distance, bool isLandMine);
    /// Repeats the clip for `duration` seconds, fading with the local player's distance from the place.
    void PlaySoundLoop(const Asset<SoundClip>& clip, Vec3 sourcePos, int duration);

    /// The wind, and a short nature sound now and then.
    void StartNature();
    void PlayNature(std::string_view name);
    void StartShortNatureSounds();
    void PlayShortNatureSound();

    void UpdateWaterZone();
    void SetWaterClip(std::string_view name);
    void PlayWaterAudio(bool state);
    void SetWaterAudioVolume(float volume);

    void OnCreate() override;
    void OnFirstFrame() override;

    Asset<MixerGroup> sfxMixerGroup;
    std::vector<Sound> musicSounds, sfxSounds, sfxSoundsUI, natureSounds, shortNatureSounds;
    Clips concreteFootstepClips, metalFootstepClips, woodFootstepClips, waterFootstepClips, grassFootstepClips;
    Ref<SoundSource> musicSource, sfxSource, natureSource, waterSource, playerSource, fixedPitchSource;
    /// Receives the sources of the infected's voices.
    Ref<Object> enemySFXSourcePool;
    /// Empty in a scene without a river.
    Ref<WaterZone> waterZone;

private:
    static constexpr int maxSimultaneousEnemySFX = 10;
    static constexpr float footstepCooldown = 0.2f;
    static constexpr float footstepBaseVolume = 1;

    const Clips* FootstepClipsOf(std::string_view surface) const;
    Routine CountEnemyVoice(float seconds);
    Routine RepeatShortNatureSounds(float minDelay, float maxDelay);
    Routine RepeatSound(Asset<SoundClip> clip, Vec3 sourcePos, float duration);

    RoutineHandle shortNatureRoutine;
    RecentNames lastPlayedSoundsNature{4};
    RecentNames lastPlayedSoundsEnemies{11};
    RecentNames lastPlayedFootstepClips{5};
    std::vector<Ref<SoundSource>> enemySFXSources;
    int currentPlayingEnemySFX = 0;
    float lastFootstepTime = 0;
};

} // namespace kelmar
