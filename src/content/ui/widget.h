#pragma once

#include "content/ui/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace kelmar::content {

/// What the builders return: a piece of a screen that is being built, with its main component `T`. It places itself
/// by chained calls, and converts to its object (as a parent) and to a `Ref` (for a designer-set field):
///
///     view.GuestButton = AddButton(panel, "GuestButton", GUEST).At(Align::Bottom, {0, 24}).Width(260);
template <class T = ui::Rectangle>
class Widget {
public:
    explicit Widget(T& main) : component(&main) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    Object& GetObject() const { return component->GetObject(); }
    ui::Rectangle& GetRectangle() const { return ui::Rectangle::Of(GetObject()); }
    operator Object&() const { return GetObject(); }
    operator Ref<Object>() const { return GetObject(); }
    operator Ref<T>() const { return component; }

    /// Anchored at one of the parent's nine places; the offset's y points up. Where it stretches, it goes on doing so.
    Widget At(Align place, Vec2 offset = {}) const {
        ui::Rectangle& box = GetRectangle();
        box.pivot = PointOf(place);
        box.position = offset;
        for (int axis = 0; axis < 2; ++axis)
            if (!box.Stretches(axis)) box.anchorMin[axis] = box.anchorMax[axis] = box.pivot[axis];
        return *this;
    }

    Widget Width(float units) const { return Fix(0, units, false); }
    Widget Height(float units) const { return Fix(1, units, false); }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    /// As large as its text, or as its row, column or grid.
    Widget FitWidth() const { return Fix(0, 0, true); }
    Widget FitHeight() const { return Fix(1, 0, true); }

    /// As wide, or as high, as its parent. Along a row or a column it takes its share of the room that is left.
    Widget FillWidth(float share = 1) const { return Spread(0, share); }
    Widget FillHeight(float share = 1) const { return Spread(1, share); }
    Widget Fill(ui::Padding margin = {}) const {
        FillWidth().FillHeight().GetRectangle().Stretch(margin.left, margin.top, margin.right, margin.bottom);
        return *this;
    }
    /// Placed by its anchors although its parent is a row, a column or a grid.
    Widget Loose() const {
        GetRectangle().ignoresLayout = true;
        return *this;
    }

    /// Makes it arrange its children; a second call changes how.
    Widget Row(float gap = theme::GAP, ui::Padding padding = {}, Align align = Align::Center) const {
        return Arrange(ui::Stack::Direction::Row, gap, padding, align);
    }
    Widget Column(float gap = theme::GAP, ui::Padding padding = {}, Align align = Align::Top) const {
        return Arrange(ui::Stack::Direction::Column, gap, padding, align);
    }

    Widget Named(std::string name) const { return GetObject().SetName(std::move(name)), *this; }
    Widget Inactive() const { return GetObject().SetActive(false), *this; }
    /// The colour of its own image or text.
    Widget Tint(Color color) const { return Get<ui::Graphic>()->color = color, *this; }

    /// For a label: its font size, where its text stands, its weight.
    Widget FontSize(float size) const {
        component->style.minSize *= size / component->style.size;
        return component->style.size = size, *this;
    }
    Widget Aligned(Align align) const { return component->style.align = align, *this; }
    Widget Bold() const { return component->style.weight = FontWeight::Bold, *this; }

    /// Its canvas group, which is added on the first call.
    ui::CanvasGroup& Group() const { return GetOrAdd<ui::CanvasGroup>(); }
    /// Invisible, and letting the pointer through, until the game shows its canvas group.
    Widget Hidden() const {
        Group().alpha = 0;
        Group().blocksInput = false;
        return *this;
    }

    template <class Other, class... Args>
    Other& Add(Args&&... args) const {
        return GetObject().template Add<Other>(std::forward<Args>(args)...);
    }

    template <class Other>
    Ref<Other> Get() const {
        return GetObject().template Get<Other>();
    }

private:
    template <class Other, class... Args>
    Other& GetOrAdd(Args... args) const {
        const Ref<Other> existing = Get<Other>();
        return existing ? *existing : Add<Other>(args...);
    }

    Widget Fix(int axis, float units, bool fits) const {
        ui::Rectangle& box = GetRectangle();
        if (box.Stretches(axis)) box.anchorMin[axis] = box.anchorMax[axis] = box.pivot[axis];
        box.size[axis] = units;
        (axis == 0 ? box.fitWidth : box.fitHeight) = fits;
        return *this;
    }

    Widget Spread(int axis, float share) const {
        ui::Rectangle& box = Fix(axis, 0, false).GetRectangle();
        box.anchorMin[axis] = 0;
        box.anchorMax[axis] = 1;
        box.share = share;
        return *this;
    }

    Widget Arrange(ui::Stack::Direction direction, float gap, ui::Padding padding, Align align) const {
        ui::Stack& stack = GetOrAdd<ui::Stack>(direction);
        stack.direction = direction;
        stack.spacing = gap;
        stack.padding = padding;
        stack.align = align;
        return *this;
    }

    T* component;
};

} // namespace kelmar::content
