#pragma once

#include "platform/ui/graphic.h"

namespace kelmar::ui {

/// One finger, or the free mouse while its left button is down. In the window's pixels.
struct Pointer {
    int fingerId = 0;
    Vec2 position{0};
    /// Since the frame before.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// Hears of the pointers on the graphics of its object and of those below it.
///
/// A press goes to every listener of the nearest object that has one, and they hear of that finger until it lifts,
/// the object is hidden, or a listener further up takes it as a drag.
class PointerListener : public Element {
public:
    /// A finger that is down came onto it or left it; landing and lifting count too.
    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerMove(const Pointer& /*pointer*/) {}
    /// Always follows a down, however the press ends.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the up, when the finger lifted on what it had pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

    /// Asked, from the pressed object upwards, once a finger has travelled. The first to agree has it from then on.
    virtual bool TakesDrag(const Pointer& /*pointer*/) { return false; }
    /// Asked from the object under the mouse upwards; up is positive.
    virtual bool TakesWheel(float /*notches*/) { return false; }
};

/// A widget that can be used or not, and whose state the graphics on and below its object show. One to an object.
class Control : public PointerListener {
public:
    /// Off, it still stops the pointer but does nothing.
    bool interactable = true;

    virtual ControlState State() const;
    /// Just before its children are placed, so that it can move its parts. `size` is its own.
    virtual void OnLayout(Vec2 /*size*/) {}

    void OnAttach() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    /// From the window's pixels to its own units, measured from its lower left corner.
    Vec2 ToLocal(Vec2 pixel) const { return GetRectangle().ToScreen().InversePoint(pixel); }
    bool IsHeld() const { return fingersDown > 0; }

private:
    int fingersDown = 0;
};

} // namespace kelmar::ui
