#pragma once

#include <array>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"

namespace kelmar {

class VirtualCamera;

/// Creates the scene's cameras and, unless the relay will, the local survivor. It needs the HUD to have been created.
class PlayerRespawn final : public Component {
public:
    /// The avatar's child that the camera follows.
    static constexpr char FOLLOW_TARGET[] = "Follow Target";

    /// One of the list for that player's position in the room.
    Ref<Object> GetRespawnPoint(int actorNumber) const;
    void SetFollow(const Object& player);

    void OnCreate() override;

    // Set by the scene.
    Asset<Template> playerPrefab, thirdPersonCamera, firstPersonCamera, virtualCamera;
    /// A list for each position in the room, none of them empty. A point is where the avatar's origin goes.
    std::array<std::vector<Ref<Object>>, 8> teamRespawns;

    Ref<VirtualCamera> virtualCam;

private:
    void RespawnPlayerInShelter();
    Object& RespawnPlayerInSingleMode();
    static void LeaveRoomAndReload();
};

} // namespace kelmar
