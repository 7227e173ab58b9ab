/*
 * Makes raw sound sample by sample: noise, ticks, sines, sawtooths, struck partials, and a voice
 * filtered out of a sawtooth and noise. `Generate` calls a function once per sample in order, and
 * `Crackle`, `Tone` and `Buzz` keep their running state in it. Random draws come from the one
 * shared generator, so adding, dropping or reordering a draw changes what the later ones yield for
 * the same seed. `Tone` and `Ring` draw nothing.
 */
#include "content/kit/sound_synth.h"

#include <array>
#include <utility>

#include "platform/audio/sound_clip.h"

namespace kelmar::content {
namespace {

constexpr float RATE = Waveform::RATE;

/// A signal of `next(value)`, where `value` follows the contour.
template <class Next>
Signal Generate(float seconds, const Contour& contour, Next next) {
    constexpr size_t BLOCK = 8;
    Signal signal(seconds);
    const size_t count = signal.samples.size();
    float value = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i % BLOCK == 0) value = contour.At(static_cast<float>(i) / static_cast<float>(count));
        signal.samples[i] = next(value);
    }
    return signal;
}

/// Rounds off a sawtooth's drop over the samples either side of it, which would otherwise alias.
float DropCorrection(float phase, float step) {
    // `Buzz` subtracts this from a wave that drops from 1 to -1 as the phase wraps, which brings
    // both sides of the drop to 0. With a step of 0.01 and a phase of 0.005 it is -0.25, lifting
    // -0.99 to -0.74.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

constexpr size_t FORMANTS = 4;

// In hertz for a throat of 1; `Voice` divides by the throat. '@' and any unlisted character get
// the default.
std::array<float, FORMANTS> FormantsOf(char vowel) {
    switch (vowel) {
        case 'a': return {730, 1090, 2440, 3400};
        case 'e': return {530, 1840, 2480, 3500};
        case 'i': return {300, 2250, 3000, 3700};
        case 'o': return {520, 840, 2410, 3300};
        case 'u': return {310, 800, 2240, 3200};
        default: return {520, 1300, 2400, 3400};
    }
}

} // namespace

Contour Synth::Wander(int points, float min, float max) {
    std::vector<float> values(points);
    for (float& value : values) value = random.Range(min, max);
    return Contour(std::move(values));
}

Signal Synth::Hiss(float seconds) {
    Signal signal(seconds);
    for (float& sample : signal.samples) sample = random.Range(-1.0f, 1.0f);
    return signal;
}

Signal Synth::Crackle(float seconds, const Contour& perSecond) {
    float untilNext = 0;
    return Generate(seconds, perSecond, [&](float rate) {
        // Counts down in ticks due, not in seconds, so a changing rate takes effect even in the
        // middle of a gap. It starts at 0, so the first sample carries a tick.
        untilNext -= rate / RATE;
        if (untilNext > 0) return 0.0f;
        // An exponential gap with a mean of 1 tick due: at 100 a second, 10 ms on average.
        untilNext = -std::log(1 - random.Value());
        const float size = random.Range(-1.0f, 1.0f);
        // Squares the size but keeps its sign: 0.5 becomes 0.25.
        return size * std::abs(size);
    });
}

Signal Synth::Tone(float seconds, const Contour& hertz) {
    float phase = 0;
    return Generate(seconds, hertz, [&](float now) {
        phase += phase < 1 ? now / RATE : now / RATE - 1;
        return std::sin(2 * PI * phase);
    });
}

Signal Synth::Buzz(float seconds, const Contour& hertz, float unevenness) {
    constexpr float MAX_JITTER = 0.2f;
    constexpr float MAX_WEAKENING = 0.85f;
    // Half way through a cycle the sawtooth is at zero, so the sound starts without a click.
    float phase = 0.5f, speed = 1, strength = 1;
    bool odd = false;
    return Generate(seconds, hertz, [&](float now) {
        const float step = speed * now / RATE;
        // A new cycle begins where the wave crosses zero, so that its new strength makes no step.
        if (phase < 0.5f && phase + step >= 0.5f) {
            speed = Vary(1, MAX_JITTER * unevenness);
            // Every other cycle is the weaker, which is heard as a rattle an octave down.
            odd = !odd;
            // At an unevenness of 1, even cycles get a strength of 0.575 to 1 and odd ones 0.15 to
            // 0.575; at 0 all stay at 1.
            strength =
                1 - MAX_WEAKENING * unevenness * random.Range(0.0f, 0.5f) - (odd ? MAX_WEAKENING * unevenness / 2 : 0);
        }
        phase += phase + step < 1 ? step : step - 1;
        return strength * (2 * phase - 1 - DropCorrection(phase, step));
    });
}

Signal Synth::Ring(float seconds, float hertz, std::initializer_list<float> partials) {
    Signal body(seconds);
    for (const float partial : partials) {
        const double turn = 2 * PI * hertz * partial / RATE;
        // Leaves out partials above 45% of the sample rate, which come too near the highest
        // frequency the samples can hold.
        if (turn > 0.9 * PI) continue;
        Signal mode(seconds / std::sqrt(std::max(partial, 1.0f)));
        const double twiceCosine = 2 * std::cos(turn);
        // Each sine value follows from the two before it, starting from sin(0) and sin(-turn), so
        // no sine is computed per sample. Doubles keep rounding from building up over a long ring.
        double now = 0, before = -std::sin(turn);
        for (float& sample : mode.samples) {
            sample = static_cast<float>(now);
            before = std::exchange(now, twiceCosine * now - before);
        }
        // Partial 4 lasts half as long as partial 1 and peaks at 0.38 of its level.
        body.Add(mode.Decay(), std::pow(partial, -0.7f));
    }
    return body;
}

Signal Synth::Voice(const Utterance& utterance) {
    constexpr std::array<float, FORMANTS> LEVELS{1, 0.7f, 0.28f, 0.14f};
    constexpr std::array<float, FORMANTS> SHARPNESS{5, 8, 11, 12};
    constexpr float WAVERS_PER_SECOND = 14;
    constexpr float CHEST_HERTZ = 220;
    const float seconds = utterance.seconds;
    // At least 2, so that the division by `wavers - 1` below is sound. One second gives 16.
    const int wavers = 2 + RoundToInt(seconds * WAVERS_PER_SECOND);

    // No throat holds a note, or a level, exactly.
    const Contour waver = Wander(wavers, 1 - 0.02f - 0.07f * utterance.roughness, 1.02f);
    std::vector<float> pitch(wavers);
    for (int i = 0; i < wavers; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(wavers - 1);
        // The two contours are multiplied at the waver's points, so turns in the pitch finer than
        // that spacing are smoothed away.
        pitch[i] = utterance.pitch.At(progress) * waver.At(progress);
    }
    const Signal folds = Buzz(seconds, Contour(pitch), utterance.roughness);

    // The breath comes in puffs, while the folds are open.
    Signal air = Hiss(seconds).LowPass(5000);
    // Both signals were made for the same `seconds` and so have equal length. The folds swing
    // between about -1 and 1, which takes the breath from 0.2 to 1.
    for (size_t i = 0; i < air.samples.size(); ++i) air.samples[i] *= 0.6f + 0.4f * folds.samples[i];
    Signal source;
    source.Add(folds, 1 - utterance.breath).Add(air, 2 * utterance.breath);

    Signal voice;
    voice.Add(Signal(source).BandPass(CHEST_HERTZ / utterance.throat, 1.5f), 0.35f * (1 - utterance.breath));
    for (size_t formant = 0; formant < FORMANTS; ++formant) {
        // One point for each vowel, so the formant glides evenly from one to the next, and at
        // least one vowel is needed. Each target is varied on its own, by up to 4%.
        std::vector<float> track;
        for (const char vowel : utterance.vowels)
            track.push_back(Vary(FormantsOf(vowel)[formant], 0.04f) / utterance.throat);
        voice.Add(Signal(source).BandPass(Contour(track), SHARPNESS[formant]), LEVELS[formant]);
    }
    return voice.Shape(Wander(wavers, 1 - 0.6f * utterance.roughness, 1)).Shape(utterance.loudness);
}

} // namespace kelmar::content
