#pragma once

#include <array>
#include <span>

#include "platform/animation/compiled_controller.h"

namespace kelmar {

/// Which of a state's moving clips play, and how strongly. The state's own clip has the weight that is left.
class BlendWeights {
public:
    struct Share {
        const CompiledClip* clip;
        float weight;
    };

    BlendWeights() = default;
    BlendWeights(const CompiledState& state, std::span<const float> parameters);

    std::span<const Share> Shares() const { return {shares.data(), count}; }
    /// 0..1.
    float Total() const { return total; }
    float PassesPerSecond() const { return total > 0 ? weightedRate / total : 0; }
    /// Null when nothing moves.
    const CompiledClip* Strongest() const;

private:
    void AddSpoke(const BlendSpoke& spoke, float distance, float weight);
    void Add(const CompiledClip* clip, float weight, float haste);

    /// Two points on each of two spokes.
    std::array<Share, 4> shares{};
    size_t count = 0;
    float total = 0;
    float weightedRate = 0;
};

} // namespace kelmar
