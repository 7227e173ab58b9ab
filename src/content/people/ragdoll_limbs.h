#pragma once

#include <string_view>

#include "content/people/skeleton.h"

namespace kelmar::content {

/// Makes a skeleton at rest fall as a body of 70 kg. The hips, the head and the upper arms are among the bones that
/// get a `PhysicsBody`.
void MakeLimp(const Skeleton& skeleton, std::string_view layer);

} // namespace kelmar::content
