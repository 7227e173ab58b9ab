/*
 * Assembles the survivor's controller out of its parameters and four layers. On the body layer,
 * every pairing of a bearing with a stance has a state that blends an idle clip with moves by "Pos
 * X" and "Pos Y", and transitions choose among the states by "Pose" and the weapon flags. The
 * holster and melee layers answer to triggers and cover only part of the skeleton. States and
 * parameters are tied together by their names alone, so a name has to change everywhere at once.
 */
#include "content/people/clips/controllers.h"
#include "content/people/clips/human_clips.h"
#include "platform/animation/animator_controller.h"

namespace kelmar::content {
namespace {

// The controller's speed multipliers, which "Pos X" and "Pos Y" carry.
constexpr float CRAWLING = 0.1f;
constexpr float CREEPING = 0.2f;
constexpr float FIRING = 0.35f;
constexpr float AIMING = 0.45f;
constexpr float CROUCHING = 0.5f;
constexpr float RUNNING = 1;
// At 3.5 m/s for 1 this makes 5.25 m/s. SPRINT_SPEED in human_moves.cpp repeats the 1.5, and the
// two must change together, or the sprint clips get the wrong weight for the sprint carry.
constexpr float SPRINTING = 1.5f;

// Seconds of cross-fade.
constexpr float BEARING_FADE = 0.25f;
constexpr float STANCE_FADE = 0.35f;
constexpr float ACTION_FADE = 0.07f;

// Parts of a clip after which the next state fades in.
constexpr float NEARLY_DONE = 0.88f;
// Of the jump's 1.15 s this is 0.87 s: after the mover is back on the ground at 0.8 s, and just
// before the deepest bend of the knees at 0.9 s.
constexpr float LANDED = 0.76f;

// A way of holding a weapon, the suffix it gives to state names, and the conditions under which it
// applies.
struct NamedBearing {
    std::string name;
    Bearing bearing;
    std::vector<AnimatorCondition> when;
};

// Exactly one of the five sets holds for any mix of the flags. A rifle wins if both weapon flags
// are set, and empty hands ignore "IsAiming". A new bearing must keep the sets apart, or two
// transitions would compete.
std::vector<NamedBearing> Bearings() {
    return {{"Hands", {Armed::Hands}, {{"IsRifle", 0}, {"IsPistol", 0}}},
            {"Rifle", {Armed::Rifle}, {{"IsRifle"}, {"IsAiming", 0}}},
            {"Rifle Aiming", {Armed::Rifle, true}, {{"IsRifle"}, {"IsAiming"}}},
            {"Pistol", {Armed::Pistol}, {{"IsRifle", 0}, {"IsPistol"}, {"IsAiming", 0}}},
            {"Pistol Aiming", {Armed::Pistol, true}, {{"IsRifle", 0}, {"IsPistol"}, {"IsAiming"}}}};
}

AnimatorState MovingState(std::string name, Stance stance, Bearing bearing) {
    AnimatorState state{std::move(name), MakeAsset(IdleClip(stance, bearing)), "Pos X", "Pos Y"};
    const auto add = [&](float degrees, float amount, float multiplier) {
        // Degrees run from straight ahead towards the right: 0 gives (0, amount) and 90 gives
        // (amount, 0).
        const Vec2 at = Vec2{std::sin(Radians(degrees)), std::cos(Radians(degrees))} * amount;
        // On his feet a survivor backs away at half speed at most, which the parameters do not show.
        const float forwards = stance == Stance::Prone ? at.y : std::max(at.y, -multiplier / 2);
        // The clip sits at the parameters' value but moves at the capped speed. Running straight
        // back sits at (0, -1) and strides at -0.5 * 3.5 = -1.75 m/s; creeping back at -0.2 is
        // under the cap and keeps its -0.7 m/s.
        state.blend.push_back({at, MakeAsset(MoveClip(stance, bearing, Vec2{at.x, forwards} * HUMAN_SPEED))});
    };

    if (stance == Stance::Prone) {
        for (const float degrees : {0, 90, 180, 270}) add(degrees, CRAWLING, CRAWLING);
        return state;
    }
    for (const float degrees : {0, 45, 90, 135, 180, 225, 270, 315}) {
        // Tested before the stance, so a crouching survivor who aims gets the same rings of speeds
        // as a standing one.
        if (bearing.aiming) {
            add(degrees, CREEPING, AIMING);
            add(degrees, FIRING, FIRING);
            add(degrees, AIMING, AIMING);
        } else if (stance == Stance::Crouching) {
            add(degrees, CREEPING, CROUCHING);
            add(degrees, CROUCHING, CROUCHING);
        } else {
            add(degrees, CREEPING, RUNNING);
            add(degrees, AIMING, RUNNING);
            add(degrees, RUNNING, RUNNING);
            // Only 0, 45 and 315 degrees pass, the last as -45, so there is no sprint sideways or
            // backwards.
            if (std::abs(DeltaAngle(0, degrees)) < 90) add(degrees, SPRINTING, SPRINTING);
        }
    }
    return state;
}

AnimatorLayer BodyLayer() {
    const std::vector<NamedBearing> bearings = Bearings();
    // The names of one kind of state under every bearing. The prefix has to end in its space:
    // "Standing " gives "Standing Rifle Aiming".
    const auto all = [&](const std::string& prefix) {
        std::vector<std::string> names;
        for (const NamedBearing& each : bearings) names.push_back(prefix + each.name);
        return names;
    };

    AnimatorLayer layer;
    for (const NamedBearing& each : bearings) {
        layer.states.push_back(MovingState("Standing " + each.name, Stance::Standing, each.bearing));
        layer.states.push_back(MovingState("Crouching " + each.name, Stance::Crouching, each.bearing));
        layer.states.push_back(MovingState("Prone " + each.name, Stance::Prone, each.bearing));
        layer.states.push_back({"Lying Down " + each.name, MakeAsset(LieDownClip(each.bearing))});
        layer.states.push_back({"Getting Up " + each.name, MakeAsset(GetUpClip(each.bearing))});
        layer.states.push_back({"Jumping " + each.name, MakeAsset(JumpClip(each.bearing))});

        // Leads from a kind of state under any bearing to one under this bearing, so that one fade
        // can change weapon and stance together. For "Rifle", the link from "Standing " to
        // "Crouching " needs "IsRifle", no "IsAiming", and "Pose" at 1.
        const auto link = [&](const std::string& from, const std::string& to, AnimatorCondition condition, float fade,
                              std::optional<float> afterPasses = {}) {
            std::vector<AnimatorCondition> when = each.when;
            when.push_back(std::move(condition));
            layer.transitions.push_back({all(from), to + each.name, std::move(when), afterPasses, fade});
        };
        const AnimatorCondition standing{"Pose", 0}, crouching{"Pose", 1}, prone{"Pose", 2};
        // A jump starts from standing only. Nothing links one jump to another, so a change of
        // weapon in the air shows when the jump is left.
        link("Standing ", "Jumping ", {"Jump"}, ACTION_FADE);
        link("Jumping ", "Standing ", standing, BEARING_FADE, LANDED);
        // Unlike the landing on his feet, crouching or lying down does not wait for the clip.
        link("Jumping ", "Crouching ", crouching, STANCE_FADE);
        link("Jumping ", "Lying Down ", prone, BEARING_FADE);
        link("Standing ", "Standing ", standing, BEARING_FADE);
        link("Standing ", "Crouching ", crouching, STANCE_FADE);
        link("Standing ", "Lying Down ", prone, BEARING_FADE);
        link("Crouching ", "Standing ", standing, STANCE_FADE);
        link("Crouching ", "Crouching ", crouching, BEARING_FADE);
        link("Crouching ", "Lying Down ", prone, BEARING_FADE);
        link("Getting Up ", "Standing ", standing, STANCE_FADE, NEARLY_DONE);
        link("Getting Up ", "Crouching ", crouching, BEARING_FADE, NEARLY_DONE);
        link("Getting Up ", "Lying Down ", prone, BEARING_FADE);
        link("Lying Down ", "Prone ", prone, STANCE_FADE, NEARLY_DONE);
        // The way up always leads through "Getting Up ", even out of a half-finished lying down.
        // Whether he then stands or crouches is decided by "Pose" as that clip nears its end.
        for (const char* const from : {"Prone ", "Lying Down "})
            for (const AnimatorCondition& upright : {standing, crouching})
                link(from, "Getting Up ", upright, BEARING_FADE);
        link("Prone ", "Prone ", prone, BEARING_FADE);
    }
    return layer;
}

/// The game drops the holster layer's weight the moment the weapon has changed place. The same states on the layer
/// below it let the arms finish their move.
AnimatorLayer HolsterLayer() {
    // "Free" has no clip and is where both moves end. They leave at 0.88 of their length: 0.31 s
    // into the pull-out's 0.35 s, and 0.57 s into the put-away's 0.65 s.
    return {.states = {{"Free"},
                       {"Pull Out", MakeAsset(ReachForHolsterClip(0.2f))},
                       {"Put Away", MakeAsset(ReachForHolsterClip(0.5f))}},
            .transitions = {{.to = "Pull Out", .when = {{PULL_OUT_TRIGGER}}, .fade = 0.18f},
                            {.to = "Put Away", .when = {{PUT_AWAY_TRIGGER}}, .fade = 0.4f},
                            {.from = {"Pull Out", "Put Away"}, .to = "Free", .afterPasses = NEARLY_DONE, .fade = 0.3f}},
            .mask = {BonePath(Bone::LeftCollar), BonePath(Bone::RightCollar)}};
}

AnimatorLayer MeleeLayer() {
    // "Throw" takes no speed parameter, so its release stays at the time that the game counts on,
    // whatever "MeleeSpeed" says. The layer starts without weight and shows nothing until that is
    // raised.
    return {.states = {{"Guard", MakeAsset(GuardClip())},
                       {.name = "Slash", .clip = MakeAsset(SlashClip()), .speedParameter = "MeleeSpeed"},
                       {.name = "Chop", .clip = MakeAsset(ChopClip()), .speedParameter = "MeleeSpeed"},
                       {"Throw", MakeAsset(ThrowClip())}},
            .transitions = {{.to = "Slash", .when = {{"Melee1"}}, .fade = ACTION_FADE},
                            {.to = "Chop", .when = {{"Melee2"}}, .fade = ACTION_FADE},
                            {.to = "Throw", .when = {{"ThrowGrenade"}}, .fade = ACTION_FADE},
                            {.from = {"Slash", "Chop", "Throw"}, .to = "Guard", .afterPasses = 1, .fade = 0.2f}},
            .mask = {BonePath(Bone::Spine)},
            .weight = 0};
}

} // namespace

AnimatorController MakeHumanController() {
    // "MeleeSpeed" has to start at 1, since at 0 the strikes would stand still.
    std::vector<AnimatorParameter> parameters{{"Pos X"},
                                              {"Pos Y"},
                                              {"MeleeSpeed", ParameterKind::Float, 1},
                                              {"Pose", ParameterKind::Int},
                                              {"IsHands", ParameterKind::Bool, 1}};
    for (const char* const name : {"IsUp", "IsAiming", "IsRifle", "IsPistol"})
        parameters.push_back({name, ParameterKind::Bool});
    for (const char* const name :
         {"Grounded", "Jump", "Reload", PULL_OUT_TRIGGER, PUT_AWAY_TRIGGER, "Melee1", "Melee2", "ThrowGrenade"})
        parameters.push_back({name, ParameterKind::Trigger});

    const AnimatorLayer followThrough = HolsterLayer();
    // Copied before the weight is cleared, so the lower layer keeps its own. The same triggers
    // drive both, which keeps them in step.
    AnimatorLayer holster = followThrough;
    holster.weight = 0;
    // The order gives the layers their numbers, 0 to 3, so a new layer belongs at the end.
    return {std::move(parameters), {BodyLayer(), followThrough, std::move(holster), MeleeLayer()}};
}

} // namespace kelmar::content
