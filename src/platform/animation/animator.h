#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/object.h"

namespace kelmar {

class AnimationSystem;
class LayerPlayer;
class PoseMixer;
class PoseTargets;

/// Plays an `AnimatorController` on the objects below its own. While it is disabled everything stands still.
/// Naming a parameter, state or layer that the controller lacks is logged as an error, and a value that is not finite
/// is refused with a warning.
class Animator final : public Component {
public:
    explicit Animator(Asset<AnimatorController> animatorController);
    ~Animator() override;

    const AnimatorController& Controller() const { return *controller; }

    void SetFloat(std::string_view name, float value);
    /// Closes in on `value`, by about two thirds of the way in `dampTime` seconds when called every frame.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// Holds for the next animation step only, so one that no state answers is forgotten.
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // By the index into `Controller().Parameters()`, for keeping a copy elsewhere in step. Any kind is a float here,
    // and writing 1 to a trigger sets it.

    float GetParameter(size_t index) const { return values.at(index); }
    void SetParameter(size_t index, float value);
    /// How often a trigger has been set so far.
    uint32_t TimesTriggered(size_t index) const { return timesTriggered.at(index); }

    int LayerCount() const;
    /// Clamped to 0..1.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    /// 1 is the clips' own speed; never below 0.
    void SetSpeed(float value);

    /// From its start, also when it is already playing.
    void Play(std::string_view state, int layer = 0);
    /// The state that plays or is fading in.
    std::string_view CurrentState(int layer = 0) const;
    /// Back to the default states, parameters and layer weights. Events that are still to come are dropped.
    void Rebind();
    /// Moves the first layer's cycles on by this part of a pass without events, so that a crowd does not march in step.
    void ShiftCycles(float passes);

    /// The clips' events that name this method, with their text. They are raised once this frame's poses and
    /// constraints are in place.
    Event<const std::string&>& On(std::string_view method);

    /// For figures in a crowd, which have no constraints: well out of the main camera's view, only the states and
    /// events go on. Whatever reads the bones then calls `CatchUpPose` first.
    void SkipPoseWhileUnseen() { skipsUnseenPose = true; }
    /// Does nothing unless this frame's pose was skipped.
    void CatchUpPose();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    std::optional<size_t> IndexOf(std::string_view name) const;
    bool HasLayer(int layer) const;
    void Advance(float deltaTime);
    void ApplyPose(PoseMixer& mixer);
    void RaiseEvents();

    Asset<AnimatorController> controller;
    std::vector<float> values;
    std::vector<uint32_t> timesTriggered;
    std::vector<LayerPlayer> layers;
    std::unique_ptr<PoseTargets> targets;
    std::vector<const ClipEvent*> dueEvents;
    std::map<std::string, Event<const std::string&>, std::less<>> listeners;
    float speed = 1;
    bool skipsUnseenPose = false;
    bool poseIsStale = false;
};

} // namespace kelmar
