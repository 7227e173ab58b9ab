/*
 * Makes repeatable random numbers and noise by scrambling integers. The generator steps its state
 * by a constant and scrambles the sum, and its ranges and points are built on those draws; noise
 * keeps no state and scrambles the cell's coordinates with the seed instead.
 */
#include "platform/core/random.h"

namespace kelmar {
namespace {

/// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
uint64_t Scramble(uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

constexpr uint64_t GOLDEN_STEP = 0x9e3779b97f4a7c15;

/// Only as many bits as a float holds, so that the result cannot round up to 1.
float ToUnit(uint32_t bits) {
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float LatticeValue(int x, int y, uint32_t seed) {
    // The casts to unsigned keep a negative y from spilling its sign into the half that holds x.
    const uint64_t cell = uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
    return ToUnit(static_cast<uint32_t>(Scramble(cell + (seed + uint64_t{1}) * GOLDEN_STEP))) * 2 - 1;
}

} // namespace

uint32_t RandomGenerator::Next() {
    return static_cast<uint32_t>(Scramble(state += GOLDEN_STEP) >> 32);
}

float RandomGenerator::Value() {
    return ToUnit(Next());
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 random bits by the span and keeps the upper half, which stays below the span: for
    // a range of 0 to 6, a draw of 0x80000000 gives 3. The 64-bit arithmetic holds even the widest
    // int range.
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Points of the enclosing square are drawn until one falls in the circle, so the number of
    // draws per call varies.
    while (true)
        if (const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; Dot(point, point) <= 1) return point;
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true)
        if (const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; Dot(point, point) <= 1)
            return point;
}

Vec3 RandomGenerator::OnUnitSphere() {
    while (true)
        if (const Vec3 direction = Normalized(InsideUnitSphere()); direction != Vec3{0}) return direction;
}

float Noise(Vec2 point, uint32_t seed) {
    // Floor, not truncation: -0.25 belongs to cell -1, at 0.75 of its width.
    const Vec2 corner = glm::floor(point);
    const glm::ivec2 cell(corner);
    const auto row = [&](int y) {
        return Lerp(LatticeValue(cell.x, y, seed), LatticeValue(cell.x + 1, y, seed), Smooth(point.x - corner.x));
    };
    return Lerp(row(cell.y), row(cell.y + 1), Smooth(point.y - corner.y));
}

} // namespace kelmar
