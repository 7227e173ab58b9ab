#pragma once

#include "platform/ui/control.h"

namespace kelmar::ui {

/// A value from left to right. Without a handle and a pointer target it is a bar that only shows the value.
class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Optional. The fill reaches, and the handle stands at, the value's part of their parent's width.
    Ref<Rectangle> fill;
    Ref<Rectangle> handle;

    /// Also when the code changes it.
    Event<float> onValueChanged;
    /// The finger that was on it has lifted.
    Event<> onReleased;

    float Value() const { return std::clamp(value, minValue, maxValue); }
    /// Clamped to the range; a value that is not finite is ignored.
    void SetValue(float newValue);

    void OnLayout(Vec2 size) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrag(const Pointer& /*pointer*/) override { return IsHeld(); }

private:
    float value = 0;
};

} // namespace kelmar::ui
