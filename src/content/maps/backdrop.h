#pragma once

#include "platform/core/scene_director.h"

namespace kelmar::content {

/// The evening landscape behind the sign-in screen, with its own atmosphere and main camera.
void AddBackdrop(SceneBuild& scene);

} // namespace kelmar::content
