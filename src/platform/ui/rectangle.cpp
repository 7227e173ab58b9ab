/*
 * Lays out the UI's tree of boxes and maps their own units to the window's pixels. `Resolve`
 * climbs to the canvas or the root, and on the way back each parent places its children, so `area`
 * is fresh for the whole chain of ancestors. `ToScreen` then multiplies the `ToParent` mappings
 * along that chain. Questions about size and place resolve anew at each call, which is why a
 * changed field needs no notice.
 */
#include "platform/ui/rectangle.h"

#include "platform/core/world.h"
#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_system.h"

namespace kelmar::ui {

// Solves outer = origin + xAxis * x + yAxis * y for x and y by Cramer's rule; the divisor is zero
// when the axes are parallel.
Vec2 Mapping::InversePoint(Vec2 outer) const {
    const Vec2 d = outer - origin;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
}

// Adds up how far each half side reaches along x and y. A 4 by 2 box turned by 90 degrees has half
// sides (0, 2) and (-1, 0), so its reach is (1, 2): 2 wide and 4 high.
Rect Mapping::Around(const Rect& inner) const {
    const Vec2 half = inner.Size() * 0.5f;
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const Vec2 center = Point(inner.Center());
    return {center - reach, center + reach};
}

// Applies `inner` first. Its axes are directions, so they are turned and scaled but not moved;
// only its origin goes through `Point`.
Mapping Mapping::operator*(const Mapping& inner) const {
    return {Point(inner.origin), xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y};
}

Rectangle& Rectangle::Of(Object& owner) {
    for (const auto& component : owner.Components())
        if (const Component& each = *component; typeid(each) == typeid(Rectangle))
            return static_cast<Rectangle&>(*component);
    return owner.Add<Rectangle>();
}

void Rectangle::Place(Align at, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = pivot = PointOf(at);
    position = offset;
    size = newSize;
}

// Margins of 10 left and 30 right give position -10 and size -40. In a parent 200 wide, that is
// 160 units from 10 to 170.
void Rectangle::Stretch(float left, float top, float right, float bottom) {
    anchorMin = Vec2{0};
    anchorMax = Vec2{1};
    pivot = Vec2{0.5f};
    position = Vec2{left - right, bottom - top} * 0.5f;
    size = -Vec2{left + right, top + bottom};
}

Vec2 Rectangle::ActualSize() {
    Resolve();
    return area.Size();
}

Rect Rectangle::ScreenRect() {
    const Mapping toScreen = ToScreen();
    return toScreen.Around({Vec2{0}, area.Size()});
}

Mapping Rectangle::ToScreen() {
    Resolve();
    Mapping mapping = ToParent();
    // Each parent's mapping goes on the left, as it applies after those below it. The canvas comes
    // last and turns units into pixels.
    for (Rectangle* each = this; !each->canvas && each->GetObject().Parent();) {
        each = &Of(*each->GetObject().Parent());
        mapping = each->ToParent() * mapping;
    }
    return mapping;
}

bool Rectangle::ContainsTouch(Vec2 touchPosition) {
    const Screen& screen = GetWorld().Use<UiSystem>().GetScreen();
    return ScreenRect().Contains(touchPosition * screen.NativeSize().ToVec2() / screen.Resolution().ToVec2());
}

// A group's own alpha is tested before the climb stops, so a group that ignores its parents can
// still hide itself, but nothing above it can.
bool Rectangle::IsShown() const {
    if (!GetObject().IsActive()) return false;
    for (Ref<Object> each = GetObject(); each; each = each->Parent()) {
        const Rectangle& above = Of(*each);
        if (above.group && above.group->alpha <= 0) return false;
        if (above.canvas || (above.group && above.group->IgnoresParentGroups())) break;
    }
    return true;
}

bool Rectangle::TakesRoom() const {
    return beingAsked || (GetObject().IsActiveSelf() && !GetObject().IsAwaitingDestruction());
}

float Rectangle::WidthIn(float span) {
    if (fitWidth && layout) return layout->ContentWidth();
    if (fitWidth && graphic) return graphic->ContentWidth();
    return std::max(span + size.x, 0.0f);
}

// Needs the final width, since wrapped content grows taller as it gets narrower. The clamp stops
// margins larger than the span from giving a negative size.
float Rectangle::HeightIn(float span, float width) {
    if (fitHeight && layout) return layout->ContentHeight(width);
    if (fitHeight && graphic) return graphic->ContentHeight(width);
    return std::max(span + size.y, 0.0f);
}

// A parent places all its children together, because a layout's result for one depends on its
// siblings. `beingAsked` stays set throughout, so that `TakesRoom` lets even an inactive rectangle
// be placed.
void Rectangle::Resolve() {
    const Ref<Object> parent = GetObject().Parent();
    if (canvas) {
        area = {Vec2{0}, canvas->SizeInUnits()};
    } else if (!parent) {
        PlaceByAnchors(Vec2{0});
    } else {
        Rectangle& above = Of(*parent);
        beingAsked = true;
        above.Resolve();
        above.PlaceChildren();
        beingAsked = false;
    }
}

void Rectangle::PlaceByAnchors(Vec2 parentSize) {
    const Vec2 span = (anchorMax - anchorMin) * parentSize;
    const float width = WidthIn(span.x);
    const Vec2 actual{width, HeightIn(span.y, width)};
    // With both anchors and the pivot at 1, position -10 and size 50 in a parent 200 wide, the
    // corner is 200 - 10 - 50 = 140.
    const Vec2 corner = anchorMin * parentSize + span * pivot + position - actual * pivot;
    area = {corner, corner + actual};
}

// Goes one level down and needs its own `area` settled. The control comes first, since its
// `OnLayout` may change the children's anchors, which are read last.
void Rectangle::PlaceChildren() {
    const Vec2 own = area.Size();
    if (control) control->OnLayout(own);
    if (layout) layout->Arrange(own);
    for (Object* child : GetObject().Children()) {
        Rectangle& inner = Of(*child);
        if (inner.TakesRoom() && (!layout || inner.ignoresLayout)) inner.PlaceByAnchors(own);
    }
}

Mapping Rectangle::ToParent() const {
    if (canvas) {
        const float scale = canvas->PixelsPerUnit();
        return {Vec2{0}, {scale, 0}, {0, scale}};
    }
    const Placement& local = GetObject().LocalPlacement();
    Mapping mapping{Vec2{0}, Vec2(local.rotation * RIGHT) * local.scale.x, Vec2(local.rotation * UP) * local.scale.y};
    const Vec2 pivotPoint = area.Size() * pivot;
    // Keeps the pivot in place under turn and scale; `Point` must still see a zero origin here. At
    // width 100, pivot 0.5, scale 2 and area.min.x 10, the origin is 10 + 50 - 100 = -40, and the
    // middle stays at 60.
    mapping.origin = area.min + pivotPoint - mapping.Point(pivotPoint);
    return mapping;
}

} // namespace kelmar::ui
