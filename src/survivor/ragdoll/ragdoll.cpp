/*
 * Gives a dead survivor or infected a limp body with the pose, scale and looks of its model, and
 * pushes it by the damage taken. isMyPlayer and killerActorNumber have to be set before Init,
 * which ends by starting either the spectator camera or the timed removal. Joints and physics
 * bodies go after a while, and the corpse then keeps its last pose. The player's own body first
 * holds the camera, which may later pass to another survivor.
 */
#include "survivor/ragdoll/ragdoll.h"

#include "common/tools/development_aids.h"
#include "online/lobby/relay_room.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_listener.h"
#include "platform/camera_rig/camera_brain.h"
#include "platform/core/door.h"
#include "platform/physics/ragdoll_joint.h"
#include "platform/relay/network_view.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "survivor/avatar/avatar_setup.h"
#include "zone/game/tags.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

/// Metres a second for each point of damage.
constexpr float SPEED_PER_DAMAGE = 0.25f;

// In seconds.
constexpr float LIMP_TIME = 5;
constexpr float MY_LIMP_TIME = 15;
constexpr int SURVIVOR_LIFETIME = 140;
constexpr int INFECTED_LIFETIME = 60;
constexpr float OWN_BODY_VIEW_TIME = 5;

} // namespace

void Ragdoll::SetSpectatorName(int actorNumber, bool isKiller) {
    const std::optional<std::string> nickname = RelayRoom::GetPlayerNickname(actorNumber);
    // Without a HUD or a nickname the name shown so far stays.
    if (const Ref<UIManager> hud = Find<UIManager>(); hud && nickname) hud->SetViewerName(*nickname, isKiller);
}

void Ragdoll::Init(const RagdollSetup& ragdollSetup, Vec3 direction, float damage, bool headshot, bool explosion) {
    damageDirection = direction;
    damageValue = damage;
    isHeadshot = headshot;
    isExplosion = explosion;

    const Object& model = ragdollSetup.GetObject();
    // Comes before the rotations are read, so that the copies below take the pose it leaves
    // behind.
    if (const Ref<Animator> animator = model.Get<Animator>()) animator->CatchUpPose();
    hips->SetRotation(ragdollSetup.hips->Rotation());
    head->SetRotation(ragdollSetup.head->Rotation());
    leftArm->SetRotation(ragdollSetup.leftArm->Rotation());
    rightArm->SetRotation(ragdollSetup.rightArm->Rotation());

    // The bodies and joints take their size as they are enabled.
    armature->SetActive(false);
    GetObject().SetLocalScale(model.LocalScale());
    armature->SetActive(true);

    TakeOverLooks(model);
    StartRagdollBehaviour();
}

void Ragdoll::TakeOverLooks(const Object& model) {
    const std::vector<Ref<SkinnedMeshRenderer>> own = GetObject().GetAllInChildren<SkinnedMeshRenderer>();
    const std::vector<Ref<SkinnedMeshRenderer>> worn = model.GetAllInChildren<SkinnedMeshRenderer>();
    // Renderers are paired by their order alone, so ragdoll and model need to list matching parts
    // in the same sequence. Surplus ones on either side are ignored, and where the model has no
    // mesh the ragdoll keeps its own.
    for (size_t i = 0; i < std::min(own.size(), worn.size()); ++i)
        if (worn[i]->GetMesh()) own[i]->SetMesh(worn[i]->GetMesh()).SetMaterial(worn[i]->GetMaterial());
}

void Ragdoll::StartRagdollBehaviour() {
    // A shot pushes the body along the ground only; an explosion may also throw it upwards.
    if (!isExplosion) damageDirection.y = 0;
    // With a level direction of length 1, 40 points of damage give 40 * 0.25 = 10 metres a second.
    ApplyForce(damageDirection * damageValue * SPEED_PER_DAMAGE);

    StartRoutine(DestroyPhysics(isMyPlayer ? MY_LIMP_TIME : LIMP_TIME));
    // The player's own body gets no removal time, since the camera follows its head and may stay
    // there.
    if (isMyPlayer)
        SetCamera();
    else
        DestroyRagdoll(isPlayer ? SURVIVOR_LIFETIME : INFECTED_LIFETIME);
}

// The argument is a change of velocity, so the mass of the part that is hit doesn't weaken it. The
// joints pass the push on to the rest of the body.
void Ragdoll::ApplyForce(Vec3 force) {
    (isHeadshot ? head : hips)->Get<PhysicsBody>()->AddVelocity(force);
}

void Ragdoll::SetCamera() {
    // Inactive objects are searched too, because this camera may be switched off at the moment of
    // death.
    if (const Ref<Object> sights = FindByName("FirstPersonCamera", Search::IncludeInactive)) sights->Destroy();
    const Ref<Object> camera = FindByName("Main Camera");
    if (const Ref<Object> crosshairTarget = camera->FindChild("CrosshairTarget")) crosshairTarget->Destroy();

    camera->Get<Camera>()->SetEnabled(true);
    // Whoever dies looking down the sights was hearing through the other camera.
    camera->Get<SoundListener>()->SetEnabled(true);
    // Otherwise the brain and the follower added below would both steer the same camera.
    camera->Get<CameraBrain>()->SetEnabled(false);
    CameraFollow& follow = camera->Add<CameraFollow>();
    follow.target = head;
    StartRoutine(SetKillerCamera(follow));
}

Routine Ragdoll::SetKillerCamera(Ref<CameraFollow> follow) {
    co_await Seconds(OWN_BODY_VIEW_TIME);
    // Chosen only after the wait, so anyone who died meanwhile is no longer a candidate. If nobody
    // qualifies, the camera stays on the own body.
    if (const Ref<Object> watched = ChooseWatchedAvatar())
        if (const Ref<RagdollSetup> model = watched->GetInChildren<RagdollSetup>()) follow->target = model->head;
}

// An avatar with a name tag object counts as a friend. Each friend found replaces the earlier
// choice, while a killer is taken only if nothing is chosen yet: the order killer, friend A,
// friend B ends with B.
Ref<Object> Ragdoll::ChooseWatchedAvatar() const {
    Ref<Object> watched;
    for (const Ref<Object>& avatar : FindAllByTag(Tags::PLAYER)) {
        const Ref<AvatarSetup> setup = avatar->Get<AvatarSetup>();
        if (!setup || !setup->PV) continue;
        const int owner = setup->PV->OwnerActor();
        if (setup->playerNameTagObj) setup->playerNameTagObj->SetActive(false);

        // A friend is watched unless it was the friend who killed; a stranger only if it was the killer.
        if (setup->playerNameTagObj) {
            if (owner == killerActorNumber) continue;
            watched = avatar;
            // Called for each friend in turn, so the last name set is that of the avatar returned.
            // For a stranger the killer's name from BecomeSpectator remains.
            SetSpectatorName(owner, false);
        } else if (owner == killerActorNumber && !watched) {
            watched = avatar;
        }
    }
    return watched;
}

Routine Ragdoll::DestroyPhysics(float seconds) {
    co_await Seconds(seconds);
    // Joints go first because they depend on the physics bodies they connect.
    for (const Ref<RagdollJoint>& joint : GetObject().GetAllInChildren<RagdollJoint>()) joint->DestroyComponent();
    for (const Ref<PhysicsBody>& body : GetObject().GetAllInChildren<PhysicsBody>()) body->DestroyComponent();
}

void Ragdoll::DestroyRagdoll(int waitTime) {
    GetObject().DestroyAfter(static_cast<float>(waitTime));
}

} // namespace kelmar
