/*
 * Builds touch discs, buttons, sticks and the scope's overlay out of boxes and pictures under a
 * parent object. A touch button is a touch disc with a ScreenButton added to it. A stick is a
 * clear area that takes the pointer, with a base disc inside it and a knob inside the base.
 */
#include "content/ui/backgrounds.h"
#include "content/ui/builders.h"

namespace kelmar::content {
namespace {

constexpr Color FAINT_INK = theme::TEXT.WithAlpha(0.85f);
constexpr Color FAINT_DISC = theme::PLATE.WithAlpha(0.3f);
constexpr Color FAINT_RIM = theme::TEXT.WithAlpha(0.3f);
constexpr float STICK_DIAMETER = 164;
constexpr float KNOB_DIAMETER = 68;

void MakeDisc(ui::Image& image, float diameter) {
    Widget(image).Size(diameter, diameter);
    image.cornerRadius = diameter;
    image.outlineWidth = 2;
    image.outlineColor = FAINT_RIM;
}

} // namespace

Widget<ui::Image> AddTouchDisc(Object& parent, std::string name, Pictogram icon, float diameter) {
    const auto disc = AddPicture(parent, std::move(name), SpriteOf(icon)).Tint(FAINT_INK);
    MakeDisc(*disc, diameter);
    disc->spriteScale = 0.58f;
    disc->backdropColor = FAINT_DISC;
    disc->looks = {.hovered = {Color{}, 1}, .pressed = {theme::ACCENT, 1}};
    disc->isPointerTarget = true;
    disc.Group();
    return disc;
}

Widget<ui::ScreenButton> AddTouchButton(Object& parent, std::string name, Pictogram icon, PadButton actsAs,
                                        float diameter) {
    return Widget(AddTouchDisc(parent, std::move(name), icon, diameter).Add<ui::ScreenButton>(actsAs));
}

Widget<ui::ScreenStick> AddTouchStick(Object& parent, std::string name, PadStick actsAs, Vec2 restingPlace) {
    const auto area = AddBox(parent, std::move(name), theme::CLEAR);
    area->isPointerTarget = true;
    area.Group();

    const auto base = AddBox(area, "Base", FAINT_DISC.WithAlpha(0.2f));
    // restingPlace is the centre of the disc, so half the diameter comes off to place its corner:
    // (200, 200) becomes (118, 118).
    MakeDisc(*base.At(Align::BottomLeft, restingPlace - STICK_DIAMETER / 2), STICK_DIAMETER);
    // Taking PointOf(side) from 0.5 gives the direction from that side to the middle, so one
    // expression shifts all four arrows inwards, by half of 22 units.
    for (const auto& [arrow, side] : {std::pair{Pictogram::ArrowUp, Align::Top},
                                      {Pictogram::ArrowDown, Align::Bottom},
                                      {Pictogram::ArrowLeft, Align::Left},
                                      {Pictogram::ArrowRight, Align::Right}})
        AddIcon(base, arrow, 18, FAINT_RIM).At(side, (0.5f - PointOf(side)) * 22.0f);
    const auto knob = AddBox(base, "Knob", theme::TEXT.WithAlpha(0.3f));
    MakeDisc(*knob, KNOB_DIAMETER);
    knob->looks.pressed = {theme::ACCENT.WithAlpha(0.6f), 1};

    const Widget stick(area.Add<ui::ScreenStick>(actsAs));
    // The stick is created with actsAs alone, so it has to be handed both rectangles here.
    stick->base = base.GetRectangle();
    stick->knob = knob.GetRectangle();
    return stick;
}

Widget<> AddScopeOverlay(Object& parent, std::string name) {
    constexpr float LENS = ui::Canvas::REFERENCE_SIZE.y;
    // The four masks reach under the lens picture's black rim, so that no seam shows.
    constexpr float CLEAR_RADIUS = LENS / 2 - 4;
    const auto overlay = AddArea(parent, std::move(name));
    for (const Align side : {Align::Left, Align::Right, Align::Top, Align::Bottom}) {
        ui::Rectangle& mask = AddBox(overlay, "Mask", Color::Hex(0x000000)).At(side).GetRectangle();
        // The mask keeps its outer edge, and its inner edge is anchored to the middle of the
        // overlay.
        const int axis = side == Align::Left || side == Align::Right ? 0 : 1;
        (mask.pivot[axis] == 0 ? mask.anchorMax : mask.anchorMin)[axis] = 0.5f;
        // A size below zero pulls the inner edge back from the middle by the clear radius: in an
        // overlay as high as LENS, the top mask is 4 units high.
        mask.size[axis] = -CLEAR_RADIUS;
    }
    AddPicture(overlay, "Lens", ScopeLens()).Size(LENS, LENS);
    return overlay;
}

} // namespace kelmar::content
