#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/resources.h"

namespace kelmar {

enum class ParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float initial = 0;
};

struct BlendPoint {
    /// The values of the two blend parameters at which this clip plays alone; never both zero.
    Vec2 at{0};
    Asset<AnimationClip> clip;
};

struct AnimatorState {
    std::string name;
    /// Without one, the layers below show through.
    Asset<AnimationClip> clip;
    /// Looping clips that take over from `clip` as the two parameters leave zero; name only one for a 1D blend.
    /// The points lie on spokes from the origin, and past a spoke's last point its clip plays faster. All blends of a
    /// layer keep in step, so legs carry on from state to state; the strongest clip gives the events.
    std::string blendX;
    std::string blendY;
    std::vector<BlendPoint> blend;
    /// A float that scales the playback speed.
    std::string speedParameter;
    /// Seconds of cross-fade when `Animator::Play` or `Animator::Rebind` enters this state.
    float fadeIn = 0;
};

/// Holds while the parameter has the value. A true bool and a set trigger are 1.
struct AnimatorCondition {
    std::string parameter;
    float equals = 1;
};

struct AnimatorTransition {
    /// Empty for any state. A state is entered from itself only by a trigger.
    std::vector<std::string> from;
    std::string to;
    std::vector<AnimatorCondition> when;
    /// Not before the state's clip has played this many times through.
    std::optional<float> afterPasses;
    /// Seconds.
    float fade = 0;
};

struct AnimatorLayer {
    /// The first is the default state.
    std::vector<AnimatorState> states;
    /// The first that holds is taken.
    std::vector<AnimatorTransition> transitions;
    /// The paths that it may move, each with all below it; empty for everything.
    std::vector<std::string> mask;
    /// 0..1: how far it overrides the layers before it. Its states and events run at any weight.
    float weight = 1;
};

struct CompiledController;

/// The state machines of an `Animator`, with every name resolved once and shared by all who use it.
class AnimatorController {
public:
    /// A name that refers to nothing is a `FatalError`.
    AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

    const std::vector<AnimatorParameter>& Parameters() const;
    const std::vector<AnimatorLayer>& Layers() const;
    std::optional<size_t> FindParameter(std::string_view name) const;
    std::optional<size_t> FindState(size_t layer, std::string_view name) const;

    const CompiledController& Compiled() const { return *compiled; }

private:
    std::shared_ptr<const CompiledController> compiled;
};

} // namespace kelmar
