#pragma once

#include "content/buildings/walls.h"

// Here a wall runs along x with its foot at y = 0 and its outer face at z = 0, and is thick towards -z.

namespace kelmar::content::buildings {

struct Opening {
    /// A letter of a row of bays.
    char kind;
    Rect hole;

    bool IsPassage() const { return hole.min.y == 0; }
};

struct Wall {
    float length;
    float height;
    float thickness;
    /// Both its sides are indoors.
    bool isPartition;
};

std::vector<Opening> OpeningsOf(const Wall& wall, std::string_view bays);

/// Lines the hole, and gives it its frame and whatever is left of its glass, shutters or door.
void FitOpening(Site& site, const Look& look, const Wall& wall, const Opening& opening);

} // namespace kelmar::content::buildings
