/*
 * Gives a figure what it needs to be hit and to be replaced by a ragdoll. The living root gets
 * capsules on its bones and a `RagdollSetup` that holds the ragdoll's template; the template's own
 * root gets a limp skeleton and a `Ragdoll`. Both components are filled by one helper, so they
 * name the same four bones.
 */
#include "content/people/mortal_body.h"

#include "content/people/people.h"
#include "content/people/ragdoll_limbs.h"
#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_group.h"
#include "survivor/ragdoll/ragdoll.h"
#include "zone/game/layers.h"

namespace kelmar::content {
namespace {

// Works for any component that has these four fields; the two used here need no common base.
template <class T>
T& AddWithPoseBones(Object& root, const Skeleton& skeleton) {
    T& component = root.Add<T>();
    component.head = skeleton[Bone::Head];
    component.hips = skeleton[Bone::Hips];
    component.leftArm = skeleton[Bone::LeftUpperArm];
    component.rightArm = skeleton[Bone::RightUpperArm];
    return component;
}

} // namespace

ColliderGroup& AddHitColliders(Object& root, const Skeleton& skeleton, std::string_view headTag,
                               std::string_view bodyTag, float reach) {
    ColliderGroup& group = root.Add<ColliderGroup>(reach);
    const auto add = [&](Bone bone, Vec3 from, Vec3 to, float radius) {
        // The tag and the layer go on the bone's own object, beside its capsule, so a hit tells
        // head from body.
        Object& object = skeleton[bone].SetTag(bone == Bone::Head ? headTag : bodyTag).SetLayer(Layers::SHOOTABLE);
        object.Add<CapsuleCollider>(from, to, radius);
    };
    add(Bone::Head, {0, 0.04f, 0.01f}, {0, 0.09f, 0}, 0.11f);
    add(Bone::Spine1, {0, -0.19f, 0}, {0, 0.17f, 0}, 0.18f);
    for (const Side side : SIDES) {
        // Up to the joint `end`, or past it to take in the hand or the foot.
        const auto addLimb = [&](Bone end, float length, float radius) {
            // `end` is the joint at the far end, so the capsule goes on its parent: for the
            // forearm it lies on the upper arm and runs to the elbow.
            add(ParentOf(OnSide(end, side)), {}, RestOffset(OnSide(end, side)) * length, radius);
        };
        addLimb(Bone::LeftForearm, 1, 0.07f);
        // The hand has no capsule; the one on the forearm runs 30% past the wrist instead.
        addLimb(Bone::LeftHand, 1.3f, 0.055f);
        addLimb(Bone::LeftShin, 1, 0.095f);
        addLimb(Bone::LeftFoot, 1, 0.075f);
    }
    return group;
}

void AddRagdollSetup(Object& root, const Skeleton& skeleton, std::string_view ragdollPath) {
    AddWithPoseBones<RagdollSetup>(root, skeleton).ragdoll = Load<Template>(ragdollPath);
}

Ragdoll& AddRagdoll(Object& root) {
    const Skeleton skeleton = AddSkeleton(root);
    MakeLimp(skeleton, RAGDOLL_LAYER);
    Ragdoll& ragdoll = AddWithPoseBones<Ragdoll>(root, skeleton);
    ragdoll.armature = skeleton.armature;
    return ragdoll;
}

} // namespace kelmar::content
