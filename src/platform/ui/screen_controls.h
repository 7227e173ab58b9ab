#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/ui/control.h"

namespace kelmar::ui {

/// A touch button that acts as a gamepad's button for as long as it is held. Hiding it lets go.
class ScreenButton final : public Control {
public:
    explicit ScreenButton(PadButton actsAs) : button(actsAs) {}

    /// Both may be repeated.
    void Press();
    void Release();

    ControlState State() const override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    PadButton button;
    bool pressed = false;
};

/// An area in which a finger acts as a gamepad's stick, measured from where it landed. Hiding it lets go.
class ScreenStick final : public Control {
public:
    explicit ScreenStick(PadStick actsAs) : stick(actsAs) {}

    /// The units that a finger travels for the stick's full reach.
    float range = 70;
    /// Optional: a child that comes to the finger, and goes back when it lifts.
    Ref<Rectangle> base;
    /// Optional: a child in the middle of the base, which follows the finger.
    Ref<Rectangle> knob;

    void OnDisable() override { LetGo(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrag(const Pointer& /*pointer*/) override { return true; }

private:
    void Push(Vec2 value);
    void LetGo();

    PadStick stick;
    std::optional<int> finger;
    Vec2 restingPosition{0};
};

} // namespace kelmar::ui
