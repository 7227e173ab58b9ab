/*
 * Assembles the animator of the infected from two layers. The lower one holds a state for each
 * gait, chosen by "Type" and blended over speed by "PosY". The upper one plays attacks and
 * flinches from the spine up, each started by its trigger and falling back to CALM.
 */
#include "content/people/clips/infected_clips.h"
#include "content/people/skeleton.h"
#include "platform/animation/animator_controller.h"

namespace kelmar::content {
namespace {

/// Metres a second: from a shamble to a sprint.
constexpr std::array SPEEDS{0.4f, 0.8f, 1.5f, 2.2f, 3.2f, 4.8f};
constexpr char CALM[] = "Calm";

AnimatorLayer BodyLayer() {
    AnimatorLayer layer;
    // The transition has no `from`, so it is not tied to the state being left. "Type" is compared
    // with the enum's number, so reordering InfectedGait changes which value picks which gait.
    const auto add = [&](const char* name, InfectedGait style) {
        AnimatorState state{.name = name, .clip = MakeAsset(InfectedIdleClip(style)), .blendY = "PosY"};
        for (const float speed : SPEEDS) state.blend.push_back({{0, speed}, MakeAsset(InfectedMoveClip(style, speed))});
        layer.states.push_back(std::move(state));
        layer.transitions.push_back({.to = name, .when = {{"Type", static_cast<float>(style)}}});
    };
    add("Dragging", InfectedGait::Dragging);
    add("Reaching", InfectedGait::Reaching);
    add("Feral", InfectedGait::Feral);
    return layer;
}

} // namespace

AnimatorController MakeInfectedController() {
    std::vector<AnimatorParameter> parameters{
        {"PosY"}, {"Type", ParameterKind::Int}, {"Grounded", ParameterKind::Trigger}};
    // With a weight of 0 this layer shows nothing until the weight is raised. The mask is why the
    // legs of a Lunge do not matter.
    AnimatorLayer upperBody{.states = {{CALM}}, .mask = {BonePath(Bone::Spine)}, .weight = 0};
    // One name serves as parameter, state and condition, so the three cannot drift apart.
    const auto add = [&](const char* trigger, AnimationClip clip, float fade) {
        parameters.push_back({trigger, ParameterKind::Trigger});
        upperBody.states.push_back({trigger, MakeAsset(std::move(clip))});
        upperBody.transitions.push_back({.to = trigger, .when = {{trigger}}, .fade = fade});
        upperBody.transitions.push_back({.from = {trigger}, .to = CALM, .afterPasses = 1, .fade = 0.3f});
    };
    add("Attack1", SwipeClip(), 0.15f);
    add("Attack2", BiteClip(), 0.15f);
    // The fade is just shorter than the 0.08 s at which FlinchClip reaches its struck pose, so a
    // longer one would blur the blow.
    add("Damage1", FlinchClip(Flinch::Head), 0.07f);
    add("Damage2", FlinchClip(Flinch::LeftShoulder), 0.07f);
    add("Damage3", FlinchClip(Flinch::Belly), 0.07f);
    return {std::move(parameters), {BodyLayer(), std::move(upperBody)}};
}

} // namespace kelmar::content
