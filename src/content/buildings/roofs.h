#pragma once

#include "content/buildings/walls.h"

namespace kelmar::content::buildings {

enum class Along { X, Z };

struct Roof {
    /// Degrees.
    float pitch = 36;
    Along ridge = Along::X;
    /// It slopes on all four sides.
    bool hipped = false;
    float overhang = 0.55f;
};

/// Over a storey; one that is open to its roof also gets trusses. Returns the height of the ridge.
float AddRoof(Site& site, const Look& look, const Storey& storey, const Roof& roof = {});
/// Behind a low parapet.
void AddFlatRoof(Site& site, const Look& look, const Storey& storey);
/// A lean-to that falls from `height` at -z towards two posts at +z.
void AddPorch(Site& site, const Look& look, const Rect& plan, float height = 2.85f);
void AddChimney(Site& site, Vec2 point, float from, float to);

} // namespace kelmar::content::buildings
