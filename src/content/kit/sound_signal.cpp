/*
 * Changes buffers of samples in place: filters, envelopes, overdrive and reflections. The methods
 * that alter a signal return it, so calls chain, and their order matters, since each works on what
 * the one before left. Filters, `Shape` and `Throb` read their contours once a block through
 * `ForEachBlock`. `Add` scales a layer by its peak, so `Resonate` and `Room` can mix filtered
 * copies without minding how loud they came out.
 */
#include "content/kit/sound_signal.h"

#include <array>

#include "platform/audio/sound_clip.h"
#include "platform/core/math.h"

namespace kelmar::content {
namespace {

constexpr float RATE = Waveform::RATE;
/// Samples between two readings of a contour.
constexpr size_t BLOCK = 16;
/// Keeps a filter that is fed silence from decaying into numbers so small that the processor crawls.
constexpr float FLOOR = 1e-15f;
/// What counts as having died away: 60 dB down.
constexpr float INAUDIBLE = 0.001f;

/// Calls `process(first, end, progress)` for each block of samples.
template <class Process>
void ForEachBlock(std::vector<float>& samples, Process process) {
    // The last block may be shorter than the rest. An empty signal has no blocks, so the division
    // by its size is never reached.
    for (size_t first = 0; first < samples.size(); first += BLOCK)
        process(&samples[first], samples.data() + std::min(first + BLOCK, samples.size()),
                static_cast<float>(first) / static_cast<float>(samples.size()));
}

/// A two-pole state-variable filter, which stays stable however fast it is swept. `pick(low, band, high)` gives the
/// output.
template <class Pick>
void Filter(std::vector<float>& samples, const Contour& hertz, float sharpness, Pick pick) {
    const float damping = 1 / sharpness;
    float tunedTo = 0, gain = 0, feedback = 0, bandState = 0, lowState = 0;
    ForEachBlock(samples, [&](float* sample, const float* end, float progress) {
        // `tunedTo` starts at 0, below the clamped range, so the first block always tunes the
        // filter; after that a steady contour costs no more tangents. The upper limit keeps the
        // tangent away from its pole at half the sample rate.
        if (const float wanted = std::clamp(hertz.At(progress), 10.0f, 0.45f * RATE); wanted != tunedTo) {
            tunedTo = wanted;
            gain = std::tan(PI * tunedTo / RATE);
            feedback = 1 / (1 + gain * (gain + damping));
        }
        for (; sample != end; ++sample) {
            // Both outputs are solved from the states before either state moves on, so the two
            // updates below must stay last. Scaling the band by `damping` gives it a gain of 1 at
            // its centre whatever the sharpness, and the high output is what the other two leave
            // of the input.
            const float band = feedback * bandState + feedback * gain * (*sample + FLOOR - lowState);
            const float low = lowState + gain * band;
            bandState = 2 * band - bandState;
            lowState = 2 * low - lowState;
            *sample = pick(low, damping * band, *sample - damping * band - low);
        }
    });
}

// About 1 / sqrt(2), the sharpness at which a low or high pass has no bump at its corner.
constexpr float FLAT = 0.707f;

/// One path of a room's reflections, which dulls the sound each time round.
class Reflection {
public:
    // The loss for one trip, set so that paths of any length die in the same time. With a delay of
    // 0.0297 s and 1 s to die, a trip keeps 0.001^0.0297 = 0.81, and some 34 trips bring the sound
    // to 0.001.
    Reflection(float delay, float dieAway)
        : line(Signal::SampleCount(delay)), loss(std::pow(INAUDIBLE, delay / dieAway)) {}

    // Call before `Write` for each sample: this reads the oldest entry, which `Write` then
    // replaces before moving on.
    float Read() {
        constexpr float BRIGHTNESS = 0.6f;
        dulled += BRIGHTNESS * (line[at] * loss - dulled);
        return dulled;
    }

    void Write(float sample) {
        line[at] = sample + FLOOR;
        if (++at == line.size()) at = 0;
    }

private:
    std::vector<float> line;
    float loss;
    size_t at = 0;
    float dulled = 0;
};

/// Smears each click into many without changing the tone.
void Diffuse(std::vector<float>& samples, float delay) {
    // An all-pass: the same feedback is added going in and subtracted coming out, so only timing
    // changes. A click of 1 leaves as -0.65, then 0.58 and 0.38, one delay apart.
    constexpr float FEEDBACK = 0.65f;
    std::vector<float> line(Signal::SampleCount(delay));
    size_t at = 0;
    for (float& sample : samples) {
        const float delayed = line[at];
        line[at] = sample + FEEDBACK * delayed + FLOOR;
        sample = delayed - FEEDBACK * line[at];
        if (++at == line.size()) at = 0;
    }
}

} // namespace

float Contour::At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return Lerp(points[index], points[index + 1], place - static_cast<float>(index));
}

Contour Contour::operator*(float factor) const {
    Contour scaled = *this;
    for (float& point : scaled.points) point *= factor;
    return scaled;
}

size_t Signal::SampleCount(float seconds) {
    // Negative times are cut to 0 while still signed; converted first, they would become enormous
    // sizes.
    return std::max(RoundToInt(seconds * RATE), 0);
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& layer, float level, float at) {
    // The lower bound avoids dividing by zero when the layer is empty or silent.
    const float gain = level / std::max(layer.Peak(), FLOOR);
    const size_t first = SampleCount(at);
    samples.resize(std::max(samples.size(), first + layer.samples.size()));
    for (size_t i = 0; i < layer.samples.size(); ++i) samples[first + i] += gain * layer.samples[i];
    return *this;
}

Signal& Signal::LowPass(const Contour& hertz) {
    Filter(samples, hertz, FLAT, [](float low, float, float) { return low; });
    return *this;
}

Signal& Signal::HighPass(const Contour& hertz) {
    Filter(samples, hertz, FLAT, [](float, float, float high) { return high; });
    return *this;
}

Signal& Signal::BandPass(const Contour& hertz, float sharpness) {
    Filter(samples, hertz, sharpness, [](float, float band, float) { return band; });
    return *this;
}

Signal& Signal::Resonate(std::initializer_list<float> hertz, float sharpness) {
    constexpr float FALL_PER_MODE = 0.75f;
    Signal body;
    float level = 1;
    for (const float mode : hertz) {
        // Each mode filters a fresh copy of the untouched signal, and `Add` evens out the peaks,
        // so levels go 1, 0.75, 0.56 by place in the list, however little of a frequency the
        // source holds.
        body.Add(Signal(*this).BandPass(mode, sharpness), level);
        level *= FALL_PER_MODE;
    }
    return *this = std::move(body);
}

Signal& Signal::Shape(const Contour& level) {
    const float blockShare = static_cast<float>(BLOCK) / static_cast<float>(samples.size());
    ForEachBlock(samples, [&](float* sample, const float* end, float progress) {
        float gain = level.At(progress);
        // Ramps towards the gain at the next block's start, so that the level does not step at
        // block edges.
        const float step = (level.At(progress + blockShare) - gain) / BLOCK;
        for (; sample != end; ++sample, gain += step) *sample *= gain;
    });
    return *this;
}

Signal& Signal::Decay(float attack) {
    const size_t rise = std::min(SampleCount(attack), samples.size());
    for (size_t i = 0; i < rise; ++i) samples[i] *= Smooth(static_cast<float>(i) / static_cast<float>(rise));
    // Spreads a fall to 0.001 over the samples after the rise; subtracting that same 0.001 below
    // brings the end down to almost nothing instead of a faint cut. The added 1 keeps the exponent
    // finite when the rise fills the signal.
    const double fall = std::pow(INAUDIBLE, 1.0 / static_cast<double>(samples.size() - rise + 1));
    double gain = 1;
    for (size_t i = rise; i < samples.size(); ++i, gain *= fall) samples[i] *= static_cast<float>(gain) - INAUDIBLE;
    return *this;
}

Signal& Signal::Throb(const Contour& hertz, float depth) {
    float phase = 0;
    ForEachBlock(samples, [&](float* sample, const float* end, float progress) {
        const float step = hertz.At(progress) / RATE;
        for (; sample != end; ++sample) {
            // Phase is summed step by step, so a changing rate bends the beat without making it
            // jump.
            phase += phase < 1 ? step : step - 1;
            *sample *= 1 - depth * Smooth(std::abs(2 * phase - 1));
        }
    });
    return *this;
}

Signal& Signal::Drive(float amount) {
    // Scaling by the peak first makes the effect independent of how loud the signal was. At 6 the
    // peak comes out as 0.99 and a sample half as high as 0.95; at 1 they are 0.71 and 0.45.
    const float gain = amount / std::max(Peak(), FLOOR);
    for (float& sample : samples) {
        const float driven = gain * sample;
        sample = driven / std::sqrt(1 + driven * driven);
    }
    return *this;
}

Signal& Signal::Room(float seconds, float level, float size) {
    Signal wet = *this;
    for (const float delay : {0.0047f, 0.0079f, 0.0131f}) Diffuse(wet.samples, delay * size);
    std::array paths{Reflection(0.0297f * size, seconds), Reflection(0.0371f * size, seconds),
                     Reflection(0.0479f * size, seconds), Reflection(0.0613f * size, seconds)};
    for (float& sample : wet.samples) {
        // All four are read before any is written, because each write mixes all of them. With the
        // matrix keeping the energy, the die-away is left to the losses in `Reflection`.
        const float a = paths[0].Read(), b = paths[1].Read(), c = paths[2].Read(), d = paths[3].Read();
        // Each path feeds all four, by a matrix that loses no energy.
        paths[0].Write(sample + 0.5f * (a + b + c + d));
        paths[1].Write(sample + 0.5f * (a - b + c - d));
        paths[2].Write(sample + 0.5f * (a + b - c - d));
        paths[3].Write(sample + 0.5f * (a - b - c + d));
        sample = a - b + c + d;
    }
    return Add(wet, level * Peak());
}

} // namespace kelmar::content
