/*
 * Sets up a scene as it loads: it creates the cameras, then chooses by the relay room and the
 * global flags whether an avatar is made here. Outside a room, the shelter and single mode get one
 * at once, while a multiplayer scene gets none. A shelter that loads while still in a room leaves
 * it and loads again. The cameras come first because `SetFollow` needs `virtualCam`.
 */
#include "survivor/avatar/player_respawn.h"

#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "online/lobby/relay_lobby.h"
#include "online/lobby/relay_room.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "survivor/avatar/avatar_setup.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

/// Without "(Clone)", so that it can be found by the template's name.
Object& InstantiateNamed(const Template& source, const Spawn& spawn = {}) {
    return Instantiate(source, spawn).SetName(source.name);
}

} // namespace

void PlayerRespawn::OnCreate() {
    InstantiateNamed(*thirdPersonCamera);
    InstantiateNamed(*firstPersonCamera);
    virtualCam = InstantiateNamed(*virtualCamera).Get<VirtualCamera>();

    if (Use<RelayClient>().InRoom()) {
        if (GlobalSettings::isShelter) LeaveRoomAndReload();
    } else if (GlobalSettings::isShelter) {
        RespawnPlayerInShelter();
    } else if (!GlobalSettings::isMultiplayer) {
        RespawnPlayerInSingleMode();
    }
}

void PlayerRespawn::RespawnPlayerInShelter() {
    AvatarSetup& avatar = *RespawnPlayerInSingleMode().Get<AvatarSetup>();
    if (const Ref<ShelterStashUI> stash = Find<ShelterStashUI>(Search::IncludeInactive)) stash->SubscribeEvents(avatar);
}

Object& PlayerRespawn::RespawnPlayerInSingleMode() {
    // Takes the first point of the first list, not a random one, so both must exist.
    const Object& point = *teamRespawns.front().front();
    Object& avatar = InstantiateNamed(*playerPrefab, {.position = point.Position(), .rotation = point.Rotation()});
    SetFollow(avatar);
    return avatar;
}

void PlayerRespawn::LeaveRoomAndReload() {
    // The room is left before the load: if `InRoom` still held in the new shelter, its `OnCreate`
    // would end up here again.
    Use<RelayClient>().LeaveRoom();
    RelayLobby::DisconectFromMasterServer();
    GameManager::DestroyShelterGlobalInstances();
    Find<SceneLoader>()->LoadShelter();
}

Ref<Object> PlayerRespawn::GetRespawnPoint(int actorNumber) const {
    const int position = RelayRoom::GetActorNumberPosition(actorNumber);
    // Positions count from 1, so position 3 takes the list at index 2. A position outside 1..8,
    // such as 0 or 9, falls back to the last list.
    const bool hasOwnList = position >= 1 && position <= std::ssize(teamRespawns);
    const std::vector<Ref<Object>>& points = hasOwnList ? teamRespawns[position - 1] : teamRespawns.back();
    return points[Random::Range(0, static_cast<int>(points.size()))];
}

void PlayerRespawn::SetFollow(const Object& player) {
    virtualCam->follow = player.FindChild(FOLLOW_TARGET);
}

} // namespace kelmar
