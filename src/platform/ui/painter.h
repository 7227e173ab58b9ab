#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/snapshot.h"

namespace kelmar::ui {

/// What one graphic draws with: the list, its own place on the screen, and the fading and the look that it inherits.
class Painter {
public:
    Painter(DrawList& target, Fonts& typeface, const ShownGraphic& graphic);

    float PixelsPerUnit() const { return Length(shown.toScreen.yAxis); }
    /// Neither turned nor mirrored, so that its edges can lie on the pixel grid.
    bool IsUpright() const;
    Vec2 ToPixels(Vec2 point) const { return shown.toScreen.Point(point); }
    /// The nearest point on the pixel grid, in the graphic's units; the point itself unless the graphic is upright.
    Vec2 Snapped(Vec2 point) const;

    /// The graphic's own colour in its control's state, faded.
    Color MainColor() const { return Faded(look.Apply(shown.graphic->color)); }
    /// Another of its colours, as faint as its groups and its look make it.
    Color SideColor(Color color) const { return Faded(color.WithAlpha(color.a * look.opacity)); }

    DrawList& list;
    Fonts& fonts;

private:
    Color Faded(Color color) const { return color.WithAlpha(color.a * shown.alpha); }

    const ShownGraphic& shown;
    Look look;
};

} // namespace kelmar::ui
