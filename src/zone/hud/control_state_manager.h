#pragma once

#include "platform/core/object.h"

namespace kelmar {

class ControlStateManager;
class UIManager;

/// One layout of the touch buttons.
class ControlBaseState {
public:
    void EnterState(ControlStateManager& manager) const { Apply(manager, true); }
    void ExitState(ControlStateManager& manager) const { Apply(manager, false); }

protected:
    ~ControlBaseState() = default;

private:
    virtual void Apply(ControlStateManager& manager, bool entering) const = 0;
};

class HandState final : public ControlBaseState {
    void Apply(ControlStateManager& manager, bool entering) const override;
};

class KnifeState final : public ControlBaseState {
    void Apply(ControlStateManager& manager, bool entering) const override;
};

/// For every firearm.
class RifleState final : public ControlBaseState {
    void Apply(ControlStateManager& manager, bool entering) const override;
};

/// Lays the touch buttons out for what the local player holds.
class ControlStateManager final : public Component {
public:
    void OnCreate() override { RifleState.EnterState(*this); }
    /// `state` is one of the three below.
    void SwitchState(const ControlBaseState& state);

    Ref<kelmar::UIManager> UIManager;
    kelmar::HandState HandsState;
    kelmar::KnifeState KnifeState;
    kelmar::RifleState RifleState;
    const ControlBaseState* currentState = &RifleState;
    bool isHands = false;
    bool isKnife = false;
};

} // namespace kelmar
