#pragma once

#include "platform/core/resources.h"
#include "platform/core/template.h"

namespace kelmar::content {

/// Sees and hears from where the virtual camera says.
Asset<Template> MainCameraTemplate();
/// Blind and deaf until the player looks down the sights.
Asset<Template> FirstPersonCameraTemplate();
Asset<Template> VirtualCameraTemplate();

} // namespace kelmar::content
