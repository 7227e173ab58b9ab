#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace kelmar {

/// What a track moves on its object.
enum class Channel {
    Position,     ///< Local, in xyz.
    Rotation,     ///< Local, as `ToSample` packs it.
    Scale,        ///< Local, in xyz.
    Weight,       ///< Of the object's first `Constraint`, in x.
    Opacity,      ///< Of the object's canvas group, in x.
    RectPosition, ///< Of the object's UI rectangle, from its anchors, in xy.
};

inline Vec4 ToSample(float value) {
    return {value, 0, 0, 0};
}
inline Vec4 ToSample(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 ToSample(Vec3 value) {
    return {value, 0};
}
inline Vec4 ToSample(Quat value) {
    return {value.x, value.y, value.z, value.w};
}

struct Track {
    /// From the animator's object, which itself is the empty path. A track whose target is missing does nothing.
    std::string path;
    Channel channel = Channel::Position;
    /// Evenly spread from the clip's start to its end, both included; a single one is a constant.
    /// Neighbouring rotations must lie on the same side (a positive dot product).
    std::vector<Vec4> samples;

    /// `phase` is 0..1. A rotation comes back a little short of unit length.
    Vec4 At(float phase) const {
        const size_t last = samples.size() - 1;
        const float position = phase * static_cast<float>(last);
        const auto index = static_cast<size_t>(position);
        if (index >= last) return samples[last];
        return samples[index] + (samples[index + 1] - samples[index]) * (position - static_cast<float>(index));
    }
};

struct ClipEvent {
    /// Seconds from the clip's start.
    float time = 0;
    /// Who hears it: see `Animator::On`.
    std::string method;
    std::string text;
    /// Also raised when another state takes over before it is reached, for an event that the game waits for.
    bool evenIfCutShort = false;
};

struct AnimationClip {
    /// Seconds, above zero.
    float length = 1;
    /// Otherwise it holds its last pose.
    bool loops = false;
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<ClipEvent> events;
};

} // namespace kelmar
