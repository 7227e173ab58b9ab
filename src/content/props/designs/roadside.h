#pragma once

#include <array>

#include "platform/core/math.h"

namespace kelmar::content {

/// Where the wires rest on a power pole.
inline constexpr std::array<Vec3, 3> INSULATORS{{{-0.85f, 7.95f, 0}, {0, 8.7f, 0}, {0.85f, 7.95f, 0}}};

} // namespace kelmar::content
