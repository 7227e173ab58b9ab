#pragma once

#include <string>

#include "platform/audio/sound_clip.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

/// Scales every source that is sent to it.
struct MixerGroup {
    std::string name;
    float volume = 1;
};

/// Plays its own clip and any number of one-shots. All of them follow `volume` and `pitch` while they play, and all
/// stop when the source is disabled or destroyed. A source that is not running plays nothing, and neither does a
/// missing or empty clip.
class SoundSource final : public Component {
public:
    /// What `Play` starts.
    Asset<SoundClip> clip;
    bool loop = false;
    /// 0..1.
    float volume = 1;
    /// The speed of play, 0.1..4.
    float pitch = 1;
    /// Mono clips are heard from the object's direction. Distance changes nothing: the game fades by its own rules.
    bool positional = false;
    Asset<MixerGroup> mixerGroup;

    /// Starts `clip` from its beginning, in place of the one that was playing.
    void Play();
    /// `shotVolume` multiplies the source's volume.
    void PlayOnce(const Asset<SoundClip>& shot, float shotVolume = 1);
    /// Ends the one-shots too.
    void Stop();
    /// Its clip or a one-shot, by game time, with or without a sound card.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }
};

} // namespace kelmar
