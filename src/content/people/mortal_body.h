#pragma once

#include "content/people/skeleton.h"
#include "platform/core/resources.h"

namespace kelmar {
class ColliderGroup;
class Ragdoll;
} // namespace kelmar

// What survivors and infected share: a body that can be hit, and the dead one that takes its place.

namespace kelmar::content {

/// One for the head, one for the trunk and two for each limb, on the bones and on the layer "Shootable". `reach` is
/// how far from `root` a limb can get to any side.
ColliderGroup& AddHitColliders(Object& root, const Skeleton& skeleton, std::string_view headTag,
                               std::string_view bodyTag, float reach);
void AddRagdollSetup(Object& root, const Skeleton& skeleton, std::string_view ragdollPath);
/// To the root of a ragdoll's template, with a limp skeleton as its first child.
Ragdoll& AddRagdoll(Object& root);

} // namespace kelmar::content
