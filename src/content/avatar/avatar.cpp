#include "content/avatar/avatar.h"

#include "content/avatar/cameras.h"
#include "content/people/clips/controllers.h"
#include "content/people/human_figure.h"
#include "content/people/rig/human_rig.h"
#include "content/weapons/weapons.h"
#include "platform/animation/constraints.h"
#include "platform/core/door.h"
#include "platform/physics/character_mover.h"
#include "platform/relay/animator_sync.h"
#include "platform/relay/placement_sync.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/player_respawn.h"
#include "survivor/avatar/player_sync.h"
#include "survivor/avatar/relay_player.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animation_events.h"
#include "survivor/movement/player_animator.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/handler.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

/// From metres above the ground to the avatar's space.
constexpr float AboveGround(float metres) {
    return metres - AvatarSetup::ORIGIN_HEIGHT;
}

// The camera floats 0.1 m above its follow point, and the weapon needs a step of 0.32 m to change its pose fully.
constexpr float STANDING_VIEW = AboveGround(1.58f);
constexpr float CROUCHING_VIEW = AboveGround(1.16f);
constexpr float PRONE_VIEW = AboveGround(0.5f);
/// Metres from the eyes: enough for what lies on the ground two paces ahead.
constexpr float REACH = 2.8f;

void BuildAvatar(Object& root) {
    root.SetTag(Tags::PLAYER).SetLayer(Layers::PLAYER);
    // A remote copy drops these three.
    Object& follow =
        root.AddChild(PlayerRespawn::FOLLOW_TARGET, {CameraController::FOLLOW_OFFSET + UP * STANDING_VIEW});
    Object& hand = root.AddChild("Handler");
    Object& chest = root.AddChild("FrontCheck");

    root.Add<NetworkView>();
    root.Add<PlacementSync>();
    root.Add<PlayerSync>();
    root.Add<CharacterMover>();
    root.Add<PlayerStats>();
    root.Add<AvatarSetup>();
    follow.Add<PositionConstraint>().SetWeight(0);
    hand.Add<Handler>().distance = REACH;
    // Its ray runs close to the line of sight in every stance, so it meets what is under the crosshair.
    PositionConstraint& besideTheEyes = hand.Add<PositionConstraint>();
    besideTheEyes.source = follow;
    besideTheEyes.offset = {0.15f, 0, 0};

    // In the order of their work in a frame: read the input, move, turn.
    PlayerController& controller = root.Add<PlayerController>();
    controller.frontCheckTransform = chest;
    controller.speed = HUMAN_SPEED / 2;
    controller.proneSpeed = 0.18f;
    root.Add<PlayerStateManager>();
    CameraController& camera = root.Add<CameraController>();
    camera.followTransform = follow;
    camera.upPosePosition = STANDING_VIEW;
    camera.crouchPosePosition = CROUCHING_VIEW;
    camera.pronePosePosition = PRONE_VIEW;
}

void BuildModel(Object& root) {
    const HumanRig rig = AddHumanRig(root);
    DressAsHuman(root, rig.skeleton);
    root.Add<PlayerAnimationEvents>();
    AddWeaponHandling(root, rig);
    root.Add<AnimatorSync>().parameters = {PlayerAnimator::POSE,      PlayerAnimator::IS_AIMING,
                                           PlayerAnimator::IS_HANDS,  PlayerAnimator::IS_RIFLE,
                                           PlayerAnimator::IS_PISTOL, PlayerAnimator::JUMP};
}

} // namespace

void AddAvatar(Resources& resources) {
    resources.AddTemplate(AvatarSetup::AVATAR_PATH, BuildAvatar);
    resources.AddTemplate(AvatarSetup::MODEL_PATH, BuildModel);
    resources.AddTemplate(RelayPlayer::TEMPLATE_PATH, [](Object& root) { root.Add<RelayPlayer>(); });
}

PlayerRespawn& AddPlayerRespawn(Object& object) {
    PlayerRespawn& respawn = object.Add<PlayerRespawn>();
    respawn.playerPrefab = Load<Template>(AvatarSetup::AVATAR_PATH);
    respawn.thirdPersonCamera = MainCameraTemplate();
    respawn.firstPersonCamera = FirstPersonCameraTemplate();
    respawn.virtualCamera = VirtualCameraTemplate();
    return respawn;
}

Object& AddRespawnPoint(PlayerRespawn& respawn, int list, Vec3 ground, float heading) {
    Object& point = respawn.GetObject().AddChild("RespawnPoint").SetTag(Tags::PLAYER_RESPAWN_POINT);
    point.SetPositionAndRotation(ground + UP * AvatarSetup::ORIGIN_HEIGHT, AngleAxis(heading, UP));
    respawn.teamRespawns.at(static_cast<size_t>(list)).push_back(point);
    return point;
}

} // namespace kelmar::content
