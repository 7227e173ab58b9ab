#pragma once

#include <string>
#include <vector>

#include "content/ui/caption.h"
#include "content/ui/pictograms.h"
#include "content/ui/widget.h"
#include "platform/ui/widgets.h"

// The pieces that every screen is made of. Each is added as the last child of `parent`, and its comment gives the size
// that it starts with. "A line" is as wide as its parent and `theme::CONTROL_HEIGHT` high.

namespace kelmar::content {

// Surfaces and arrangement. All fill their parent unless they say otherwise.

/// Makes an object, usually a root, into a canvas.
Widget<ui::Canvas> MakeCanvas(Object& object, int sortOrder);
/// Shows nothing. In a row or a column it is a spring that takes the room which is left.
Widget<> AddArea(Object& parent, std::string name = "Space");
/// A line, whose children stand side by side.
Widget<> AddRow(Object& parent, std::string name, float gap = theme::GAP);
Widget<> AddColumn(Object& parent, std::string name, float gap = theme::GAP);
/// As high as its cells, which are widened to fill the width. 0 columns are as many as fit.
Widget<ui::Grid> AddGrid(Object& parent, std::string name, Vec2 cellSize, int columns = 0);

/// A plain box that the pointer passes through.
Widget<ui::Image> AddBox(Object& parent, std::string name, Color color, float cornerRadius = 0);
/// The dark surface of a menu. It stops the pointer.
Widget<ui::Image> AddPanel(Object& parent, std::string name);
/// On a panel: a lighter surface for one thing, and a darker one that holds many.
Widget<ui::Image> AddCard(Object& parent, std::string name);
Widget<ui::Image> AddWell(Object& parent, std::string name);
/// A card of an object that is already there, such as a template's root.
Widget<ui::Image> MakeCard(Object& object);
/// A faint surface for the HUD.
Widget<ui::Image> AddPlate(Object& parent, std::string name);
/// Dims and blocks what lies behind it, and frees the mouse while it is shown.
Widget<ui::Image> AddShade(Object& parent, std::string name);
/// A level hairline.
Widget<ui::Image> AddDivider(Object& parent);

struct WindowParts {
    /// The shade; activate it, or its `Group`, to show and hide the whole.
    Widget<ui::Image> root;
    Widget<ui::Image> panel;
    /// The row of the title and the close button.
    Widget<> header;
    Widget<ui::Text> title;
    /// Named "CloseButton"; make it `Inactive` where there is to be none.
    Widget<ui::Button> close;
    /// A column inside the margins.
    Widget<> body;
};

/// A titled panel in the middle of a shade. With a height of 0 it is as high as its contents.
WindowParts AddWindow(Object& parent, std::string name, const Caption& title, Vec2 size);

// Texts and pictures.

enum class TextRole {
    /// Large capitals: the name of a screen.
    Title,
    /// Small amber capitals: the name of a section.
    Heading,
    Body,
    /// Small and muted.
    Note,
    /// Bold: a number or a name.
    Value,
    /// Bold and centred, with a shadow, for text that stands on the scene.
    Hud
};

/// As wide as its parent and one line of its role high; a text that is too long shrinks.
Widget<ui::Text> AddLabel(Object& parent, const Caption& caption, TextRole role = TextRole::Body);
/// As wide as its parent, and as high as its wrapped text.
Widget<ui::Text> AddParagraph(Object& parent, const Caption& caption, TextRole role = TextRole::Body);
/// The game gives the sizes in its dialogs (`<size=16>`, a text width of 280) for a screen 450 units high. This is a
/// centred paragraph that takes them in those units; put it in a column that fits its contents.
Widget<ui::Text> AddDialogText(Object& parent, float width = 280);

/// A square.
Widget<ui::Image> AddIcon(Object& parent, Pictogram pictogram, float size = 28, Color color = theme::TEXT);
/// A square that turns while the player waits.
Widget<ui::Image> AddSpinner(Object& parent, float size);
/// As large as fits its parent. Without a sprite it is a white box, so the game must set one or disable it.
Widget<ui::Image> AddPicture(Object& parent, std::string name, Asset<ui::Sprite> sprite = nullptr);

// Buttons. The object carries the `ui::Button` and its `ui::Image`; child 0 is the label or the icon.

enum class ButtonKind {
    /// Amber: the one thing that a screen is for.
    Primary,
    Secondary,
    Danger,
    /// No surface until it is pointed at: a link, or a close button.
    Quiet,
    /// One of a set, such as a tab. The chosen one is the one that is not interactable, and shows in amber.
    Choice
};

/// A line.
Widget<ui::Button> AddButton(Object& parent, std::string name, const Caption& caption,
                             ButtonKind kind = ButtonKind::Secondary);
/// The same, of an object that is already there, such as a template's root.
Widget<ui::Button> MakeButton(Object& object, const Caption& caption, ButtonKind kind = ButtonKind::Secondary);
/// A line, with an icon at its left end as child 1.
Widget<ui::Button> AddButton(Object& parent, std::string name, Pictogram icon, const Caption& caption,
                             ButtonKind kind = ButtonKind::Secondary);
/// A square.
Widget<ui::Button> AddIconButton(Object& parent, std::string name, Pictogram icon,
                                 ButtonKind kind = ButtonKind::Secondary, float size = theme::CONTROL_HEIGHT);
/// A card without children that is pressed as a whole. It looks no different while it is not interactable.
Widget<ui::Button> AddCardButton(Object& parent, std::string name);
Widget<ui::Button> MakeCardButton(Object& object);
/// A line: a sunken strip for tabs or other choices, which share its width. Add `ButtonKind::Choice` buttons to it.
Widget<ui::Image> AddTabs(Object& parent, std::string name);
Widget<ui::Button> AddTab(Object& tabs, std::string name, const Caption& caption);

// Values.

/// A line with a caption on its left two fifths; add the widget that it names.
Widget<> AddSettingRow(Object& parent, std::string name, const Caption& caption);
/// A line: a switch with a caption to its right.
Widget<ui::Toggle> AddToggle(Object& parent, std::string name, const Caption& caption = {});
/// A line.
Widget<ui::Slider> AddSlider(Object& parent, std::string name, float min = 0, float max = 1);
/// A thin line that only shows a value. Its own image is the track.
Widget<ui::Slider> AddBar(Object& parent, std::string name, Color color = theme::ACCENT, float max = 1);
/// A line.
Widget<ui::Dropdown> AddDropdown(Object& parent, std::string name, std::vector<std::string> options);
/// A line.
Widget<ui::InputField> AddField(Object& parent, std::string name, const Caption& placeholder);
Widget<ui::InputField> AddPasswordField(Object& parent, std::string name, const Caption& placeholder);

// Scrolling. The view fills its parent.

struct ScrollParts {
    Widget<ui::ScrollView> view;
    /// The parent of the entries, which need a fixed size along the list.
    Widget<> content;
};

ScrollParts AddScrollList(Object& parent, std::string name,
                          ui::ScrollView::Direction direction = ui::ScrollView::Direction::Vertical);
/// Upright, with cells as in `AddGrid`.
ScrollParts AddScrollGrid(Object& parent, std::string name, Vec2 cellSize, int columns = 0);

// The HUD.

/// A faint disc with a canvas group. The pictogram is the sprite of the object's own image, so the game can swap it.
/// Add a `ui::Button` to it, or take `AddTouchButton`.
Widget<ui::Image> AddTouchDisc(Object& parent, std::string name, Pictogram icon, float diameter);
Widget<ui::ScreenButton> AddTouchButton(Object& parent, std::string name, Pictogram icon, PadButton actsAs,
                                        float diameter = 76);
/// An area with a canvas group that fills its parent. The stick rests at `restingPlace` from its lower left corner.
Widget<ui::ScreenStick> AddTouchStick(Object& parent, std::string name, PadStick actsAs, Vec2 restingPlace);
/// The view through a scope, black to the edges of any window.
Widget<> AddScopeOverlay(Object& parent, std::string name);

} // namespace kelmar::content
