#pragma once

#include "platform/core/scene_director.h"

namespace kelmar::content {

/// Defines the build list.
void AddScenes(SceneDirector& scenes);

// Components are created in the order in which these add them.

void BuildLoginScene(SceneBuild& scene);
void BuildShelterScene(SceneBuild& scene);

/// What every scene has: the sound service, the message service and the loading screen.
void AddSceneServices(SceneBuild& scene);

} // namespace kelmar::content
