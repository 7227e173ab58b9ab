#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelmar {

/// Samples in -1..1. A mono waveform has no `right`; a stereo one has as many as in `left`.
struct Waveform {
    /// Samples a second.
    static constexpr int RATE = 32'000;

    std::vector<float> left;
    std::vector<float> right;
};

/// A sound, held as `Asset<SoundClip>`. It is only a recipe until a sound card is asked to play it.
struct SoundClip {
    std::string name;
    /// Seconds at pitch 1.
    float length = 0;
    /// Runs on a thread of its own, so it must not touch the world.
    std::function<Waveform()> make;
};

} // namespace kelmar
