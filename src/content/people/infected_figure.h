#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"

namespace kelmar {
class Animator;
class Object;
} // namespace kelmar

namespace kelmar::content {

/// What they wore when they turned.
enum class InfectedFamily { Civilian, Worker, Military };

/// One for each body of the family. They are the templates' names too, by which the game tells the families apart.
std::vector<std::string> InfectedNames(InfectedFamily family);
/// Each dyes the clothes of any body of the family.
Materials LoadInfectedMaterials(InfectedFamily family);

/// Makes the infected of that name from a `root` that has no children yet and stands between the feet. Child 0 is the
/// armature and children 1 to 3 are the levels of detail. The root gets the animator, a blob shadow, `RagdollSetup`,
/// and the `ColliderGroup` of hit colliders that are tagged as an enemy's and lie on the layer "Shootable".
Animator& DressAsInfected(Object& root, std::string_view name);

/// Makes the meshes and the clips now, so that the frame of the first spawn need not.
void PrepareInfectedFigures();

void AddInfectedFigures(Resources& resources);

} // namespace kelmar::content
