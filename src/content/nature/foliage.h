#pragma once

#include "platform/core/resources.h"
#include "platform/render/material.h"

namespace kelmar::content {

/// The four materials that a season recolours. Leaves are modelled in greys and take all their colour from these.
enum class Foliage { Broadleaf, Birch, Needles, Meadow };

std::shared_ptr<Material> FoliageMaterial(Foliage foliage);

} // namespace kelmar::content
