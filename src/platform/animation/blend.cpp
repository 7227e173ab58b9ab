/*
 * Turns a state's two blend parameters into weights for at most four clips. The parameters make a
 * point: its direction picks the two spokes around it, and its distance from the origin picks up
 * to two points on each. The constructor does all of this through AddSpoke and Add, and the
 * getters only read the sums.
 */
#include "platform/animation/blend.h"

namespace kelmar {
namespace {

constexpr float NEGLIGIBLE_WEIGHT = 0.002f;
constexpr float MAX_HASTE = 2;

} // namespace

BlendWeights::BlendWeights(const CompiledState& state, std::span<const float> parameters) {
    const std::vector<BlendSpoke>& spokes = state.spokes;
    if (spokes.empty()) return;
    const Vec2 at{state.blendX ? parameters[*state.blendX] : 0, state.blendY ? parameters[*state.blendY] : 0};
    const float distance = Length(at);
    if (distance == 0) return;
    if (spokes.size() == 1) {
        AddSpoke(spokes[0], distance, 1);
        return;
    }

    const float angle = BlendAngle(at);
    // Spokes wrap round: with spokes at 0, 90, 180 and 270, an angle of 315 lies between 270 and
    // 0, and `turn` is 45 / 90 = 0.5.
    const auto beyond = std::ranges::upper_bound(spokes, angle, {}, &BlendSpoke::angle);
    const BlendSpoke& before = beyond == spokes.begin() ? spokes.back() : *std::prev(beyond);
    const BlendSpoke& after = beyond == spokes.end() ? spokes.front() : *beyond;
    const auto pastBefore = [&](float degrees) { return std::fmod(degrees - before.angle + 360, 360.0f); };
    const float turn = Clamp01(pastBefore(angle) / pastBefore(after.angle));
    AddSpoke(before, distance, 1 - turn);
    AddSpoke(after, distance, turn);
}

const CompiledClip* BlendWeights::Strongest() const {
    if (count == 0) return nullptr;
    const std::span<const Share> all = Shares();
    return std::ranges::max_element(all, {}, &Share::weight)->clip;
}

void BlendWeights::AddSpoke(const BlendSpoke& spoke, float distance, float weight) {
    const BlendSpoke::Point* inner = nullptr;
    for (const BlendSpoke::Point& point : spoke.points) {
        if (distance < point.distance) {
            const float outwards = InverseLerp(inner ? inner->distance : 0, point.distance, distance);
            if (inner) Add(inner->clip, weight * (1 - outwards), 1);
            Add(point.clip, weight * outwards, 1);
            return;
        }
        inner = &point;
    }
    // Past the outermost point the clip gets faster, not heavier: at distance 3 with that point at
    // 2, haste is 1.5.
    Add(inner->clip, weight, std::min(distance / inner->distance, MAX_HASTE));
}

void BlendWeights::Add(const CompiledClip* clip, float weight, float haste) {
    if (weight < NEGLIGIBLE_WEIGHT) return;
    shares[count++] = {clip, weight};
    total += weight;
    weightedRate += weight * haste / clip->source->length;
}

} // namespace kelmar
