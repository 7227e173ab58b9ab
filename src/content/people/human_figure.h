#pragma once

#include "content/people/skeleton.h"
#include "platform/core/resources.h"

namespace kelmar {
class EquipmentAttacher;
}

namespace kelmar::content {

/// Gives `root` its thirteen body-part children, which show nothing until they are dressed, and the attacher.
EquipmentAttacher& AddBodyParts(Object& root);

/// Makes a survivor's model of a `root` that has its skeleton: body parts, blob shadow, `RagdollSetup`, and hit
/// colliders in a `ColliderGroup`. These lie on the bones, tagged as a player's, on the layer "Shootable".
void DressAsHuman(Object& root, const Skeleton& skeleton);

void AddHumanRagdoll(Resources& resources);

} // namespace kelmar::content
