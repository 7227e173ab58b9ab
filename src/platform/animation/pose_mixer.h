#pragma once

#include <span>
#include <vector>

#include "platform/animation/compiled_controller.h"

namespace kelmar {

/// Mixes clips into one value for each slot. One mixer serves all animators in turn, and allocates only to grow.
class PoseMixer {
public:
    struct Mixed {
        Vec4 value;
        bool isRotation;
        /// Some clip had a say in it.
        bool moved;
    };

    void Begin(std::span<const Mixed> rest);
    /// The weights of a layer's clips add up to at most the layer's own.
    void Add(const CompiledClip& clip, float phase, float weight);
    /// Lays what was added over the result so far.
    void EndLayer();

    /// Rotations are not of unit length.
    std::span<const Mixed> Result() const { return result; }

private:
    struct Sum {
        Vec4 value{0};
        float weight = 0;
    };

    std::vector<Mixed> result;
    /// All zero between layers.
    std::vector<Sum> sums;
};

} // namespace kelmar
