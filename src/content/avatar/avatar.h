#pragma once

#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace kelmar {
class Physics;
class PlayerRespawn;
} // namespace kelmar

namespace kelmar::content {

/// Registers the avatar, its model and the local network player.
void AddAvatar(Resources& resources);

/// Gives a scene its cameras and its survivor. Add it after the HUD, the game driver and the stash screen.
PlayerRespawn& AddPlayerRespawn(Object& object);
/// `list` is a position in the room, 0..7; a game without the relay starts at the first point of list 0. `ground` is
/// where the soles go, and `heading` is in degrees clockwise from +z.
Object& AddRespawnPoint(PlayerRespawn& respawn, int list, Vec3 ground, float heading);

/// Says which layers pass through each other.
void SetUpLayerCollisions(Physics& physics);

} // namespace kelmar::content
