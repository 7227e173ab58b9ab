#pragma once

#include <string_view>

#include "content/kit/sound_signal.h"
#include "platform/core/random.h"

namespace kelmar::content {

/// A throat at work.
struct Utterance {
    float seconds = 1;
    /// Hertz.
    Contour pitch = 100;
    /// The mouth's shapes in turn, from "aeiou" and "@", the slack vowel of a grunt.
    std::string_view vowels = "a";
    Contour loudness{0, 1, 1, 0.7f, 0};
    /// 0..1: how unevenly the folds close, from a clean note to a growl.
    float roughness = 0.3f;
    /// 0..1: from fully voiced to a whisper.
    float breath = 0.15f;
    /// 1 is a grown man; a smaller throat has higher formants.
    float throat = 1;
};

/// The raw materials of every sound. The same seed gives the same samples.
class Synth {
public:
    explicit Synth(uint64_t seed) : random(seed) {}

    /// `value`, up to `spread` of itself higher or lower.
    float Vary(float value, float spread = 0.1f) { return value * random.Range(1 - spread, 1 + spread); }
    /// A contour through `points` random values.
    Contour Wander(int points, float min, float max);

    /// White noise.
    Signal Hiss(float seconds);
    /// Single ticks at random moments, most of them faint: grit, sparks, fibres tearing.
    Signal Crackle(float seconds, const Contour& perSecond);
    /// A sine.
    static Signal Tone(float seconds, const Contour& hertz);
    /// A sawtooth. `unevenness` (0..1) makes each cycle differ from the last in length and strength.
    Signal Buzz(float seconds, const Contour& hertz, float unevenness = 0);
    /// A struck body whose partials lie at these multiples of `hertz`. The higher ones are weaker and die sooner.
    static Signal Ring(float seconds, float hertz, std::initializer_list<float> partials);
    Signal Voice(const Utterance& utterance);

    RandomGenerator random;
};

} // namespace kelmar::content
