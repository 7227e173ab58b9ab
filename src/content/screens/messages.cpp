#include "common/messages/global_messages.h"
#include "common/messages/message_element.h"
#include "content/kit/clip_keys.h"
#include "content/screens/items/item_widgets.h"
#include "content/screens/scene_screens.h"
#include "content/ui/backgrounds.h"
#include "content/ui/builders.h"
#include "platform/animation/animator.h"

namespace kelmar::content {
namespace {

constexpr char POPUP[] = "TopPopup";
constexpr Vec2 POPUP_SHOWN{0, -22};
constexpr Vec2 POPUP_AWAY{0, 40};
constexpr float SLIDE_SECONDS = 0.25f;
constexpr float SCREEN_WIDE_SHADOW = 3000;
/// Ten lines fit between the item panel and the weapon bar at the screen's smallest height.
constexpr float LOG_LINE_HEIGHT = 19;
constexpr int LOG_LINES = 10;
constexpr float LOG_GAP = 8;

AnimatorState Slide(const char* suffix, bool in) {
    AnimationClip clip{.length = SLIDE_SECONDS};
    AddKeys<float>(clip, POPUP, Channel::Opacity, {{0, in ? 0.0f : 1.0f}, {SLIDE_SECONDS, in ? 1.0f : 0.0f}});
    AddKeys<Vec2>(clip, POPUP, Channel::RectPosition,
                  {{0, in ? POPUP_AWAY : POPUP_SHOWN}, {SLIDE_SECONDS, in ? POPUP_SHOWN : POPUP_AWAY, Ease::Out}});
    return {std::string(GlobalMessages::MESSAGE01) + suffix, MakeAsset(std::move(clip))};
}

Asset<AnimatorController> PopupController() {
    const AnimatorLayer layer{.states = {{"Idle"}, Slide(GlobalMessages::IN, true), Slide(GlobalMessages::OUT, false)}};
    return MakeAsset(AnimatorController({}, {layer}));
}

ui::CanvasGroup& AddPopup(Object& canvas) {
    const auto popup = AddPanel(canvas, POPUP).Width(560).FitHeight().Column(0, {theme::MARGIN, 14}).Hidden();
    popup.At(Align::Top, POPUP_AWAY)->outlineColor = theme::ACCENT.WithAlpha(0.7f);
    AddParagraph(popup, {}).Aligned(Align::Center);
    return popup.Group();
}

/// The game colours `box`, mostly with something faint, and puts its buttons after the text.
ui::CanvasGroup& MakeDialog(Widget<ui::Image> box, Widget<ui::Image> content, float textWidth) {
    content.FitWidth().FitHeight().Column(theme::GAP, {56, 34, 56, 28});
    content->outlineColor = theme::LINE.WithAlpha(0.2f);
    AddDialogText(content, textWidth);
    const auto close = AddIconButton(content, "CloseButton", Pictogram::Close, ButtonKind::Quiet, 44).Loose();
    box.Hidden().Add<MessageElement>().closeButton = close.At(Align::TopRight, {-6, -6});
    return box.Group();
}

/// Its colour glows from the edges of the dimmed screen, round a panel that keeps the text readable.
ui::CanvasGroup& AddDialog(Object& canvas, std::string name) {
    const auto shade = AddShade(canvas, std::move(name));
    shade->sprite = Vignette();
    const auto content = AddPanel(shade, "Content").Tint(Color::Hex(0x222a32));
    // The game may make the shade clear, so it is the panel's shadow that dims the screen.
    content->shadowSize = SCREEN_WIDE_SHADOW;
    content->shadowColor = theme::SHADE.WithAlpha(0.78f);
    return MakeDialog(shade, content, 280);
}

/// It comes unasked, so it keeps to the side and covers nothing.
ui::CanvasGroup& AddInvitation(Object& canvas) {
    const auto box =
        AddBox(canvas, "InvitationDialog", theme::CLEAR, theme::PANEL_RADIUS).FitWidth().FitHeight().Column();
    box.At(Align::Right, {-theme::MARGIN, 60}).Add<ui::NeedsPointer>();
    return MakeDialog(box, AddPanel(box, "Content"), 170);
}

Asset<Template> ButtonTemplate(std::string name, Vec2 size) {
    return MakeAsset(Template{std::move(name), [size](Object& root) { MakeButton(root, {}).Size(size.x, size.y); }});
}

void BuildLogLine(Object& root) {
    const Widget line(root.Add<ui::Text>());
    line->style = {.size = 17, .minSize = 12, .weight = FontWeight::Bold, .align = Align::Left};
    line->hasShadow = true;
    line.Tint(theme::TEXT).Height(LOG_LINE_HEIGHT);
}

} // namespace

void AddMessages(SceneBuild& scene) {
    const auto canvas = MakeCanvas(scene.Add("GlobalMessages"), theme::MESSAGE_ORDER);
    GlobalMessages& messages = canvas.Add<GlobalMessages>();
    // Lines come with the loot window and the inventory open, so they keep to the room that those leave.
    const auto log = AddColumn(canvas, "LogConsole", 0).Height(LOG_LINES * LOG_LINE_HEIGHT);
    PlaceUnderItemPanel(log.GetRectangle(), LOG_GAP);
    messages.message_temp_log_console = log.Group();
    messages.message_temp_custom_buttons_friend_invitation = AddInvitation(canvas);
    messages.message_temp_custom_buttons = AddDialog(canvas, "ButtonDialog");
    messages.message_temp_02 = AddDialog(canvas, "MessageDialog");
    messages.message_temp_01 = AddPopup(canvas);
    messages.customButtonPrefab = ButtonTemplate("CustomButtonPrefab", {320, theme::CONTROL_HEIGHT});
    messages.customButtonSmallPrefab = ButtonTemplate("CustomButtonSmallPrefab", {220, 44});
    messages.logLinePrefab = MakeAsset(Template{"LogLine", BuildLogLine});
    canvas.Add<Animator>(PopupController());
}

} // namespace kelmar::content
