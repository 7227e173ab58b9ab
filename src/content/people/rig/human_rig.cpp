/*
 * Builds the objects and constraints through which a figure's trunk turns towards an aim target
 * while its weapon and hands come along. An assembler makes the skeleton, the rig's root on the
 * chest and the weapon's holder, then adds targets, anchors and rigs step by step and returns the
 * filled record. The trunk carries the holder, the holder carries the grips, and the arms reach
 * for copies of those grips, so the later rigs build on the earlier ones. Clips and game code find
 * parts by path or child index, which makes names and the order of adding part of the contract.
 */
#include "content/people/rig/human_rig.h"

#include "content/people/clips/controllers.h"
#include "content/people/clips/human_stances.h"
#include "content/people/rig/rig_parts.h"
#include "content/people/rig/weapon_hold.h"
#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"

namespace kelmar::content {
namespace {

constexpr Vec3 STRAIGHT_AHEAD{0, 1.5f, 20};
/// Degrees.
constexpr float BODY_AIM_LIMIT = 60;
// Of the turn towards the aim.
constexpr float SPINE_SHARE = 0.28f;
// Together with `SPINE_SHARE` this is 0.64, and `AddWeaponAim` gives the remaining 0.36 to the
// weapon's pivot. The neck's share stays out of that sum because the arms branch off below the
// neck.
constexpr float SPINE1_SHARE = 0.36f;
constexpr float NECK_SHARE = 0.3f;
/// So far off that the elbows point the same way in every stance.
constexpr float HINT_DISTANCE = 4;
// Taken as a local position of the left hint, this moves it inwards from x = -1.8 (4 times -0.45)
// to -0.6.
constexpr Vec3 ELBOW_UNDER_THE_SIGHTS{1.2f, 0, 0};

/// Builds the rigs in the order in which they are solved: trunk, weapon, hands.
class RigAssembly {
public:
    explicit RigAssembly(Object& figure)
        : root(figure),
          human{.skeleton = AddSkeleton(figure)},
          system(human.skeleton[Bone::Spine2].AddChild(rig::RIG_ROOT)),
          holder(system.AddChild("WeaponHolder", StandingCarry(Armed::Rifle))) {}

    // The targets have to exist before `AddBodyAim`, and the grips before `AddHandReach` and
    // `AddHandIK`, which dereference them.
    HumanRig Assemble() {
        human.animator = root.Add<Animator>(LoadHumanController());
        // Sits on the rig's root, so paths such as `rig::KICK` hold for its clips as they stand;
        // clips of the animator above need `rig::FromFigure`.
        human.rigControllerAnim = system.Add<Animator>(LoadWeaponRigController());
        human.lookAtTarget = root.AddChild("LookAtTarget", {STRAIGHT_AHEAD});
        human.crosshairTarget = root.AddChild("CrosshairTarget", {STRAIGHT_AHEAD});
        human.neck = human.skeleton[Bone::Neck];
        human.leftHand = human.skeleton[Bone::LeftHand];
        AddHandAnchor();
        AddSlots();
        AddBodyAim();
        AddWeaponPoses();
        AddWeaponAim();
        AddWeaponMotion();
        AddHandReach();
        AddHandIK();
        return human;
    }

private:
    Rig& AddRig(std::string name, float weight = 1) {
        Rig& added = system.AddChild(std::move(name)).Add<Rig>();
        added.SetWeight(weight);
        return added;
    }

    /// `path` is a rig's name, a slash and the new object's name.
    template <class T>
    T& Constrain(std::string_view path, Object& moved, float weight = 1) {
        // "WeaponPose/Up" splits at 10 into the rig "WeaponPose" and the new object "Up". `AddRig`
        // must have made that rig already, as the child found is dereferenced at once.
        const size_t slash = path.find('/');
        T& constraint = system.FindChild(path.substr(0, slash))->AddChild(std::string(path.substr(slash + 1))).Add<T>();
        constraint.constrained = moved;
        constraint.SetWeight(weight);
        return constraint;
    }

    void FollowAim(std::string_view path, Object& turned, float share) {
        auto& aim = Constrain<MultiAimConstraint>(path, turned);
        aim.target = human.lookAtTarget;
        aim.ahead = root;
        aim.share = share;
        aim.limit = BODY_AIM_LIMIT;
    }

    void AddHandAnchor() {
        // The first-person camera takes the first two children for its eye and its rear sight.
        holder.AddChild("EyeAim");
        holder.AddChild("RearSightAim");
        human.activeWeaponParent = holder.AddChild("ActiveWeapon");
        human.right_hand_grip = holder.AddChild("RightGrip");
        human.left_hand_grip = holder.AddChild("LeftGrip");
        human.right_hand_grip_aux = holder.AddChild("RightGripAux");
        human.left_hand_grip_aux = holder.AddChild("LeftGripAux");

        ParentConstraint& inHand = human.activeWeaponParent->Add<ParentConstraint>();
        inHand.source = human.skeleton[Bone::RightHand];
        // `HandOnHandle` places the hand as seen from the handle; the constraint has the hand as
        // its source and needs the handle as seen from the hand.
        inHand.offset = HandOnHandle(Side::Right).Relative({});
        // At weight 0 the weapon stays with the holder and the hands come to it.
        inHand.SetWeight(0);
    }

    // The slots hang from bones and not from the holder, so a stowed weapon moves with the body
    // and ignores the aim. The two on the back mirror each other in x and in roll.
    void AddSlots() {
        Object& chest = human.skeleton[Bone::Spine2];
        human.primarySlotParent_1 = chest.AddChild("PrimarySlot1", {{0.19f, -0.05f, -0.175f}, Euler(3, 0, -5)});
        human.primarySlotParent_2 = chest.AddChild("PrimarySlot2", {{-0.19f, -0.05f, -0.175f}, Euler(3, 0, 5)});
        human.pistolSlotParent = human.skeleton[Bone::RightThigh].AddChild("PistolSlot", {{0.108f, -0.07f, -0.02f}});
        human.knifeSlotParent = human.skeleton[Bone::Hips].AddChild("KnifeSlot", {{-0.2f, 0.03f, -0.02f}});
    }

    void AddBodyAim() {
        human.aimBodyLayer = AddRig("AimBody");
        FollowAim("AimBody/Spine", human.skeleton[Bone::Spine], SPINE_SHARE);
        FollowAim("AimBody/Spine1", human.skeleton[Bone::Spine1], SPINE1_SHARE);
        // Must stay the third child: users of `aimBodyLayer` expect the two spine constraints at 0
        // and 1 and this one at 2.
        Constrain<OverrideTransformConstraint>(rig::BODY_RECOIL, human.skeleton[Bone::Spine2]);
        FollowAim("AimBody/Neck", human.skeleton[Bone::Neck], NECK_SHARE);
    }

    void AddWeaponPoses() {
        human.weaponPose = AddRig("WeaponPose");
        human.riflePoseUp = ToWeaponPose(StandingCarry(Armed::Rifle));
        human.pistolPoseUp = ToWeaponPose(StandingCarry(Armed::Pistol));
        // The holder and the "WeaponPose" object are siblings, so the holder's own local placement
        // makes "Up" coincide with it, and the standing rifle carry is the pose at the start.
        Constrain<MultiParentConstraint>("WeaponPose/Up", holder)
            .GetObject()
            .SetLocalPlacement(holder.LocalPlacement());
        // With "Up" at index 0, this order puts crouching at 2 and lying at 3, where users of
        // `weaponPose` look for them. Weight 0 leaves "Up" in charge at first.
        for (const char* const pose : {rig::SPRINT_POSE, rig::CROUCH_POSE, rig::PRONE_POSE})
            Constrain<MultiParentConstraint>(pose, holder, 0);
    }

    void AddWeaponAim() {
        human.aimLayer = AddRig("WeaponAim", 0);
        // The pivot is the rig's own object, so the aim pose below it swings round the point
        // between the shoulders when the pivot turns.
        Object& pivot = human.aimLayer->GetObject().SetLocalPosition(rig::AIM_PIVOT);
        // The arms make up what the trunk leaves of the turn, so a pistol stays in front of the eyes.
        FollowAim("WeaponAim/Swing", pivot, 1 - SPINE_SHARE - SPINE1_SHARE);
        Constrain<MultiParentConstraint>(rig::AIM_POSE, holder);
        auto& direction = Constrain<MultiAimConstraint>("WeaponAim/Direction", holder);
        direction.target = human.lookAtTarget;
        direction.limit = BODY_AIM_LIMIT;
    }

    void AddWeaponMotion() {
        AddRig("WeaponMotion");
        Constrain<MultiParentConstraint>(rig::LOWERED_POSE, holder, 0);
        Constrain<OverrideTransformConstraint>(rig::HANDLING, holder);
        Constrain<OverrideTransformConstraint>(rig::KICK, holder);
    }

    // The `_aux` objects first copy the grips and then take the clips' offsets, which leaves the
    // grips themselves in place on the holder. The pouch comes last, to draw the left hand away
    // from whatever the earlier steps gave.
    void AddHandReach() {
        AddRig("HandReach");
        Constrain<ParentConstraint>("HandReach/LeftGrip", *human.left_hand_grip_aux).source = human.left_hand_grip;
        Constrain<ParentConstraint>("HandReach/RightGrip", *human.right_hand_grip_aux).source = human.right_hand_grip;
        Constrain<OverrideTransformConstraint>(rig::LEFT_REACH, *human.left_hand_grip_aux);
        Constrain<OverrideTransformConstraint>(rig::RIGHT_REACH, *human.right_hand_grip_aux);
        auto& pouch = Constrain<ParentConstraint>(rig::POUCH_REACH, *human.left_hand_grip_aux, 0);
        pouch.source = human.skeleton[Bone::Spine];
        pouch.offset = {{-0.21f, -0.03f, 0.065f}, Euler(55, 25, 0)};
    }

    void AddHandIK() {
        human.handIK = AddRig("HandIK", 0);
        const auto reach = [&](std::string_view path, Side side, Object& target) -> Ref<Object> {
            auto& arm = Constrain<TwoBoneIKConstraint>(path, human.skeleton[OnSide(Bone::LeftHand, side)]);
            // The elbow objects hang from the root, so the trunk's turning does not swing them.
            // The left one stands at (-1.8, -3, -0.4), and its hint is a separate child that can
            // be shifted from there.
            arm.target = target;
            arm.offset = HandOnHandle(side);
            arm.hint = root.AddChild("Elbow", {UP + rig::ElbowDirection(side) * HINT_DISTANCE}).AddChild("Hint");
            return arm.hint;
        };
        // Left goes first because the support hand's constraint is expected at the first child of
        // `handIK`.
        human.hit_L = reach("HandIK/Left", Side::Left, *human.left_hand_grip_aux);
        human.hit_L_firstPersonPos = ELBOW_UNDER_THE_SIGHTS;
        reach("HandIK/Right", Side::Right, *human.right_hand_grip_aux);
    }

    // Members are initialised in this order, whatever the constructor's list says: the rig's root
    // needs the skeleton's chest, and the holder needs the rig's root.
    Object& root;
    HumanRig human;
    Object& system;
    Object& holder;
};

} // namespace

HumanRig AddHumanRig(Object& root) {
    return RigAssembly(root).Assemble();
}

} // namespace kelmar::content
