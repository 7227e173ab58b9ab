#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace kelmar::ui {

/// A picture tinted by `color`; without a sprite, a plain shape of that colour.
class Image final : public Graphic {
public:
    Asset<Sprite> sprite;
    /// The picture is as large as fits, in the middle, instead of being stretched.
    bool keepsAspect = false;
    /// Below 1 the picture stands in the middle at that part of its size, on a shape of `backdropColor`.
    float spriteScale = 1;
    Color backdropColor{0, 0, 0, 0};

    /// The part that is drawn, 0..1, clockwise from the top.
    float fillAmount = 1;

    /// At most half of the shorter side, which makes a circle or a capsule.
    float cornerRadius = 0;
    /// Inside the edge. `color` does not tint it.
    float outlineWidth = 0;
    Color outlineColor;
    /// Multiplies the colour at the lower and at the right edge, for a gradient.
    Color bottomShade;
    Color rightShade;
    /// How far a soft shadow, or a glow, reaches out from the edge.
    float shadowSize = 0;
    Color shadowColor{0, 0, 0, 0.4f};

    void Paint(Painter& painter, Vec2 size) override;
};

} // namespace kelmar::ui
