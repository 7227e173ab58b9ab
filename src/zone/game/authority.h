#pragma once

#include "platform/core/object.h"

// Who decides in a game, and the few look-ups that everything in a zone shares.

namespace kelmar {

class PlayerController;

/// This peer spawns the infected, fills the containers and places the crates: it is the master, or plays alone.
bool DecidesForZone();
bool IsHordeGame();

/// Both are empty before the local avatar exists and after its death.
Ref<Object> FindLocalAvatar();
Ref<PlayerController> FindLocalPlayer();
/// Empty when that player has no avatar.
Ref<Object> FindAvatarOf(int actorNumber);
/// To the avatar or, after death, its body; `INFINITE` while there is neither.
float DistanceToLocalPlayer(Vec3 point);

} // namespace kelmar
