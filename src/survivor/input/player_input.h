#pragma once

#include "platform/input/action_map.h"

namespace kelmar {

/// The action map "Player". On-screen controls reach it as the parts of a gamepad. It starts disabled.
class PlayerInput {
public:
    struct PlayerActions {
        InputAction &Move, &Sprint, &Look, &FreeView, &Jump, &Crouch, &Prone;
        InputAction &Reload, &Aim, &Fire1, &FireMode, &Throw, &Interact, &Inventory, &Settings;
        InputAction &WeaponSlot_0, &WeaponSlot_1, &WeaponSlot_2, &WeaponSlot_3;
    };

    PlayerInput();

    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }

    ActionMap asset;
    const PlayerActions Player;
};

} // namespace kelmar
