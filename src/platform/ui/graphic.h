#pragma once

#include "platform/core/color.h"
#include "platform/ui/rectangle.h"

namespace kelmar::ui {

class Painter;

enum class ControlState : uint8_t { Normal, Hovered, Pressed, Disabled };

/// A change to a graphic's own colour: it goes `amount` of the way towards another, alpha included, and then fades.
struct Look {
    Color towards;
    float amount = 0;
    float opacity = 1;

    Color Apply(Color own) const {
        const Color mixed = Lerp(own, towards, amount);
        return mixed.WithAlpha(mixed.a * opacity);
    }
};

/// How a graphic answers to the state of the control on or above its object.
struct Looks {
    Look hovered;
    Look pressed;
    Look disabled;

    Look In(ControlState state) const;
};

/// Something drawn in a rectangle, under the object's children. One to an object; disable it to hide it.
class Graphic : public Element {
public:
    Color color;
    Looks looks;
    /// The pointer stops at it, and reaches the nearest listener on or above its object.
    bool isPointerTarget = false;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// `size` is the rectangle's; the painter's origin is its lower left corner.
    virtual void Paint(Painter& painter, Vec2 size) = 0;
    /// For a rectangle that fits its contents.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }

    void OnAttach() override;
};

} // namespace kelmar::ui
