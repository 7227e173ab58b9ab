#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/relay/room.h"
#include "platform/relay/value.h"

namespace kelmar {

/// The local player in a relay game. It puts the avatar into the room, and outlives it.
class RelayPlayer final : public Component {
public:
    static constexpr char TEMPLATE_PATH[] = "RelayPrefabs/RelayNetworkPlayer";

    static RelayValues GetCustomInitData();
    /// A free spot beside the leader, a little above the ground.
    Vec3 CalculateRespawnWithLeaderPosition(const Object& leaderTransform) const;

    void OnCreate() override;

    Ref<Object> myAvatar;
    int actorNumber = NO_ACTOR;

private:
    void RespawnAtOwnPoint();
    /// Or at its own point, if the leader leaves first.
    Routine RespawnWithLeader();
    static Ref<Object> GetLeaderTransform(const std::string& leaderName);
    void CreateAvatar(Vec3 position, Quat rotation);
};

} // namespace kelmar
