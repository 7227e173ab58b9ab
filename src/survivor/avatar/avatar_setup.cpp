/*
 * Builds a playable avatar around a bare networked object. On the first frame it adds the model
 * and binds its parts, then takes the local or the remote path, sets up or removes the network
 * sync, and dresses the model before raising the callback. The order matters, since each of these
 * steps uses references that an earlier one filled. `DelayEquipBufferLoot` is a separate routine
 * that equips the carried loot and starts the match.
 */
#include "survivor/avatar/avatar_setup.h"

#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "online/friends/friends_manager.h"
#include "online/lobby/relay_room.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shelter/stash/shelter_stash.h"
#include "survivor/avatar/my_player.h"
#include "survivor/avatar/player_respawn.h"
#include "survivor/avatar/player_sync.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/clothes/cosmetics.h"
#include "survivor/clothes/equipment_attacher.h"
#include "survivor/movement/player_animator.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/handler.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/tags.h"
#include "zone/hud/player_name_tag.h"

namespace kelmar {
namespace {

/// The avatar's first children are the camera's follow point, the handler and the front check.
constexpr int LOCAL_ONLY_CHILDREN = 3;
constexpr Vec3 NAME_TAG_POSITION{0, 1, 0};

// Seconds.
constexpr float EQUIP_DELAY = 1;
constexpr float WAIT_FOR_THE_OTHERS = 10;
constexpr float WAIT_ALONE = 0.5f;

} // namespace

Ref<AvatarSetup> AvatarSetup::Mine() {
    // `MyPlayer` sets `trans` when it is created, which `SetUpLocal` brings about as its last
    // step.
    return MyPlayer::trans ? MyPlayer::trans->Get<AvatarSetup>() : nullptr;
}

AvatarSetup::AvatarSetup() = default;
// Defined here because the header only forward-declares the types held by `unique_ptr`, and
// deleting them needs the full definitions.
AvatarSetup::~AvatarSetup() = default;

void AvatarSetup::OnCreate() {
    PV = GetObject().Get<NetworkView>();
    Cosmetics = std::make_unique<kelmar::Cosmetics>();
}

void AvatarSetup::OnRelayInstantiate(const InstantiateInfo& info) {
    // The first value sent with the instantiation is the equipment string; a missing one becomes
    // empty. It is kept until `OnFirstFrame` puts it on.
    cosmetics = ValueAt<std::string>(info.data, 0).value_or("");
}

void AvatarSetup::OnFirstFrame() {
    AddCharacter();
    if (GetObject().Get<PlayerController>()->IsLocal())
        SetUpLocal();
    else
        SetUpRemoteCopy();

    const Ref<kelmar::PlayerSync> sync = GetObject().Get<kelmar::PlayerSync>();
    if (GlobalSettings::isMultiplayer) {
        PlayerSync = sync;
        PV->FindObservables();
        PlayerSync->Init();
    } else {
        sync->DestroyComponent();
        // A solo game has no string from the relay to rely on, so the current equipment is
        // exported and worn through the same call as in a relay game.
        cosmetics = Cosmetics->ExportCurrentEquipment();
    }
    // Needs the `EquipmentAttacher` that `AddCharacter` bound, and comes before the callback so
    // that listeners find the avatar dressed.
    Cosmetics->ShowSaveEquipment(cosmetics);
    onAvatarSetCallback.Raise();
}

void AvatarSetup::AddCharacter() {
    // Bound before the model's components are created, so that they find one another here.
    const auto bind = [this](Object& model) {
        // The origin is 0.92 above the soles, so the model is lowered by as much: with the origin
        // at height 0.92, the feet stand at 0.
        myCharacter = model.SetLocalPosition(-UP * ORIGIN_HEIGHT);
        PlayerAnimator = std::make_unique<kelmar::PlayerAnimator>(model.Get<Animator>());
        Cosmetics->EquipmentAttacher = model.Get<EquipmentAttacher>();
        ActiveWeapon = model.Get<kelmar::ActiveWeapon>();
        WeaponAiming = model.Get<kelmar::WeaponAiming>();
        WeaponShooting = model.GetInChildren<kelmar::WeaponShooting>();
    };
    Instantiate(MODEL_PATH, {.parent = GetObject(), .prepare = bind});
}

void AvatarSetup::SetUpLocal() {
    GetObject().SetName(Tags::MY_PLAYERAVATAR);
    BindCameraController();
    Handler = GetObject().GetInChildren<kelmar::Handler>();
    Handler->crosshairTransform = WeaponAiming->crosshairTarget;
    WeaponAiming->SetCameraAimingTarget();
    Find<PlayerRespawn>()->SetFollow(GetObject());
    ActiveWeapon->SetHandState();
    // Comes last, because it makes this avatar reachable through `Mine`, whose callers can then
    // use the references bound above.
    GetObject().Add<MyPlayer>();
}

void AvatarSetup::BindCameraController() {
    const auto renderer = [this](std::string_view part) {
        // The names must match children of the model, as the result is used without a check.
        return myCharacter->FindChild(part)->Get<SkinnedMeshRenderer>();
    };
    CameraController = GetObject().Get<kelmar::CameraController>();
    CameraController->handsMeshRender = renderer("Hands");
    for (const std::string_view part : {"Head", "Hats", "Eyewear", "Masks", "Hair", "Eyes", "Beards", "Moustaches"})
        CameraController->headMeshRenders.push_back(renderer(part));
}

void AvatarSetup::SetUpRemoteCopy() {
    const std::optional<std::string> nickname = RelayRoom::GetPlayerNickname(PV->OwnerActor());
    // Only friends in the player's group get a name tag; an owner without a known nickname gets
    // none.
    if (nickname && FriendsManager::IsFriendInGroup(*nickname)) SetPlayerNameTag(*nickname);
    WeaponAiming->SetCameraAimingTargetRelayPlayer();
    // Counting upwards relies on a destroyed child keeping its place for now, and on the model and
    // name tag coming after the first three children.
    for (int index = 0; index < LOCAL_ONLY_CHILDREN; ++index) GetObject().Child(index)->Destroy();
}

void AvatarSetup::SetPlayerNameTag(const std::string& playerName) {
    playerNameTagObj = Instantiate(PlayerNameTag::PATH, {.parent = GetObject()});
    playerNameTagObj->SetLocalPosition(NAME_TAG_POSITION).Get<PlayerNameTag>()->SetName(playerName);
}

// The loot is equipped after 1 second. The countdown starts 10 seconds later in a relay game, 11
// in all, or 0.5 later when alone, 1.5 in all; only then does the loading screen go.
Routine AvatarSetup::DelayEquipBufferLoot() {
    const Ref<SceneLoader> loadingScreen = Find<SceneLoader>();
    loadingScreen->ShowHide(true);
    co_await Seconds(EQUIP_DELAY);
    EquipBufferLoot();
    co_await Seconds(GlobalSettings::isMultiplayer ? WAIT_FOR_THE_OTHERS : WAIT_ALONE);
    GameEventManager::instance->StartCountDown();
    loadingScreen->ShowHide(false);
}

void AvatarSetup::EquipBufferLoot() {
    ShelterStash(GetObject().Get<PlayerStateManager>()).EquipLoot();
}

void AvatarSetup::ResetCosmetics() {
    Cosmetics->Reset();
}

} // namespace kelmar
