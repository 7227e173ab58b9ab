/*
 * Builds the buttons of all kinds, the card buttons and the tabs. `FinishOf` turns a kind into
 * colours, `MakeSurface` puts the image and the button on the object, and `AddInscription` and
 * `AddEmblem` add the label and the icon in the matching ink. The same `Finish` must go to all
 * three steps, or surface and ink won't suit each other. Card buttons take their surface from
 * `MakeCard` instead, and tabs are ordinary buttons of the `Choice` kind that are adjusted
 * afterwards.
 */
#include "content/ui/builders.h"

namespace kelmar::content {
namespace {

constexpr float FONT_SIZE = 21;
constexpr float ICON_SIZE = 26;
constexpr float SIDE_PADDING = 14;
constexpr float TAB_INSET = 4;
constexpr float ICON_SHARE = 0.52f;

// Used as the disabled look of a choice, because the chosen one is the one that is not
// interactable.
constexpr ui::Look CHOSEN_INK{theme::TEXT_ON_ACCENT, 1};
constexpr ui::Look DISABLED_INK{theme::TEXT_MUTED, 1, 0.55f};

/// The colours of a button's surface, and of the label and the icon on it.
struct Finish {
    // `Quiet` and `Choice` fill these fields by position in `FinishOf`, so reordering them means
    // changing those lists too.
    Color surface;
    ui::Looks surfaceLooks = theme::PRESSABLE;
    Color ink = theme::TEXT;
    ui::Looks inkLooks{.disabled = DISABLED_INK};
    // Whether the surface gets an outline and a shadow; the flat kinds turn it off.
    bool raised = true;
};

Finish FinishOf(ButtonKind kind) {
    constexpr ui::Look HOVERED{Color{}.WithAlpha(0.09f), 1};
    constexpr ui::Look PRESSED{Color{}.WithAlpha(0.04f), 1};
    constexpr ui::Look BRIGHT_INK{theme::TEXT, 1};
    switch (kind) {
        // Fields that are not named keep their defaults, so this kind is still raised, pressable
        // and muted when disabled.
        case ButtonKind::Primary: return {.surface = theme::ACCENT, .ink = theme::TEXT_ON_ACCENT};
        case ButtonKind::Danger: return {.surface = theme::DANGER};
        case ButtonKind::Quiet:
            return {theme::CLEAR,
                    {HOVERED, PRESSED},
                    theme::TEXT_MUTED,
                    {BRIGHT_INK, {theme::ACCENT, 1}, DISABLED_INK},
                    false};
        // The third look of each set is the disabled one, and here it means "chosen": an amber
        // surface with dark-on-amber ink. A choice that is disabled for another reason would look
        // chosen as well.
        case ButtonKind::Choice:
            return {Color{}.WithAlpha(0.04f),
                    {HOVERED, PRESSED, {theme::ACCENT, 1}},
                    Lerp(theme::TEXT_MUTED, theme::TEXT, 0.4f),
                    {BRIGHT_INK, BRIGHT_INK, CHOSEN_INK},
                    false};
        // Leaves the switch for the return below, which also serves any value that has no case.
        case ButtonKind::Secondary: break;
    }
    return {.surface = theme::BUTTON};
}

Widget<ui::Button> MakeSurface(Object& object, const Finish& finish) {
    const auto surface = Widget(object.Add<ui::Image>()).Tint(finish.surface).Height(theme::CONTROL_HEIGHT);
    surface->cornerRadius = theme::RADIUS;
    surface->isPointerTarget = true;
    surface->looks = finish.surfaceLooks;
    surface->bottomShade = Color{0.86f, 0.8f, 0.78f};
    if (finish.raised) {
        surface->outlineWidth = 1;
        surface->outlineColor = theme::LINE.WithAlpha(0.13f);
        surface->shadowSize = 5;
        // Sets the alpha alone and keeps the shadow's own colour.
        surface->shadowColor.a = 0.3f;
    }
    return Widget(surface.Add<ui::Button>());
}

Widget<ui::Text> AddInscription(Object& button, const Caption& caption, const Finish& finish) {
    // Starts from the heading style and then overrides its size, alignment, spacing and colour, so
    // other changes to that role reach the buttons too.
    const auto label = AddLabel(button, caption, TextRole::Heading).FontSize(FONT_SIZE).Aligned(Align::Center);
    label->style.letterSpacing = 0.04f;
    label->looks = finish.inkLooks;
    return label.Tint(finish.ink).Fill({SIDE_PADDING, 3});
}

Widget<ui::Image> AddEmblem(Object& button, Pictogram pictogram, float size, const Finish& finish) {
    const auto icon = AddIcon(button, pictogram, size, finish.ink);
    icon->looks = finish.inkLooks;
    return icon;
}

} // namespace

Widget<ui::Button> MakeButton(Object& object, const Caption& caption, ButtonKind kind) {
    const Finish finish = FinishOf(kind);
    const auto button = MakeSurface(object, finish);
    AddInscription(button, caption, finish);
    return button;
}

Widget<ui::Button> AddButton(Object& parent, std::string name, const Caption& caption, ButtonKind kind) {
    return MakeButton(parent.AddChild(std::move(name)), caption, kind);
}

Widget<ui::Button> AddButton(Object& parent, std::string name, Pictogram icon, const Caption& caption,
                             ButtonKind kind) {
    const Finish finish = FinishOf(kind);
    const auto button = MakeSurface(parent.AddChild(std::move(name)), finish);
    // This second `Fill` replaces the insets set by `AddInscription`. The left one is 14 + 26 + 6
    // = 46: the padding, the icon and a gap of 6. The label is added before the icon, which keeps
    // them as child 0 and child 1.
    AddInscription(button, caption, finish).Fill({SIDE_PADDING + ICON_SIZE + 6, 3, SIDE_PADDING, 3});
    AddEmblem(button, icon, ICON_SIZE, finish).At(Align::Left, {SIDE_PADDING, 0});
    return button;
}

Widget<ui::Button> AddIconButton(Object& parent, std::string name, Pictogram icon, ButtonKind kind, float size) {
    const Finish finish = FinishOf(kind);
    // `Size` comes after `MakeSurface` because that has already set the standard height.
    const auto button = MakeSurface(parent.AddChild(std::move(name)), finish).Size(size, size);
    // Rounds the icon to an even size, so that it centres on whole units in an even button: 44 *
    // 0.52 = 22.88 is halved to 11.44, rounded to 11 and doubled to 22.
    AddEmblem(button, icon, std::round(size * ICON_SHARE / 2) * 2, finish);
    return button;
}

Widget<ui::Button> AddCardButton(Object& parent, std::string name) {
    return MakeCardButton(parent.AddChild(std::move(name)));
}

Widget<ui::Button> MakeCardButton(Object& object) {
    const auto card = MakeCard(object);
    card->isPointerTarget = true;
    // No disabled look is named, which is why the card doesn't change when it is not interactable.
    card->looks = {.hovered = {Color{}, 0.07f}, .pressed = theme::PRESSABLE.pressed};
    return Widget(card.Add<ui::Button>());
}

Widget<ui::Image> AddTabs(Object& parent, std::string name) {
    return AddWell(parent, std::move(name)).Height(theme::CONTROL_HEIGHT).Row(TAB_INSET, TAB_INSET);
}

Widget<ui::Button> AddTab(Object& tabs, std::string name, const Caption& caption) {
    // `FillHeight` takes the place of the fixed height from `MakeSurface`, so the tab fits inside
    // the strip's inset.
    const auto tab = AddButton(tabs, std::move(name), caption, ButtonKind::Choice).FillHeight();
    tab.Get<ui::Image>()->cornerRadius = theme::RADIUS - TAB_INSET / 2;
    // Relies on the label that `AddButton` has just made, as the result is dereferenced unchecked.
    // Smaller type and half the side padding, 7 instead of 14, leave more room for the caption.
    Widget(*tab.GetObject().GetInChildren<ui::Text>()).FontSize(FONT_SIZE - 2).Fill({SIDE_PADDING / 2, 2});
    return tab;
}

} // namespace kelmar::content
