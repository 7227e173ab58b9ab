#pragma once

#include "platform/ui/control.h"

namespace kelmar::ui {

/// A clipped window on a larger child, moved along one axis by dragging or by the wheel.
class ScrollView final : public Control {
public:
    enum class Direction : uint8_t { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    /// A child with its pivot at the upper left. Its `position` is the scrolling: 0 shows its start, x falls and y
    /// rises towards its end. The code may set that; it is kept in range.
    Ref<Rectangle> content;
    /// Optional: a child that shows along the axis which part is in view, and shrinks to nothing when all is.
    Ref<Rectangle> thumb;

    void ScrollToStart();

    void OnAttach() override;
    void OnFrame() override;
    void OnLayout(Vec2 size) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    bool TakesDrag(const Pointer& pointer) override;
    bool TakesWheel(float notches) override;

private:
    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    /// Moves the content, within its range.
    void MoveBy(float units);

    /// How much longer the content was than the window, when they were last laid out.
    float excess = 0;
    /// Units a second; it goes on after the finger has lifted.
    float speed = 0;
    float draggedThisFrame = 0;
};

} // namespace kelmar::ui
