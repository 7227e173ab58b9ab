/*
 * Turns touches on screen controls into gamepad input. A button reports one hold per press to
 * `UiSystem`, and a stick follows the first finger that lands and sends its offset to `Input`.
 * Lifting the finger and being disabled end in the same `Release` or `LetGo`, which do nothing
 * when repeated.
 */
#include "platform/ui/screen_controls.h"

#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace kelmar::ui {

void ScreenButton::Press() {
    // The exchange lets one press count once; a second hold without its own release would keep the
    // pad button down.
    if (!interactable || std::exchange(pressed, true)) return;
    GetWorld().Use<UiSystem>().HoldPadButton(button, true);
}

void ScreenButton::Release() {
    if (std::exchange(pressed, false)) GetWorld().Use<UiSystem>().HoldPadButton(button, false);
}

ControlState ScreenButton::State() const {
    return pressed ? ControlState::Pressed : Control::State();
}

void ScreenButton::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    Press();
}

void ScreenButton::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    // The base class must handle the lift first, so that `IsHeld` no longer counts this finger.
    if (!IsHeld()) Release();
}

void ScreenStick::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (finger || !interactable) return;
    finger = pointer.fingerId;
    if (!base) return;
    restingPosition = base->position;
    base->position += ToLocal(pointer.position) - ToLocal(base->ScreenRect().Center());
}

void ScreenStick::OnPointerMove(const Pointer& pointer) {
    if (finger != pointer.fingerId) return;
    // With a range of 70, a drag of 35 gives 0.5, and one of 140 gives 2, which the next line cuts
    // to length 1 without changing its direction.
    const Vec2 reach = (ToLocal(pointer.position) - ToLocal(pointer.pressPosition)) / range;
    Push(reach / std::max(Length(reach), 1.0f));
}

void ScreenStick::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    if (finger == pointer.fingerId) LetGo();
}

void ScreenStick::Push(Vec2 value) {
    if (knob) knob->position = value * range;
    GetWorld().Use<UiSystem>().GetInput().SetScreenStick(stick, value);
}

void ScreenStick::LetGo() {
    // Without a finger, `restingPosition` may never have been stored, so the base must not be
    // moved to it.
    if (!finger) return;
    finger.reset();
    Push(Vec2{0});
    if (base) base->position = restingPosition;
}

} // namespace kelmar::ui
