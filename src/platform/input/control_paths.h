#pragma once

#include <functional>
#include <string_view>

#include "platform/core/math.h"

namespace kelmar {

class Input;

/// How many pixels of mouse movement in one frame read as 1.
inline constexpr float MOUSE_PIXELS_PER_UNIT = 12;

/// What reads the control at a path such as "<Keyboard>/w", "<Mouse>/leftButton" or "<Gamepad>/dpad/up"; a button
/// reads as (1, 0) while it is down, and a stick as it is tilted, up to 1. An unknown path is a `FatalError`.
std::function<Vec2()> ControlAt(const Input& input, std::string_view path);

} // namespace kelmar
