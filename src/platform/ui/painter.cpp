#include "platform/ui/painter.h"

#include "platform/ui/control.h"

namespace kelmar::ui {

Painter::Painter(DrawList& target, Fonts& typeface, const ShownGraphic& graphic)
    : list(target), fonts(typeface), shown(graphic) {
    if (shown.control) look = shown.graphic->looks.In(shown.control->State());
    list.SetClip(shown.clip);
}

bool Painter::IsUpright() const {
    const Mapping& mapping = shown.toScreen;
    return mapping.xAxis.y == 0 && mapping.yAxis.x == 0 && mapping.xAxis.x > 0 && mapping.yAxis.y > 0;
}

Vec2 Painter::Snapped(Vec2 point) const {
    return IsUpright() ? shown.toScreen.InversePoint(glm::floor(ToPixels(point) + 0.5f)) : point;
}

} // namespace kelmar::ui
