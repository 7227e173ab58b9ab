#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"

// An `AnimatorController` as it is played: indices in place of names.

namespace kelmar {

/// One value of one object that some clip moves.
struct PoseSlot {
    std::string path;
    Channel channel;
};

struct CompiledClip {
    struct SlotTrack {
        const Track* track;
        uint32_t slot;
    };

    const AnimationClip* source = nullptr;
    /// Those that the layer's mask lets through.
    std::vector<SlotTrack> tracks;
};

/// Degrees, 0..360.
inline float BlendAngle(Vec2 point) {
    const float angle = Degrees(std::atan2(point.x, point.y));
    return angle < 0 ? angle + 360 : angle;
}

/// The blend points that lie in one direction, from the origin outwards.
struct BlendSpoke {
    struct Point {
        float distance;
        const CompiledClip* clip;
    };

    float angle;
    std::vector<Point> points;
};

struct CompiledTransition {
    struct Condition {
        size_t parameter;
        float equals;
    };

    size_t to;
    std::vector<Condition> when;
    std::optional<float> afterPasses;
    float fade;
};

struct CompiledState {
    const CompiledClip* clip = nullptr;
    std::optional<size_t> blendX;
    std::optional<size_t> blendY;
    std::optional<size_t> speed;
    /// By rising angle.
    std::vector<BlendSpoke> spokes;
    /// The ways out of this state, in the layer's order.
    std::vector<CompiledTransition> transitions;
    float fadeIn = 0;
};

struct CompiledLayer {
    std::vector<CompiledState> states;
    std::vector<std::unique_ptr<CompiledClip>> clips;
    float weight = 1;
};

struct CompiledController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> design;
    std::vector<CompiledLayer> layers;
    std::vector<PoseSlot> slots;
};

} // namespace kelmar
