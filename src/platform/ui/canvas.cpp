/*
 * Scales canvases to the window and keeps the UI system's lists of canvases, independent groups
 * and mouse declarations. Canvases and groups also record themselves in their rectangle on
 * attaching, while enabling and disabling keep the lists of canvases and mouse declarations
 * current.
 */
#include "platform/ui/canvas.h"

#include "platform/core/world.h"
#include "platform/input/screen.h"
#include "platform/ui/ui_system.h"

namespace kelmar::ui {
namespace {

UiSystem& SystemOf(const Component& component) {
    return component.GetWorld().Use<UiSystem>();
}

} // namespace

// A window of 2560 by 1080 gives the ratios 2 and 1.5, so a unit is 1.5 pixels and the canvas
// about 1707 by 720 units.
float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = SystemOf(*this).GetScreen().NativeSize().ToVec2() / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::SizeInUnits() const {
    return SystemOf(*this).GetScreen().NativeSize().ToVec2() / PixelsPerUnit();
}

void Canvas::OnAttach() {
    Element::OnAttach();
    GetRectangle().canvas = this;
}

void Canvas::OnEnable() {
    SystemOf(*this).canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(SystemOf(*this).canvases, Ref<Canvas>(this));
}

void CanvasGroup::SetIgnoresParentGroups(bool state) {
    independent = state;
    auto& groups = SystemOf(*this).independentGroups;
    // Taking itself out first keeps a group from being listed twice when the state is set again;
    // empty references go in the same pass.
    std::erase_if(groups, [this](const Ref<CanvasGroup>& group) { return !group || group.Get() == this; });
    if (state) groups.emplace_back(this);
}

void CanvasGroup::OnAttach() {
    Element::OnAttach();
    GetRectangle().group = this;
}

void NeedsPointer::OnEnable() {
    SystemOf(*this).pointerScreens.emplace_back(GetRectangle());
}

void NeedsPointer::OnDisable() {
    std::erase(SystemOf(*this).pointerScreens, Ref<Rectangle>(GetRectangle()));
}

void PlayedWithMouse::OnEnable() {
    SystemOf(*this).mouseScreens.emplace_back(GetRectangle());
}

void PlayedWithMouse::OnDisable() {
    std::erase(SystemOf(*this).mouseScreens, Ref<Rectangle>(GetRectangle()));
}

} // namespace kelmar::ui
