#pragma once

#include "platform/core/scene_director.h"

namespace kelmar::content {

/// The title and the login window with its panels.
void AddSignInScreen(SceneBuild& scene);

} // namespace kelmar::content
