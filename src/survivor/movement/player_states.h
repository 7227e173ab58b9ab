#pragma once

#include "platform/core/math.h"

namespace kelmar {

class PlayerStateManager;

class PlayerBaseState {
public:
    virtual ~PlayerBaseState() = default;

    virtual void EnterState(PlayerStateManager& /*state*/) {}
    virtual void ExitState(PlayerStateManager& /*state*/) {}
    virtual void UpdateState(PlayerStateManager& state, Vec2 movementInput) = 0;
    virtual void CheckSwitchStates(PlayerStateManager& /*state*/) {}
};

class PlayerMovingState final : public PlayerBaseState {
public:
    void UpdateState(PlayerStateManager& state, Vec2 movementInput) override;
    void CheckSwitchStates(PlayerStateManager& state) override;
};

/// From the take-off to the landing. The survivor cannot be steered meanwhile.
class PlayerJumpingState final : public PlayerBaseState {
public:
    void EnterState(PlayerStateManager& state) override;
    void UpdateState(PlayerStateManager& state, Vec2 movementInput) override;
};

} // namespace kelmar
