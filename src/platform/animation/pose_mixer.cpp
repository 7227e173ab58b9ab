/*
 * Sums weighted samples for each slot and lays them over the result one layer at a time. Begin
 * loads the rest pose, Add takes each clip of a layer, and EndLayer must close the layer before
 * the next one is added.
 */
#include "platform/animation/pose_mixer.h"

namespace kelmar {

void PoseMixer::Begin(std::span<const Mixed> rest) {
    result.assign(rest.begin(), rest.end());
    if (sums.size() < rest.size()) sums.resize(rest.size());
}

void PoseMixer::Add(const CompiledClip& clip, float phase, float weight) {
    for (const auto& [track, slot] : clip.tracks) {
        const Vec4 sample = track->At(phase);
        Sum& sum = sums[slot];
        // A rotation and its negative are the same turn, but they would cancel out.
        const bool opposite = result[slot].isRotation && glm::dot(sample, sum.value) < 0;
        sum.value += sample * (opposite ? -weight : weight);
        sum.weight += weight;
    }
}

void PoseMixer::EndLayer() {
    for (size_t slot = 0; slot < result.size(); ++slot) {
        Sum& sum = sums[slot];
        if (sum.weight == 0) continue;
        Mixed& mixed = result[slot];
        // A summed weight of 0.75 lets 0.25 of the layers below, or of the rest pose, show
        // through.
        const float below = std::max(1 - sum.weight, 0.0f);
        const bool opposite = mixed.isRotation && glm::dot(mixed.value, sum.value) < 0;
        mixed.value = sum.value + mixed.value * (opposite ? -below : below);
        mixed.moved = true;
        sum = {};
    }
}

} // namespace kelmar
