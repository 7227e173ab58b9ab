/*
 * Scrolls a child by drag, wheel and glide. Every movement goes through `MoveBy`, which keeps the
 * content's position between 0 and `excess`, and `OnLayout` measures that excess afresh. Pointer
 * moves add up in `draggedThisFrame`, from which `OnFrame` works out the speed that carries on
 * after the finger lifts.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/world.h"

namespace kelmar::ui {
namespace {

constexpr float UNITS_PER_NOTCH = 70;
/// The part of its speed that a flung list has left after a second.
constexpr float GLIDE = 0.05f;
// In units a second; a glide at or below this speed stands still.
constexpr float SLOWEST_GLIDE = 15;
/// How fast the speed follows the finger, per second.
constexpr float SPEED_RESPONSE = 20;

} // namespace

void ScrollView::ScrollToStart() {
    content->position = Vec2{0};
    speed = 0;
}

void ScrollView::OnAttach() {
    Control::OnAttach();
    GetRectangle().clipsChildren = true;
}

void ScrollView::OnFrame() {
    const float delta = GetWorld().Time().delta;
    // A zero delta must not reach the division.
    if (IsHeld() && delta > 0) {
        speed = Lerp(speed, std::exchange(draggedThisFrame, 0.0f) / delta, SPEED_RESPONSE * delta);
    } else if (std::abs(speed) > SLOWEST_GLIDE) {
        MoveBy(speed * delta);
        // The power makes the decay independent of the frame rate: half a second leaves about 0.22
        // of the speed, in however many frames.
        speed *= std::pow(GLIDE, delta);
    }
}

// Runs before the content is placed, so the length is worked out here and not read from its area.
// `MoveBy(0)` pulls the position back into range when the content has shrunk.
void ScrollView::OnLayout(Vec2 size) {
    const int axis = Axis();
    const Vec2 span = (content->anchorMax - content->anchorMin) * size;
    const float width = content->WidthIn(span.x);
    const float length = axis == 0 ? width : content->HeightIn(span.y, width);
    excess = std::max(length - size[axis], 0.0f);
    MoveBy(0);

    if (!thumb) return;
    const float visible = excess > 0 ? size[axis] / length : 0;
    const float passed = excess > 0 ? std::abs(content->position[axis]) / length : 0;
    // The vertical axis points up, so the start is at 1. A window of 200 on 800 units, scrolled by
    // 300, has visible 0.25 and passed 0.375, and the thumb spans 0.375 to 0.625.
    thumb->anchorMin[axis] = axis == 0 ? passed : 1 - passed - visible;
    thumb->anchorMax[axis] = thumb->anchorMin[axis] + visible;
}

void ScrollView::MoveBy(float units) {
    float& position = content->position[Axis()];
    position = Axis() == 0 ? std::clamp(position + units, -excess, 0.0f) : std::clamp(position + units, 0.0f, excess);
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    speed = draggedThisFrame = 0;
}

void ScrollView::OnPointerMove(const Pointer& pointer) {
    if (!interactable) return;
    // Subtracting two converted points leaves only the movement, in units.
    const float units = (ToLocal(pointer.position) - ToLocal(pointer.position - pointer.delta))[Axis()];
    draggedThisFrame += units;
    MoveBy(units);
}

// Refuses a drag that runs more across the axis than along it, or that has nothing to scroll.
bool ScrollView::TakesDrag(const Pointer& pointer) {
    const Vec2 travel = glm::abs(pointer.position - pointer.pressPosition);
    return interactable && excess > 0 && travel[Axis()] >= travel[1 - Axis()];
}

bool ScrollView::TakesWheel(float notches) {
    if (!interactable || excess <= 0) return false;
    speed = 0;
    // The signs differ because x falls and y rises towards the end; positive notches lead to the
    // start on both axes.
    MoveBy(notches * (Axis() == 0 ? UNITS_PER_NOTCH : -UNITS_PER_NOTCH));
    return true;
}

} // namespace kelmar::ui
