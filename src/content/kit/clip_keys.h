#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace kelmar::content {

/// How a value travels from the key before to this one.
enum class Ease {
    Smooth, ///< Starts and stops gently.
    Linear,
    In,  ///< Gathers speed and hits the key.
    Out, ///< Darts off and settles.
};

/// 0..1 to 0..1.
float Eased(Ease ease, float t);

template <class T>
struct Keyframe {
    /// Seconds.
    float time;
    T value;
    Ease ease = Ease::Smooth;
};

/// In the order of their times, and never empty.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

inline float Between(float from, float to, float t) {
    return Lerp(from, to, t);
}
inline Vec2 Between(Vec2 from, Vec2 to, float t) {
    return Lerp(from, to, t);
}
inline Vec3 Between(Vec3 from, Vec3 to, float t) {
    return Lerp(from, to, t);
}
inline Quat Between(Quat from, Quat to, float t) {
    return Slerp(from, to, t);
}
Placement Between(const Placement& from, const Placement& to, float t);

/// Holds the first value before the first key, and the last after the last.
template <class T>
T ValueAt(const Keyframes<T>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time)
            return Between(keys[i - 1].value, keys[i].value,
                           Eased(keys[i].ease, InverseLerp(keys[i - 1].time, keys[i].time, time)));
    return keys.back().value;
}

/// Adds a track of evenly spread samples, kept as a single one when they are all alike.
void AddTrack(AnimationClip& clip, std::string path, Channel channel, std::vector<Vec4> samples);
/// Adds a track that follows `valueAt`, which is asked for seconds from 0 to the clip's length.
void AddCurve(AnimationClip& clip, std::string path, Channel channel, const std::function<Vec4(float)>& valueAt);

/// `AddKeys<Vec3>(clip, "Slide", Channel::Position, {{0, {}}, {0.03f, {0, 0, -0.04f}, Ease::Out}, {0.08f, {}}})`.
template <class T>
void AddKeys(AnimationClip& clip, std::string path, Channel channel, const Keyframes<T>& keys) {
    AddCurve(clip, std::move(path), channel, [&](float time) { return ToSample(ValueAt(keys, time)); });
}

/// A position track and a rotation track.
void AddKeys(AnimationClip& clip, const std::string& path, const Keyframes<Placement>& keys);

} // namespace kelmar::content
