#pragma once

#include <vector>

#include "platform/core/object.h"

// Constraints bend the animated pose, every frame afresh, so a weight below 1 never adds up. Those of a rig are solved
// in the order in which they were added, and those outside any rig after all of them.

namespace kelmar {

/// Scales the weights of the constraints on and below its object. Add it before them.
class Rig final : public Component {
public:
    float Weight() const { return weight; }
    /// Clamped to 0..1.
    void SetWeight(float value);

private:
    float weight = 1;
};

/// Does nothing while it is disabled or one of the objects that it needs is gone.
class Constraint : public Component {
public:
    float Weight() const { return weight; }
    /// Clamped to 0..1.
    void SetWeight(float value);

    void OnAttach() override;

    /// The object that it moves: its own unless another is set.
    Ref<Object> constrained;

protected:
    /// `strength` is above 0 and at most 1.
    virtual void Solve(Object& moved, float strength) = 0;
    /// Sets a local placement that is taken back before the next frame's pose.
    void Bend(Object& object, Vec3 localPosition, Quat localRotation);
    /// Bends `object` part of the way to a place in the world.
    void BendTowards(Object& object, Vec3 position, Quat rotation, float strength);

private:
    friend class AnimationSystem;

    struct Change {
        Ref<Object> object;
        Placement before;
        Placement after;
    };

    void Apply();
    void TakeBack();

    Ref<Rig> rig;
    std::vector<Change> changes;
    float weight = 1;
};

/// Moves and turns with `source` as if it were its child.
class ParentConstraint : public Constraint {
public:
    Ref<Object> source;
    /// In the source's space; its scale is not used.
    Placement offset;

private:
    void Solve(Object& moved, float strength) override;
};

/// One of several parents that compete for an object, each by its weight. The parent is this constraint's own object.
class MultiParentConstraint final : public Constraint {
private:
    void Solve(Object& moved, float strength) override;
};

/// Keeps to the position of `source`, and leaves the rotation alone.
class PositionConstraint final : public Constraint {
public:
    Ref<Object> source;
    /// Along the axes of the constrained object's parent.
    Vec3 offset{0};

private:
    void Solve(Object& moved, float strength) override;
};

/// Adds the local position and rotation of its own object, which a clip moves, to those of the constrained one.
class OverrideTransformConstraint final : public Constraint {
private:
    void Solve(Object& moved, float strength) override;
};

/// Turns towards `target`, upright.
class MultiAimConstraint final : public Constraint {
public:
    Ref<Object> target;
    /// When set, the constrained object keeps its pose and is turned by as much as `ahead` would have to turn.
    Ref<Object> ahead;
    /// 0..1: the part of the turn that it takes at full weight, so that several bones can share one turn.
    float share = 1;
    /// Degrees: the largest turn, before `share`.
    float limit = 180;

private:
    void Solve(Object& moved, float strength) override;
};

/// Bends the two bones above the constrained one (a hand) so that it reaches `target` and takes its rotation.
class TwoBoneIKConstraint final : public Constraint {
public:
    Ref<Object> target;
    /// Where the constrained bone belongs in the target's space.
    Placement offset;
    /// The joint points towards it.
    Ref<Object> hint;
    /// Where the joint points in the upper bone's own space: backwards for an elbow.
    Vec3 jointSide = -FORWARD;

private:
    void Solve(Object& moved, float strength) override;
};

} // namespace kelmar
