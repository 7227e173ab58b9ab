#pragma once

#include "platform/ui/rectangle.h"

namespace kelmar::ui {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Padding() = default;
    constexpr Padding(float all) : Padding(all, all) {}
    constexpr Padding(float sides, float ends) : Padding(sides, ends, sides, ends) {}
    constexpr Padding(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Arranges its object's active children, in their order, in place of their anchors and positions. One to an object.
/// Children that await destruction take no room.
class Layout : public Element {
public:
    Padding padding;
    /// Where the children go when there is room to spare.
    Align align = Align::TopLeft;

    virtual void Arrange(Vec2 size) = 0;
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;

    void OnAttach() override;

protected:
    std::vector<Rectangle*> Members() const;
};

/// A row or a column. Children keep their size; those that stretch fill it across, and share what is left along it.
class Stack final : public Layout {
public:
    enum class Direction : uint8_t { Row, Column };

    explicit Stack(Direction along, float gap = 0) : direction(along), spacing(gap) {}

    Direction direction;
    float spacing;

    void Arrange(Vec2 size) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    int Axis() const { return direction == Direction::Row ? 0 : 1; }
    /// With one axis, only the widths are worked out.
    std::vector<Vec2> MemberSizes(const std::vector<Rectangle*>& members, Vec2 room, int axes = 2) const;
    /// Of the members with the gaps between them.
    Vec2 Extent(const std::vector<Vec2>& sizes) const;
};

/// Cells of one size, row by row from the top.
class Grid final : public Layout {
public:
    explicit Grid(Vec2 cell, Vec2 gap = Vec2{0}) : cellSize(cell), spacing(gap) {}

    Vec2 cellSize;
    Vec2 spacing;
    /// 0 is as many as fit.
    int columns = 0;
    /// The cells are widened, or narrowed, so that the columns take the whole width.
    bool fillsWidth = false;

    void Arrange(Vec2 size) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    int ColumnsIn(float width) const;
};

} // namespace kelmar::ui
