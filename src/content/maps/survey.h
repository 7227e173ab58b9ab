#pragma once

#include "content/maps/map_layout.h"

// The stages of `LayOut`, in their order.

namespace kelmar::content::maps {

/// For each sample, metres to the nearest of each thing; `FAR` stands for anything further.
struct Survey {
    static constexpr float FAR = 26;

    /// To a road's edge, and to the river's middle.
    std::vector<float> toRoad, toRiver;
    /// To the edge of what is kept free of trees.
    std::vector<float> toClearing;
};

/// Fills in the heights and the courses.
Survey ShapeLand(MapLayout& layout);
/// How thickly the trees stand, 0..1.
std::vector<float> PlantWoods(MapLayout& layout, const Survey& survey);
void PaintGround(MapLayout& layout, const Survey& survey, const std::vector<float>& woodland);

} // namespace kelmar::content::maps
