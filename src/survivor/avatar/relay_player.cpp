/*
 * Puts the local player's avatar into the relay room. Depending on the group, it spawns at once at
 * a point of its own, or waits for the leader's avatar and spawns beside that. Both ways end in
 * `CreateAvatar`, which sends the worn equipment along as initial data. The scene must hold a
 * `PlayerRespawn`, which supplies the points.
 */
#include "survivor/avatar/relay_player.h"

#include "online/backend/backend_manager.h"
#include "online/lobby/relay_room.h"
#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/relay/network_view.h"
#include "platform/relay/relay_client.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/player_respawn.h"
#include "survivor/clothes/cosmetics.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr float LEADER_SEARCH_SECONDS = 0.2f;

constexpr int SPOTS_ROUND_THE_LEADER = 3;
// Metres.
constexpr float SPOT_DISTANCE = 2;
constexpr float SPOT_HEIGHT = 2;
constexpr float SPOT_RADIUS = 0.667f;

bool IsTaken(Vec3 spot) {
    // The tag is checked as well as the mask, so other colliders on those layers don't make a spot
    // count as taken.
    return std::ranges::any_of(Use<Physics>().OverlapSphere(spot, SPOT_RADIUS, Layers::playerMask),
                               [](const Ref<Collider>& collider) { return collider->Tag() == Tags::PLAYER; });
}

bool IsInTheRoom(const std::string& nickname) {
    // Having no current room counts as the player being absent, which also ends the wait in
    // `RespawnWithLeader`.
    const Room* room = Use<RelayClient>().CurrentRoom();
    return room && std::ranges::find(room->players, nickname, &RoomPlayer::nickname) != room->players.end();
}

} // namespace

void RelayPlayer::OnCreate() {
    // Set before either way of spawning starts, since both derive the position from it.
    actorNumber = Use<RelayClient>().LocalActor();
    GetObject().SetName(Tags::MY_RELAY_NETWORK_PLAYER);
    if (BackendManager::instance->inOtherGroup())
        StartRoutine(RespawnWithLeader());
    else
        RespawnAtOwnPoint();
}

RelayValues RelayPlayer::GetCustomInitData() {
    return ToRelayValues(Cosmetics().ExportCurrentEquipment());
}

void RelayPlayer::RespawnAtOwnPoint() {
    const Ref<Object> point = Find<PlayerRespawn>()->GetRespawnPoint(actorNumber);
    CreateAvatar(point->Position(), point->Rotation());
}

Routine RelayPlayer::RespawnWithLeader() {
    // The name is read once, so the wait stays with this leader even if the group gets another one
    // meanwhile.
    const std::string leaderName = BackendManager::instance->CurrentLeaderName();
    // Goes on while the leader is in the room but has no avatar yet. If the leader is absent from
    // the start, the body never runs and the own point is used at once.
    while (IsInTheRoom(leaderName)) {
        if (const Ref<Object> leader = GetLeaderTransform(leaderName)) {
            CreateAvatar(CalculateRespawnWithLeaderPosition(*leader), leader->Rotation());
            co_return;
        }
        co_await Seconds(LEADER_SEARCH_SECONDS);
    }
    RespawnAtOwnPoint();
}

Ref<Object> RelayPlayer::GetLeaderTransform(const std::string& leaderName) {
    // Relies on each object with this tag having a `NetworkView`.
    for (const Ref<Object>& avatar : FindAllByTag(Tags::PLAYER))
        if (RelayRoom::GetPlayerNickname(avatar->Get<NetworkView>()->OwnerActor()) == leaderName) return avatar;
    return {};
}

Vec3 RelayPlayer::CalculateRespawnWithLeaderPosition(const Object& leaderTransform) const {
    // The remainder picks the angle: actor 3 gets 0 degrees and stands 2 m along x, while actors 4
    // and 5 get 120 and 240 degrees, whose cosines are both -0.5, so both get -1 m. The later of
    // the two finds the spot taken and moves 1.334 m forward, just far enough that the two test
    // spheres touch without overlapping.
    const float angle =
        Radians(360.0f / SPOTS_ROUND_THE_LEADER * static_cast<float>(actorNumber % SPOTS_ROUND_THE_LEADER));
    const Vec3 spot = leaderTransform.Position() + Vec3{SPOT_DISTANCE * std::cos(angle), SPOT_HEIGHT, 0};
    // A squad is three at most, so no second member can be in the way as well.
    return IsTaken(spot) ? spot + FORWARD * (2 * SPOT_RADIUS) : spot;
}

void RelayPlayer::CreateAvatar(Vec3 position, Quat rotation) {
    myAvatar = Use<RelayClient>().Instantiate(AvatarSetup::AVATAR_PATH, position, rotation, GetCustomInitData());
}

} // namespace kelmar
