#pragma once

#include "platform/core/object.h"
#include "survivor/movement/player_states.h"

namespace kelmar {

class PlayerController;

/// Moves the local survivor. A remote copy loses this component at the end of the frame in which it is made.
class PlayerStateManager final : public Component {
public:
    /// The state that is left is not told.
    void SwitchState(PlayerBaseState& state);
    void ExitState();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The usual way from one part of the avatar to the others.
    Ref<PlayerController> PC;
    kelmar::PlayerMovingState PlayerMovingState;
    kelmar::PlayerJumpingState PlayerJumpingState;

private:
    PlayerBaseState* currentState = &PlayerMovingState;
};

} // namespace kelmar
