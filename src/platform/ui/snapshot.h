#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/ui/rectangle.h"

namespace kelmar::ui {

/// A graphic with everything that it inherits.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    /// The nearest on or above its object; may be null.
    Control* control = nullptr;
    Mapping toScreen;
    Vec2 size{0};
    float alpha = 1;
    bool takesInput = true;
    /// In the window's pixels.
    std::optional<Rect> clip;

    bool Contains(Vec2 pixel) const;
};

/// What the canvases show at one moment, laid out, from the back to the front. It holds plain pointers, so it must
/// not outlive the frame in which it was taken.
class Snapshot {
public:
    /// `canvases` are in drawing order. Invisible trees are entered only on the way to one of `independentGroups`.
    void Take(std::span<const Ref<Canvas>> canvases, std::span<const Ref<CanvasGroup>> independentGroups);

    const std::vector<ShownGraphic>& Graphics() const { return graphics; }
    /// The object of the foremost pointer target at a pixel of the window; empty when the world shows there.
    Ref<Object> HitAt(Vec2 pixel) const;

private:
    struct Floating {
        Rectangle* rectangle = nullptr;
        ShownGraphic parent;
    };

    void Visit(Rectangle& rectangle, ShownGraphic inherited);

    std::vector<ShownGraphic> graphics;
    std::vector<Floating> floating;
    std::span<const Ref<CanvasGroup>> independent;
};

} // namespace kelmar::ui
