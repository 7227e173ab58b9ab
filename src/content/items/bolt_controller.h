#pragma once

#include <string_view>

#include "platform/core/resources.h"

namespace kelmar {
class AnimatorController;
}

namespace kelmar::content {

/// For an `Animator` on a firearm's root: its state "bolt_" + name works the slide, bolt, pump or lever once.
Asset<AnimatorController> LoadBoltController(std::string_view weaponName);

void AddBoltController(Resources& resources, std::string_view weaponName);

} // namespace kelmar::content
