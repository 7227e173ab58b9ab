#pragma once

#include <functional>
#include <string_view>

#include "platform/core/math.h"

namespace kelmar {

class Input;

/// How many pixels of mouse movement in one frame read as 1.
inline constexpr float MOUSE_PIXELS_PER_UNIT = 12;

/// What reads the control at a path such as "<Keyboard>/w", "<Mouse>/leftButton" or "<Gamepad>/dpad/up"; a button
/// reads as (1, 0) while it is down. An unknown path is a `FatalError`. The right stick, which turns the view,
/// reads more than 1 at its rim.
std::function<Vec2()> ControlAt(const Input& input, std::string_view path);

} // namespace kelmar
