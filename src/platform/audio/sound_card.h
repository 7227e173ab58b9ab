#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/sound_clip.h"
#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace kelmar {

/// Mixes clips for the speakers, or into memory. At most one is open at a time.
class SoundCard {
public:
    /// Names one playing of a clip. Harmless once that has ended.
    using Channel = uint64_t;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        /// Towards the sound in the listener's own space; zero is centred.
        Vec3 direction{0};
    };

    /// Null when the machine has no usable sound output.
    static std::unique_ptr<SoundCard> OpenSpeakers();
    /// Plays only as far as `Record` asks, and so gives the same mix every time. Null when that is not supported.
    static std::unique_ptr<SoundCard> OpenMemory();
    ~SoundCard();

    /// Heard from the first `Update` at which the clip's samples are made. When too many sounds play, the one-shot
    /// that has played the longest makes room.
    Channel Start(const Asset<SoundClip>& clip, bool loop);
    void Adjust(Channel channel, const Mix& mix);
    /// Fades out too fast to be heard as a fade, and too slowly to click.
    void Stop(Channel channel);
    /// Once a frame; `seconds` is the time since the last call.
    void Update(float seconds);

    /// The next stretch of the stereo mix of a card from `OpenMemory`.
    Waveform Record(float seconds);

private:
    struct State;

    explicit SoundCard(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};

} // namespace kelmar
