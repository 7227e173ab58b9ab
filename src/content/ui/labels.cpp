/*
 * Makes the texts, icons and pictures that other widgets are built from. AddLabel turns a role
 * into a size, colour and weight and gives the label the height of one line. AddParagraph starts
 * from AddLabel and AddDialogText from AddParagraph, each overriding part of what it gets. AddIcon
 * is AddPicture with a size and a tint.
 */
#include "content/ui/builders.h"

namespace kelmar::content {
namespace {

/// The part of its size to which a label may shrink.
constexpr float SMALLEST_SHARE = 0.6f;
constexpr float DIALOG_ZOOM = ui::Canvas::REFERENCE_SIZE.y / 450;
constexpr float DIALOG_FONT_SIZE = 13.5f;

struct RoleLook {
    float size = 0;
    Color color = theme::TEXT;
    FontWeight weight = FontWeight::Regular;
    /// Set for capitals.
    float letterSpacing = 0;
};

RoleLook LookOf(TextRole role) {
    switch (role) {
        case TextRole::Title: return {28, theme::TEXT, FontWeight::Bold, 0.05f};
        case TextRole::Heading: return {19, theme::ACCENT, FontWeight::Bold, 0.09f};
        case TextRole::Note: return {18, theme::TEXT_MUTED};
        case TextRole::Value:
        case TextRole::Hud: return {24, theme::TEXT, FontWeight::Bold};
        case TextRole::Body: break;
    }
    return {22};
}

} // namespace

Widget<ui::Text> AddLabel(Object& parent, const Caption& caption, TextRole role) {
    const RoleLook look = LookOf(role);
    const Widget label(parent.AddChild("Label").Add<ui::Text>());
    // Assigns the whole style at once, so single changes, such as a paragraph's line spacing, must
    // come after it. A Title of 28 may shrink to 16.8.
    label->style = {.size = look.size,
                    .minSize = look.size * SMALLEST_SHARE,
                    .weight = look.weight,
                    .align = role == TextRole::Hud ? Align::Center : Align::Left,
                    .upperCase = look.letterSpacing > 0,
                    .letterSpacing = look.letterSpacing};
    label->color = look.color;
    label->hasShadow = role == TextRole::Hud;
    caption.ShowOn(*label);
    return label.Height(std::ceil(look.size * Fonts::LINE_HEIGHT) + 2);
}

Widget<ui::Text> AddParagraph(Object& parent, const Caption& caption, TextRole role) {
    // FitHeight takes the place of the one-line height that AddLabel has set.
    const auto paragraph = AddLabel(parent, caption, role).FitHeight().Aligned(Align::TopLeft);
    paragraph->style.lineSpacing = 1.08f;
    return paragraph;
}

Widget<ui::Text> AddDialogText(Object& parent, float width) {
    // Width and font size are in units before the zoom: 13.5 out of 450 comes to 3 percent of the
    // reference height once enlarged.
    const auto text = AddParagraph(parent, {}).Width(width).FontSize(DIALOG_FONT_SIZE).Aligned(Align::Center);
    text.GetObject().SetLocalScale(Vec3{DIALOG_ZOOM});
    text.GetRectangle().reservesScaledSize = true;
    return text;
}

Widget<ui::Image> AddIcon(Object& parent, Pictogram pictogram, float size, Color color) {
    return AddPicture(parent, "Icon", SpriteOf(pictogram)).Size(size, size).Tint(color);
}

Widget<ui::Image> AddPicture(Object& parent, std::string name, Asset<ui::Sprite> sprite) {
    const auto picture = AddBox(parent, std::move(name), Color{});
    picture->sprite = std::move(sprite);
    picture->keepsAspect = true;
    return picture;
}

} // namespace kelmar::content
