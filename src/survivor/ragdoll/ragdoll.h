#pragma once

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {

class CameraFollow;
struct Template;

/// On the model of a survivor or an infected: the body that it leaves, and the bones whose pose that body takes over.
class RagdollSetup final : public Component {
public:
    Ref<Object> head, hips, leftArm, rightArm;
    Asset<Template> ragdoll;
};

/// A dead body. It falls the way it was hit, stiffens, and goes after a while. The local survivor's stays, and takes
/// the camera.
class Ragdoll final : public Component {
public:
    /// On the HUD's spectator panel; nothing for an actor who is not in the room.
    static void SetSpectatorName(int actorNumber, bool isKiller);

    /// Right after the ragdoll is made, and after `isMyPlayer` and `killerActorNumber` are set.
    void Init(const RagdollSetup& ragdollSetup, Vec3 direction, float damage, bool headshot, bool explosion);

    /// Each has a `PhysicsBody`.
    Ref<Object> head, hips, leftArm, rightArm;
    Ref<Object> armature;
    /// A survivor's body, not an infected's.
    bool isPlayer = false;
    bool isMyPlayer = false;
    /// -1 for none.
    int killerActorNumber = -1;

private:
    void TakeOverLooks(const Object& model);
    void StartRagdollBehaviour();
    /// A change of velocity, in metres a second.
    void ApplyForce(Vec3 force);
    void SetCamera();
    Routine SetKillerCamera(Ref<CameraFollow> follow);
    /// The avatar to watch: a friend from the group before the killer. Hides the friends' name tags.
    Ref<Object> ChooseWatchedAvatar() const;
    Routine DestroyPhysics(float seconds);
    void DestroyRagdoll(int waitTime);

    Vec3 damageDirection{0};
    float damageValue = 0;
    bool isHeadshot = false;
    bool isExplosion = false;
};

} // namespace kelmar
