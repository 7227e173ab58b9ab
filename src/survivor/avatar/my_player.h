#pragma once

#include "platform/core/object.h"

namespace kelmar {

class RelayPlayer;

/// Marks the local player's avatar.
class MyPlayer final : public Component {
public:
    /// Where the local player is: the avatar, and after death its ragdoll. Empty before there is an avatar.
    static inline Ref<Object> trans;
    static inline bool isDead = false;
    /// Empty outside relay games.
    static inline Ref<kelmar::RelayPlayer> RelayPlayer;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// So that the player's own bullets, blades and rays pass through the survivor.
    void DisableHitColliders();
};

} // namespace kelmar
