#pragma once

namespace kelmar {

/// What the local controller has read for the weapons in this frame.
struct InputController {
    /// A gamepad is connected.
    static inline bool isUsingPhysicalController = false;

    /// Held for automatic fire, otherwise pressed in this frame. Clear during free look.
    bool IsFire1Press = false;
    /// A second fire button, to which no control is bound.
    bool IsFire2Press = false;
    bool IsAimingClicked = false;
};

} // namespace kelmar
