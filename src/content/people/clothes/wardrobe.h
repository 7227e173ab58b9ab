#pragma once

#include <vector>

#include "survivor/clothes/cloth.h"

namespace kelmar::content {

/// Registers the cloths of assets/clothes.json and their variants.
void AddClothes(Resources& resources);

/// In the table's order, which has the bare part first where there is one.
std::vector<Asset<Cloth>> LoadCloths(Cloth::BodyParts bodyPart);

} // namespace kelmar::content
