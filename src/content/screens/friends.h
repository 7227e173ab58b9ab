#pragma once

#include "platform/core/scene_director.h"

namespace kelmar::content {

/// The shelter's relay lobby, room driver and friends panel. Add them after the HUD.
void AddLobbyAndFriends(SceneBuild& scene);

} // namespace kelmar::content
