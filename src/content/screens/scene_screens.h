#pragma once

#include "platform/core/scene_director.h"

namespace kelmar::content {

/// The message service with its pop-up, dialogs and log.
void AddMessages(SceneBuild& scene);
/// The scene loader with its screen.
void AddLoadingScreen(SceneBuild& scene);

} // namespace kelmar::content
