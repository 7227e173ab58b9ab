/*
 * Samples values over time into the tracks of an animation clip, and holds the easing and blending
 * used between keys. AddKeys goes through AddCurve, and AddCurve through AddTrack, which appends
 * to the clip. Set clip.length first, because AddCurve spreads its samples over it.
 */
#include "content/kit/clip_keys.h"

namespace kelmar::content {
namespace {

constexpr float CURVE_SAMPLES_A_SECOND = 60;
constexpr int MIN_CURVE_STEPS = 16;
constexpr float ALIKE = 1e-5f;

} // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth: return Smooth(t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
    }
    return t;
}

Placement Between(const Placement& from, const Placement& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

void AddTrack(AnimationClip& clip, std::string path, Channel channel, std::vector<Vec4> samples) {
    // A quaternion and its negative are the same turn, but blending across a change of sign would
    // go the long way round. Flipping before the test below also lets a still rotation shrink to
    // one sample.
    if (channel == Channel::Rotation)
        for (size_t i = 1; i < samples.size(); ++i)
            if (glm::dot(samples[i - 1], samples[i]) < 0) samples[i] = -samples[i];
    // There must be at least one sample.
    const Vec4 first = samples.front();
    if (std::all_of(samples.begin(), samples.end(), [&](Vec4 each) { return glm::distance(each, first) < ALIKE; }))
        samples = std::vector<Vec4>{first};
    clip.tracks.push_back({std::move(path), channel, std::move(samples)});
}

void AddCurve(AnimationClip& clip, std::string path, Channel channel, const std::function<Vec4(float)>& valueAt) {
    // Half a second gives 30 steps and, with both ends, 31 samples; 0.1 seconds would give 6 steps
    // and is raised to 16.
    const int steps = std::max(RoundToInt(clip.length * CURVE_SAMPLES_A_SECOND), MIN_CURVE_STEPS);
    std::vector<Vec4> samples;
    for (int i = 0; i <= steps; ++i)
        samples.push_back(valueAt(clip.length * static_cast<float>(i) / static_cast<float>(steps)));
    AddTrack(clip, std::move(path), channel, std::move(samples));
}

void AddKeys(AnimationClip& clip, const std::string& path, const Keyframes<Placement>& keys) {
    AddCurve(clip, path, Channel::Position, [&](float time) { return ToSample(ValueAt(keys, time).position); });
    AddCurve(clip, path, Channel::Rotation, [&](float time) { return ToSample(ValueAt(keys, time).rotation); });
}

} // namespace kelmar::content
