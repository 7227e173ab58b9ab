/*
 * Builds the plain surfaces and containers that screens are assembled from, by adding child
 * objects and wrapping their main component in a `Widget`. AddArea and AddBox are the base: rows,
 * columns and grids start from an area, while panels, wells, plates, shades and dividers are a box
 * with other settings. AddWindow and the scrolling lists combine these and return the parts that a
 * caller goes on to fill.
 */
#include "content/ui/builders.h"

namespace kelmar::content {
namespace {

constexpr float HEADER_HEIGHT = 68;
/// Lets a list's thumb run beside its entries.
constexpr float THUMB_LANE = 12;
constexpr float THUMB_WIDTH = 4;
constexpr float ENTRY_GAP = 8;

void AddCells(Widget<> area, Vec2 cellSize, int columns) {
    ui::Grid& grid = area.Add<ui::Grid>(cellSize, Vec2{ENTRY_GAP});
    grid.columns = columns;
    grid.fillsWidth = true;
}

// The scroll view sits on the same object as the clear box, so the box catches the pointer for the
// whole view, while content and thumb are its children. The caller still has to arrange the
// content.
ScrollParts AddScrollView(Object& parent, std::string name, ui::ScrollView::Direction direction) {
    const auto area = AddBox(parent, std::move(name), theme::CLEAR);
    area->isPointerTarget = true;
    const Widget view(area.Add<ui::ScrollView>());
    const auto content = AddArea(view, "Content").At(Align::TopLeft);
    const auto thumb = AddBox(view, "Thumb", theme::TEXT.WithAlpha(0.3f), THUMB_WIDTH);
    if (direction == ui::ScrollView::Direction::Vertical) {
        // Only the scrolling axis fits its contents. The other goes on stretching, where a
        // negative size means narrower than the parent: in a view 300 wide the entries get 288,
        // and the 4 wide thumb runs in the 12 left free.
        content.FitHeight()->size.x = -THUMB_LANE;
        thumb.At(Align::Right).Width(THUMB_WIDTH);
    } else {
        content.FitWidth()->size.y = -THUMB_LANE;
        thumb.At(Align::Bottom).Height(THUMB_WIDTH);
    }
    view->direction = direction;
    view->content = content;
    view->thumb = thumb.GetRectangle();
    return {view, content};
}

} // namespace

Widget<ui::Canvas> MakeCanvas(Object& object, int sortOrder) {
    return Widget(object.Add<ui::Canvas>(sortOrder));
}

Widget<> AddArea(Object& parent, std::string name) {
    return Widget(ui::Rectangle::Of(parent.AddChild(std::move(name))));
}

Widget<> AddRow(Object& parent, std::string name, float gap) {
    return AddArea(parent, std::move(name)).Height(theme::CONTROL_HEIGHT).Row(gap);
}

Widget<> AddColumn(Object& parent, std::string name, float gap) {
    return AddArea(parent, std::move(name)).Column(gap);
}

Widget<ui::Grid> AddGrid(Object& parent, std::string name, Vec2 cellSize, int columns) {
    const auto area = AddArea(parent, std::move(name)).FitHeight();
    AddCells(area, cellSize, columns);
    // Still the area's object, but with the grid that AddCells has just put on it as the main
    // component.
    return Widget(*area.Get<ui::Grid>());
}

Widget<ui::Image> AddBox(Object& parent, std::string name, Color color, float cornerRadius) {
    const Widget box(parent.AddChild(std::move(name)).Add<ui::Image>());
    box->color = color;
    box->cornerRadius = cornerRadius;
    box->outlineColor = theme::LINE;
    return box;
}

Widget<ui::Image> AddPanel(Object& parent, std::string name) {
    const auto panel = AddBox(parent, std::move(name), theme::PANEL, theme::PANEL_RADIUS);
    panel->isPointerTarget = true;
    panel->outlineWidth = 1;
    panel->bottomShade = Color{}.Shaded(0.7f);
    panel->shadowSize = 22;
    return panel;
}

Widget<ui::Image> AddCard(Object& parent, std::string name) {
    return MakeCard(parent.AddChild(std::move(name)));
}

// Takes an object that already exists, which is why it adds the image itself: AddBox would create
// a child.
Widget<ui::Image> MakeCard(Object& object) {
    const Widget card(object.Add<ui::Image>());
    card->color = theme::CARD;
    card->cornerRadius = theme::RADIUS;
    card->outlineWidth = 1;
    card->outlineColor = theme::LINE.WithAlpha(0.06f);
    card->bottomShade = Color{}.Shaded(0.85f);
    return card;
}

Widget<ui::Image> AddWell(Object& parent, std::string name) {
    const auto well = AddBox(parent, std::move(name), theme::WELL, theme::RADIUS);
    well->outlineWidth = 1;
    return well;
}

Widget<ui::Image> AddPlate(Object& parent, std::string name) {
    return AddBox(parent, std::move(name), theme::PLATE, theme::RADIUS);
}

Widget<ui::Image> AddShade(Object& parent, std::string name) {
    const auto shade = AddBox(parent, std::move(name), theme::SHADE);
    shade->isPointerTarget = true;
    shade.Add<ui::NeedsPointer>();
    return shade;
}

Widget<ui::Image> AddDivider(Object& parent) {
    return AddBox(parent, "Divider", theme::LINE).Height(1);
}

WindowParts AddWindow(Object& parent, std::string name, const Caption& title, Vec2 size) {
    const auto root = AddShade(parent, std::move(name));
    // No gap between header, rule and body; the padding of the header and of the body makes the
    // margins instead.
    const auto panel = AddPanel(root, "Panel").Size(size.x, size.y).Column(0);

    const auto header = AddArea(panel, "Header").Height(HEADER_HEIGHT).Row(14, {theme::MARGIN, 0, theme::GAP, 0});
    AddBox(header, "Mark", theme::ACCENT, 2).Size(5, 26);
    const auto label = AddLabel(header, title, TextRole::Title).Named("Title");
    const auto close = AddIconButton(header, "CloseButton", Pictogram::Close, ButtonKind::Quiet, 48);

    AddBox(panel, "Rule", theme::ACCENT.WithAlpha(0.55f)).Height(1)->rightShade = Color{}.WithAlpha(0.05f);
    const auto body = AddArea(panel, "Body").Column(theme::GAP, theme::MARGIN);
    // A height of zero or less asks for a window as high as its contents. The panel measures its
    // column, so the body has to fit its own column as well.
    if (size.y <= 0) {
        panel.FitHeight();
        body.FitHeight();
    }
    return {root, panel, header, label, close, body};
}

ScrollParts AddScrollList(Object& parent, std::string name, ui::ScrollView::Direction direction) {
    const ScrollParts parts = AddScrollView(parent, std::move(name), direction);
    // The entries run along the axis on which AddScrollView fits the content, so the content grows
    // with them.
    if (direction == ui::ScrollView::Direction::Vertical)
        parts.content.Column(ENTRY_GAP);
    else
        parts.content.Row(ENTRY_GAP);
    return parts;
}

ScrollParts AddScrollGrid(Object& parent, std::string name, Vec2 cellSize, int columns) {
    const ScrollParts parts = AddScrollView(parent, std::move(name), ui::ScrollView::Direction::Vertical);
    AddCells(parts.content, cellSize, columns);
    return parts;
}

} // namespace kelmar::content
