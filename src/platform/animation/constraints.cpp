/*
 * Bends the animated pose by goals in the world and undoes it again. Apply scales the weight by
 * the rig's and calls the Solve of the subclass, which works out a goal and hands it to Bend,
 * directly or through BendTowards. Bend records each change, and TakeBack uses those records to
 * restore the pose, so it has to run before the next pose is laid down.
 */
#include "platform/animation/constraints.h"

#include "platform/animation/animation_system.h"
#include "platform/animation/two_bones.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

// A value that is not finite leaves the old weight in place.
void SetClamped(float& weight, float value) {
    if (IsFinite(value))
        weight = Clamp01(value);
    else
        Log::Warning("A rig was given a weight that is not finite");
}

Placement ParentPlacement(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent ? parent->WorldPlacement() : Placement{};
}

} // namespace

void Rig::SetWeight(float value) {
    SetClamped(weight, value);
}

void Constraint::SetWeight(float value) {
    SetClamped(weight, value);
}

void Constraint::OnAttach() {
    // An object that was set before attaching is kept.
    if (!constrained) constrained = GetObject();
    rig = GetObject().GetInParents<Rig>();
    AnimationSystem& system = GetWorld().Use<AnimationSystem>();
    (rig ? system.rigged : system.loose).emplace_back(this);
}

void Constraint::Bend(Object& object, Vec3 localPosition, Quat localRotation) {
    const Placement before = object.LocalPlacement();
    object.SetLocalPlacement({localPosition, glm::normalize(localRotation), before.scale});
    // The placement is read back, not copied from the arguments, so that TakeBack can compare it
    // exactly with what the object holds.
    changes.push_back({object, before, object.LocalPlacement()});
}

void Constraint::BendTowards(Object& object, Vec3 position, Quat rotation, float strength) {
    // The goal moves into the parent's space because Bend sets local values.
    const Placement goal = ParentPlacement(object).Relative({position, rotation});
    Bend(object, Lerp(object.LocalPosition(), goal.position, strength),
         Slerp(object.LocalRotation(), goal.rotation, strength));
}

void Constraint::Apply() {
    // A weight of 0.5 in a rig of 0.5 gives a strength of 0.25.
    const float strength = rig ? weight * rig->Weight() : weight;
    if (strength > 0 && IsRunning() && constrained) Solve(*constrained, strength);
}

void Constraint::TakeBack() {
    for (const Change& change : changes) {
        if (!change.object) continue;
        // What the game has set since then is the new ground to start from.
        const Placement& now = change.object->LocalPlacement();
        // Position and rotation are judged apart: an object that was moved since, but not turned,
        // keeps its new position and gets its old rotation back.
        change.object->SetLocalPlacement({now.position == change.after.position ? change.before.position : now.position,
                                          now.rotation == change.after.rotation ? change.before.rotation : now.rotation,
                                          now.scale});
    }
    changes.clear();
}

void ParentConstraint::Solve(Object& moved, float strength) {
    if (!source) return;
    const Placement goal = source->WorldPlacement() * offset;
    BendTowards(moved, goal.position, goal.rotation, strength);
}

void MultiParentConstraint::Solve(Object& moved, float strength) {
    BendTowards(moved, GetObject().Position(), GetObject().Rotation(), strength);
}

void PositionConstraint::Solve(Object& moved, float strength) {
    if (!source) return;
    const Vec3 goal = ParentPlacement(moved).InversePoint(source->Position()) + offset;
    Bend(moved, Lerp(moved.LocalPosition(), goal, strength), moved.LocalRotation());
}

void OverrideTransformConstraint::Solve(Object& moved, float strength) {
    const Placement& added = GetObject().LocalPlacement();
    // The added position is turned by the local rotation from before this bend, so it runs along
    // the object's own axes.
    Bend(moved, moved.LocalPosition() + moved.LocalRotation() * added.position * strength,
         moved.LocalRotation() * Slerp(Quat{}, added.rotation, strength));
}

void MultiAimConstraint::Solve(Object& moved, float strength) {
    if (!target) return;
    const Quat facing = ahead ? ahead->Rotation() : moved.Rotation();
    const Quat aimed = RotateTowards(facing, LookRotation(target->Position() - moved.Position()), limit);
    // The turn from `facing` to `aimed` is applied in world space on top of the object's rotation.
    // With a limit of 60 and a share of 0.5, it turns by at most 30 degrees.
    BendTowards(moved, moved.Position(), aimed * Inverse(facing) * moved.Rotation(), strength * share);
}

void TwoBoneIKConstraint::Solve(Object& moved, float strength) {
    const Ref<Object> lower = moved.Parent();
    const Ref<Object> upper = lower ? lower->Parent() : nullptr;
    if (!target || !hint || !upper) return;

    const Placement goal = target->WorldPlacement() * offset;
    const Vec3 scale = upper->WorldPlacement().scale;
    // The scale brings the bone lengths to world size, to match the goal.
    const TwoBones limb{lower->LocalPosition() * scale, moved.LocalPosition() * scale, jointSide};
    const TwoBones::Rotations reach =
        limb.Reach(goal.position - upper->Position(), hint->Position() - upper->Position());
    const Quat lowerRotation = limb.RollWithTip(reach.lower, goal.rotation);

    // `above` is the solved world rotation of the bone's parent. It is not read from the object,
    // which has gone only part of the way when the strength is below 1.
    const auto turn = [&](Object& bone, Quat above, Quat rotation) {
        Bend(bone, bone.LocalPosition(), Slerp(bone.LocalRotation(), Inverse(above) * rotation, strength));
    };
    turn(*upper, ParentPlacement(*upper).rotation, reach.upper);
    turn(*lower, reach.upper, lowerRotation);
    turn(moved, lowerRotation, goal.rotation);
}

} // namespace kelmar
