#pragma once

namespace kelmar {

class Object;

/// A plain jointed figure for the skeleton below `root`, on a disc that shows where the ground is. Its right leg is
/// the lighter one.
void AddMannequin(Object& root);

} // namespace kelmar
