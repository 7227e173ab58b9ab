/*
 * Keeps a clamped value, shows it through the anchors of the fill and the handle, and sets it from
 * the pointer's place along the track.
 */
#include "platform/ui/slider.h"

namespace kelmar::ui {

void Slider::SetValue(float newValue) {
    if (!IsFinite(newValue)) return;
    // Compares with the clamped value, as the bounds may have moved: with 0.8 stored and a maximum
    // lowered to 0.5, setting 0.9 raises no event.
    const float before = Value();
    value = std::clamp(newValue, minValue, maxValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::OnLayout(Vec2 /*size*/) {
    const float part = InverseLerp(minValue, maxValue, value);
    if (fill) fill->anchorMax.x = part;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = part;
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnPointerMove(pointer);
}

void Slider::OnPointerMove(const Pointer& pointer) {
    if (!interactable) return;
    Rectangle& track = handle ? Rectangle::Of(*handle->GetObject().Parent()) : GetRectangle();
    const Rect pixels = track.ScreenRect();
    // On a track from pixel 100 to 300, a pointer at 150 is a quarter along, which is 2.5 in a
    // range of 0 to 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(pixels.min.x, pixels.max.x, pointer.position.x)));
}

void Slider::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    if (interactable) onReleased.Raise();
}

} // namespace kelmar::ui
