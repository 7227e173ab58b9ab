#pragma once

#include "platform/core/object.h"
#include "platform/text/text_layout.h"

namespace kelmar::ui {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Layout;

/// Takes points of the plane to other points: scales, turns and moves them.
struct Mapping {
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Point(Vec2 inner) const { return origin + xAxis * inner.x + yAxis * inner.y; }
    /// Not finite when the mapping has no area.
    Vec2 InversePoint(Vec2 outer) const;
    /// The upright box round a mapped rectangle.
    Rect Around(const Rect& inner) const;
    Mapping operator*(const Mapping& inner) const;
};

/// Where an object of the UI lies inside its parent, in the canvas's units, y up. By default it fills its parent.
///
/// The object's local scale and its turn about z apply, about the pivot; its local position does not. Every field may
/// be changed at any time: the UI is laid out when it is drawn, pointed at or asked, and only what is shown.
class Rectangle final : public Component {
public:
    /// Every object of the UI has exactly one; this adds it when it is missing.
    static Rectangle& Of(Object& owner);

    /// Parts of the parent's size, from its lower left corner. Along an axis on which they differ, it stretches.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// A part of its own size.
    Vec2 pivot{0.5f};
    /// Of the pivot, from its anchor.
    Vec2 position{0};
    /// Its size; where it stretches, what is added to the span between its anchors.
    Vec2 size{0};
    /// In place of `size`, it is as large as its text or as what its layout arranges.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Its weight among the children that stretch along a `Stack`.
    float share = 1;
    /// Placed by its anchors even when its parent has a layout.
    bool ignoresLayout = false;
    /// A `Stack` makes room for it as scaled.
    bool reservesScaledSize = false;
    /// What lies below it is neither drawn nor pointed at outside it.
    bool clipsChildren = false;
    /// Drawn over the rest of its canvas, and never clipped.
    bool floats = false;

    /// A fixed size, with the anchors and the pivot at one of the nine places.
    void Place(Align at, Vec2 offset, Vec2 newSize);
    /// Fills the parent but for these margins.
    void Stretch(float left, float top, float right, float bottom);

    /// As laid out at this moment, shown or not, before any scale.
    Vec2 ActualSize();
    /// In the window's pixels.
    Rect ScreenRect();
    /// From its own units, measured from its lower left corner, to the window's pixels.
    Mapping ToScreen();
    /// Whether a point in the pixels of `Input::Touches` lies inside it.
    bool ContainsTouch(Vec2 touchPosition);

    /// Active, and not made invisible by its canvas groups.
    bool IsShown() const;

    // For layouts.

    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    /// Active and not awaiting destruction; any other is laid out only while it is asked for its size or place.
    bool TakesRoom() const;
    /// `span` is the room between its anchors, or what a layout offers it.
    float WidthIn(float span);
    float HeightIn(float span, float width);
    /// In its parent's units, from the parent's lower left corner.
    void SetArea(const Rect& inParent) { area = inParent; }

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Control;
    friend class Graphic;
    friend class Layout;
    friend class Snapshot;

    /// Brings `area` up to date, from the root down.
    void Resolve();
    void PlaceByAnchors(Vec2 parentSize);
    void PlaceChildren();
    Mapping ToParent() const;

    Rect area;
    bool beingAsked = false;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Control> control;
    Ref<Graphic> graphic;
    Ref<Layout> layout;
};

/// The base of the UI's components, which all lie in their object's `Rectangle`.
class Element : public Component {
public:
    Rectangle& GetRectangle() const { return *rectangle; }

    void OnAttach() override { rectangle = &Rectangle::Of(GetObject()); }

private:
    Rectangle* rectangle = nullptr;
};

} // namespace kelmar::ui
