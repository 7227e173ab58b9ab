/*
 * Builds the controls that show or change a value: toggles, sliders, bars, dropdowns and text
 * fields. A control's visible parts are made first, then the `ui` component that drives them is
 * added and given references to those parts. For all but the bar, that component sits on a line of
 * the common control height that takes the pointer over its whole area, so the parts inside can be
 * much smaller than a thumb.
 */
#include "content/ui/builders.h"

namespace kelmar::content {
namespace {

constexpr float TEXT_INSET = 16;
constexpr Vec2 SWITCH_SIZE{56, 30};
constexpr float SWITCH_KNOB = 22;
constexpr float HANDLE_SIZE = 26;
constexpr float TRACK_HEIGHT = 6;
constexpr float BAR_HEIGHT = 12;
constexpr float OPTION_HEIGHT = 42;
// More than half the height of the tallest box that uses it, the 30 of a switch, so that the ends
// come out as half circles.
constexpr float ROUND = 100;

constexpr ui::Looks FADES_WHEN_DISABLED{.disabled = {.opacity = 0.4f}};

/// A line that shows nothing but takes the pointer all over.
Widget<ui::Image> AddTouchLine(Object& parent, std::string name) {
    const auto line = AddBox(parent, std::move(name), theme::CLEAR).Height(theme::CONTROL_HEIGHT);
    line->isPointerTarget = true;
    return line;
}

Widget<ui::Image> AddSunkenLine(Object& parent, std::string name) {
    const auto line = AddWell(parent, std::move(name)).Height(theme::CONTROL_HEIGHT);
    line->isPointerTarget = true;
    line->outlineColor = theme::LINE.WithAlpha(0.17f);
    line->looks = {.hovered = {Color::Hex(0x20272e, 0.8f), 1}, .disabled = FADES_WHEN_DISABLED.disabled};
    return line;
}

Widget<ui::Image> AddSwitch(Object& parent, std::string name, Color track, Color knob, Align knobSide) {
    const auto body = AddBox(parent, std::move(name), track, ROUND).At(Align::Left).Size(SWITCH_SIZE.x, SWITCH_SIZE.y);
    body->outlineWidth = 1;
    body->looks = theme::PRESSABLE;
    // (30 - 22) / 2 = 4 units between the knob and the edge of its body. At the right the offset
    // is negative, since x grows to the right and the knob has to move inwards.
    const float inset = (SWITCH_SIZE.y - SWITCH_KNOB) / 2;
    AddBox(body, "Knob", knob, ROUND)
        .At(knobSide, {knobSide == Align::Left ? inset : -inset, 0})
        .Size(SWITCH_KNOB, SWITCH_KNOB);
    return body;
}

ui::Button& AddOption(Object& list, const std::string& text, bool chosen) {
    const auto option = AddBox(list, "Option", theme::CLEAR, theme::RADIUS - 2).Height(OPTION_HEIGHT);
    option->isPointerTarget = true;
    option->looks.hovered = option->looks.pressed = {theme::LINE, 1};
    // The 40 at the right keep long text off the check mark, which takes up 12 + 20 = 32 of them.
    const auto label = AddLabel(option, text).Fill({TEXT_INSET - 4, 0, 40, 0});
    if (chosen) {
        label.Tint(theme::ACCENT);
        AddIcon(option, Pictogram::Check, 20, theme::ACCENT).At(Align::Right, {-12, 0});
    }
    return option.Add<ui::Button>();
}

} // namespace

Widget<> AddSettingRow(Object& parent, std::string name, const Caption& caption) {
    const auto row = AddRow(parent, std::move(name));
    // The order counts: both calls write the rectangle's one `share`, so FillWidth comes last to
    // leave 2/3 there. The other way round, FillHeight would set it back to 1.
    AddLabel(row, caption).FillHeight().FillWidth(2.0f / 3);
    return row;
}

Widget<ui::Toggle> AddToggle(Object& parent, std::string name, const Caption& caption) {
    const auto line = AddTouchLine(parent, std::move(name));
    AddLabel(line, caption).Fill({SWITCH_SIZE.x + theme::GAP, 0, 0, 0})->looks = FADES_WHEN_DISABLED;
    const auto off = AddSwitch(line, "Off", theme::WELL, theme::TEXT_MUTED, Align::Left);
    // Both states are built whole, in the same place. This one starts inactive, so that only the
    // off switch shows at first.
    const auto on = AddSwitch(line, "On", theme::ACCENT, theme::TEXT_ON_ACCENT, Align::Right).Inactive();
    const Widget toggle(line.Add<ui::Toggle>());
    toggle->offMark = off;
    toggle->onMark = on;
    return toggle;
}

Widget<ui::Slider> AddSlider(Object& parent, std::string name, float min, float max) {
    const auto line = AddTouchLine(parent, std::move(name));
    // Shortened by half a handle, 13 units, at both ends, so that a handle centred on an end of
    // the track stays within the line.
    const auto track = AddBox(line, "Track", Color{}.WithAlpha(0.14f), ROUND).Fill({HANDLE_SIZE / 2, 0});
    // Has to follow Fill, which stretches both axes and would undo a height set earlier.
    track.Height(TRACK_HEIGHT);
    const auto fill = AddBox(track, "Fill", theme::ACCENT, ROUND);
    fill->looks = FADES_WHEN_DISABLED;
    const auto handle = AddBox(track, "Handle", theme::TEXT, ROUND).Size(HANDLE_SIZE, HANDLE_SIZE);
    handle->looks = {.hovered = {Color{}, 1}, .pressed = {theme::ACCENT, 1}, .disabled = {theme::BUTTON, 1}};
    handle->bottomShade = Color{}.Shaded(0.85f);
    handle->shadowSize = 5;

    const Widget slider(line.Add<ui::Slider>());
    slider->minValue = min;
    slider->maxValue = max;
    slider->fill = fill.GetRectangle();
    slider->handle = handle.GetRectangle();
    return slider;
}

Widget<ui::Slider> AddBar(Object& parent, std::string name, Color color, float max) {
    const auto track = AddBox(parent, std::move(name), theme::WELL, 3).Height(BAR_HEIGHT);
    track->outlineWidth = 1;
    const auto fill = AddBox(track, "Fill", color, 3);
    fill->bottomShade = Color{}.Shaded(0.75f);

    const Widget bar(track.Add<ui::Slider>());
    // A slider used as a mere display: it gets no handle and takes no input, and its minimum keeps
    // the default.
    bar->interactable = false;
    bar->maxValue = max;
    bar->fill = fill.GetRectangle();
    return bar;
}

Widget<ui::Dropdown> AddDropdown(Object& parent, std::string name, std::vector<std::string> options) {
    const auto line = AddSunkenLine(parent, std::move(name));
    const auto caption = AddLabel(line, {}).Fill({TEXT_INSET, 0, 44, 0});
    caption->looks = FADES_WHEN_DISABLED;
    AddIcon(line, Pictogram::ArrowDown, 20, theme::ACCENT).At(Align::Right, {-TEXT_INSET, 0});
    const auto list = AddPanel(line, "List").Tint(Color::Hex(0x28303a)).FitHeight().Column(0, 4).Inactive();
    list->cornerRadius = theme::RADIUS;

    const Widget dropdown(line.Add<ui::Dropdown>());
    dropdown->caption = caption;
    dropdown->list = list;
    dropdown->addOption = AddOption;
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

Widget<ui::InputField> AddField(Object& parent, std::string name, const Caption& placeholder) {
    const auto line = AddSunkenLine(parent, std::move(name));
    // Clips text that is longer than the field. The caret is a child of the label, so it moves
    // along when the label does.
    const auto window = AddArea(line, "Window").Fill({TEXT_INSET, 0});
    window->clipsChildren = true;
    const auto label = AddLabel(window, {}).Fill().Named("Text");
    const auto caret = AddBox(label, "Caret", theme::ACCENT).At(Align::Left).Size(2, 26);
    const auto hint = AddLabel(window, placeholder).Fill().Tint(theme::TEXT_MUTED.WithAlpha(0.7f)).Named("Placeholder");

    // Unseen but for its pressed look, which a field has while it is typed into.
    const auto glow = AddBox(line, "Focus", theme::CLEAR, 1).At(Align::Bottom).Height(2);
    // The line's corners are rounded by 8, so the glow is 16 shorter than the line and stays clear
    // of them at both ends.
    glow.GetRectangle().size.x = -2 * theme::RADIUS;
    glow->looks.pressed = {theme::ACCENT, 1};

    const Widget field(line.Add<ui::InputField>());
    field->label = label;
    field->caret = caret.GetRectangle();
    field->placeholder = hint;
    field->SetText("");
    return field;
}

Widget<ui::InputField> AddPasswordField(Object& parent, std::string name, const Caption& placeholder) {
    const auto field = AddField(parent, std::move(name), placeholder);
    field->isPassword = true;
    field->label->style.letterSpacing = 0.12f;
    return field;
}

} // namespace kelmar::content
