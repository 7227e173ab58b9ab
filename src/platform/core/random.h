#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"

namespace kelmar {

/// The same seed gives the same numbers on every machine. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state(seed) {}

    uint32_t Next();
    /// From 0 up to, but never, 1.
    float Value();
    /// Excludes `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    uint64_t state;
};

/// Smooth noise in -1..1 that changes over about one unit.
float Noise(Vec2 point, uint32_t seed = 0);

} // namespace kelmar
