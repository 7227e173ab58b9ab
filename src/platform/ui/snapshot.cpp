/*
 * Flattens the canvases into a list of graphics from back to front, for drawing and for hit tests.
 * `Visit` walks down each tree, laying out children just before it enters them and handing down
 * mapping, alpha, input and clip by value, so that a branch never affects its siblings. Floating
 * rectangles are set aside and visited after the rest of their canvas, before the next one.
 */
#include "platform/ui/snapshot.h"

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace kelmar::ui {
namespace {

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Boxes that do not meet give an empty one: for 0 to 10 and 20 to 30, the maximum 10 is raised
    // to the minimum 20.
    return {min, glm::max(glm::min(a.max, b.max), min)};
}

} // namespace

bool ShownGraphic::Contains(Vec2 pixel) const {
    // The clip is tested in pixels, but the graphic in its own units, so a turned one is hit by
    // its true shape and not by its upright box.
    return (!clip || clip->Contains(pixel)) && Rect{Vec2{0}, size}.Contains(toScreen.InversePoint(pixel));
}

void Snapshot::Take(std::span<const Ref<Canvas>> canvases, std::span<const Ref<CanvasGroup>> independentGroups) {
    graphics.clear();
    independent = independentGroups;
    for (const Ref<Canvas>& canvas : canvases) {
        // Only the canvas itself needs this, as `Visit` places everything below it.
        canvas->GetRectangle().Resolve();
        Visit(canvas->GetRectangle(), {});
        // What floats may hold more that does.
        for (size_t i = 0; i < floating.size(); ++i) Visit(*floating[i].rectangle, floating[i].parent);
        floating.clear();
    }
}

void Snapshot::Visit(Rectangle& rectangle, ShownGraphic inherited) {
    const Object& object = rectangle.GetObject();
    if (const CanvasGroup* group = rectangle.group.Get()) {
        const bool alone = group->IgnoresParentGroups();
        // Alpha 0.5 inside 0.5 gives 0.25; a group that ignores its parents keeps 0.5.
        inherited.alpha = Clamp01(group->alpha) * (alone ? 1 : inherited.alpha);
        inherited.takesInput = group->blocksInput && (alone || inherited.takesInput);
    }
    const auto liesBelow = [&](const Ref<CanvasGroup>& group) { return group && group->GetObject().IsWithin(object); };
    // Skips the layout of an invisible tree too, unless a group below could show itself again.
    if (inherited.alpha <= 0 && std::none_of(independent.begin(), independent.end(), liesBelow)) return;

    inherited.toScreen = inherited.toScreen * rectangle.ToParent();
    inherited.size = rectangle.area.Size();
    inherited.graphic = rectangle.graphic.Get();
    if (rectangle.control) inherited.control = rectangle.control.Get();
    if (inherited.graphic && inherited.graphic->IsEnabled() && inherited.alpha > 0) graphics.push_back(inherited);
    if (object.Children().empty()) return;

    // Comes after the rectangle's own graphic is listed, so that graphic is clipped only by what
    // lies above. A turned rectangle clips by its upright box.
    if (rectangle.clipsChildren) {
        const Rect own = inherited.toScreen.Around({Vec2{0}, inherited.size});
        inherited.clip = inherited.clip ? Overlap(*inherited.clip, own) : own;
    }
    rectangle.PlaceChildren();
    for (Object* child : object.Children()) {
        if (!child->IsActiveSelf() || child->IsAwaitingDestruction()) continue;
        Rectangle& placed = Rectangle::Of(*child);
        if (placed.floats) {
            floating.push_back({&placed, inherited});
            floating.back().parent.clip.reset();
        } else {
            Visit(placed, inherited);
        }
    }
}

// Searches from the front. Graphics that are no target or take no input let the touch through to
// what lies behind.
Ref<Object> Snapshot::HitAt(Vec2 pixel) const {
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown)
        if (shown->graphic->isPointerTarget && shown->takesInput && shown->Contains(pixel))
            return shown->graphic->GetObject();
    return {};
}

} // namespace kelmar::ui
