#include "platform/ui/layout.h"

namespace kelmar::ui {
namespace {

bool FillsAlong(const Rectangle& member, int axis) {
    return member.Stretches(axis) && !(axis == 0 ? member.fitWidth : member.fitHeight);
}

Vec2 ReservedScale(const Rectangle& member) {
    return member.reservesScaledSize ? Vec2(member.GetObject().LocalScale()) : Vec2{1};
}

float Gaps(size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

} // namespace

void Layout::OnAttach() {
    Element::OnAttach();
    GetRectangle().layout = this;
}

std::vector<Rectangle*> Layout::Members() const {
    std::vector<Rectangle*> members;
    members.reserve(GetObject().Children().size());
    for (Object* child : GetObject().Children())
        if (Rectangle& member = Rectangle::Of(*child); member.TakesRoom() && !member.ignoresLayout)
            members.push_back(&member);
    return members;
}

std::vector<Vec2> Stack::MemberSizes(const std::vector<Rectangle*>& members, Vec2 room, int axes) const {
    std::vector<Vec2> sizes(members.size());
    // Widths come first, since the height of a text depends on its width.
    for (int axis = 0; axis < axes; ++axis) {
        float spare = room[axis] - Gaps(members.size(), spacing);
        float shares = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            Rectangle& member = *members[i];
            const Vec2 scale = ReservedScale(member);
            const float span = axis != Axis() && member.Stretches(axis) ? room[axis] / scale[axis] : 0;
            sizes[i][axis] =
                scale[axis] * (axis == 0 ? member.WidthIn(span) : member.HeightIn(span, sizes[i].x / scale.x));
            spare -= sizes[i][axis];
            if (FillsAlong(member, axis)) shares += member.share;
        }
        if (axis != Axis() || spare <= 0 || shares <= 0) continue;
        for (size_t i = 0; i < members.size(); ++i)
            if (FillsAlong(*members[i], axis)) sizes[i][axis] += spare * members[i]->share / shares;
    }
    return sizes;
}

Vec2 Stack::Extent(const std::vector<Vec2>& sizes) const {
    const int across = 1 - Axis();
    Vec2 extent{0};
    extent[Axis()] = Gaps(sizes.size(), spacing);
    for (const Vec2& size : sizes) {
        extent[Axis()] += size[Axis()];
        extent[across] = std::max(extent[across], size[across]);
    }
    return extent;
}

void Stack::Arrange(Vec2 size) {
    const std::vector<Rectangle*> members = Members();
    const Vec2 room = glm::max(size - padding.Total(), 0.0f);
    const std::vector<Vec2> sizes = MemberSizes(members, room);
    const Vec2 extent = Extent(sizes);
    const Vec2 origin{padding.left, padding.bottom};
    const Vec2 start = origin + (room - extent) * PointOf(align);

    float along = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        Vec2 corner = origin + (room - sizes[i]) * PointOf(align);
        if (direction == Direction::Row)
            corner.x = start.x + along;
        else
            corner.y = start.y + extent.y - along - sizes[i].y;
        along += sizes[i][Axis()] + spacing;

        const Vec2 unscaled = sizes[i] / ReservedScale(*members[i]);
        corner += (sizes[i] - unscaled) * members[i]->pivot;
        members[i]->SetArea({corner, corner + unscaled});
    }
}

float Stack::ContentWidth() {
    return Extent(MemberSizes(Members(), Vec2{0}, 1)).x + padding.Total().x;
}

float Stack::ContentHeight(float width) {
    const Vec2 room{std::max(width - padding.Total().x, 0.0f), 0};
    return Extent(MemberSizes(Members(), room)).y + padding.Total().y;
}

int Grid::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    return std::max(static_cast<int>((width - padding.Total().x + spacing.x + 0.01f) / (cellSize.x + spacing.x)), 1);
}

void Grid::Arrange(Vec2 size) {
    const int across = ColumnsIn(size.x);
    const Vec2 room = size - padding.Total();
    const float gaps = Gaps(static_cast<size_t>(across), spacing.x);
    const Vec2 cell{fillsWidth ? (room.x - gaps) / static_cast<float>(across) : cellSize.x, cellSize.y};
    const Vec2 extent{cell.x * static_cast<float>(across) + gaps, ContentHeight(size.x) - padding.Total().y};
    const Vec2 first = Vec2{padding.left, padding.bottom + extent.y - cell.y} + (room - extent) * PointOf(align);

    int index = 0;
    for (Rectangle* member : Members()) {
        const int row = index / across;
        const Vec2 corner = first + Vec2(index % across, -row) * (cell + spacing);
        member->SetArea({corner, corner + cell});
        ++index;
    }
}

float Grid::ContentWidth() {
    const size_t across = columns > 0 ? static_cast<size_t>(columns) : Members().size();
    return static_cast<float>(across) * cellSize.x + Gaps(across, spacing.x) + padding.Total().x;
}

float Grid::ContentHeight(float width) {
    const auto across = static_cast<size_t>(ColumnsIn(width));
    const size_t rows = (Members().size() + across - 1) / across;
    return static_cast<float>(rows) * cellSize.y + Gaps(rows, spacing.y) + padding.Total().y;
}

} // namespace kelmar::ui
