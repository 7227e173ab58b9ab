#pragma once

#include "platform/core/json.h"

namespace kelmar {

// What all peers of a room must agree on, as this peer has it.

/// Each container's number with its contents.
Json ContainersHere();
/// Which doors are open.
Json DoorsHere();
/// Each living infected's record and health, in the order spawned.
Json InfectedHere();

} // namespace kelmar
