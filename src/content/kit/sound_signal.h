#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace kelmar::content {

/// A value over the length of a signal: one that holds, or `{first, ..., last}` evenly spaced and joined by lines.
class Contour {
public:
    Contour(float steady) : points{steady} {}
    Contour(std::initializer_list<float> values) : points(values) {}
    explicit Contour(std::vector<float> values) : points(std::move(values)) {}

    /// `progress` is 0..1.
    float At(float progress) const;
    Contour operator*(float factor) const;

private:
    std::vector<float> points;
};

/// Mono samples on their way to becoming a sound. Times are seconds and frequencies hertz. Levels only matter between
/// layers, since `Add` scales each layer by its own peak.
class Signal {
public:
    /// Silence.
    explicit Signal(float seconds = 0) : samples(SampleCount(seconds)) {}

    static std::size_t SampleCount(float seconds);
    float Peak() const;

    /// Mixes in `layer` so that its peak is `level`, starting `at`; this signal grows to hold it.
    Signal& Add(const Signal& layer, float level = 1, float at = 0);

    Signal& LowPass(const Contour& hertz);
    Signal& HighPass(const Contour& hertz);
    /// `sharpness` is the centre frequency over the band's width: about 1 colours a noise, 20 rings.
    Signal& BandPass(const Contour& hertz, float sharpness = 1);
    /// As heard through a body that rings at these frequencies, each weaker than the one before.
    Signal& Resonate(std::initializer_list<float> hertz, float sharpness);

    Signal& Shape(const Contour& level);
    /// Rises over `attack`, then dies away as a struck thing does, reaching silence at the signal's end.
    Signal& Decay(float attack = 0.0004f);
    /// Beats `hertz` times a second, falling by `depth` (0..1) between beats.
    Signal& Throb(const Contour& hertz, float depth);
    /// Flattens the peaks as an overloaded ear does: 1 is gentle, 6 brutal.
    Signal& Drive(float amount);
    /// Adds the reflections of a space in which a sound takes `seconds` to die, at `level` of the dry sound's peak.
    /// Another `size` (about 1) gives other reflections. The signal does not grow.
    Signal& Room(float seconds, float level, float size = 1);

    std::vector<float> samples;
};

} // namespace kelmar::content
