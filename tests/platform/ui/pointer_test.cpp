/*
 * Sends made-up finger and mouse input to buttons, on-screen gamepad controls, a scrolling list
 * and a capture scene, then checks what the widgets and Input report. Buttons made by AddButton
 * append their names to `clicks`, so that string tells which were clicked and in what order. Input
 * that a test reports itself counts only once a frame has run: Finger and ClickMouse run their
 * own, and the other reports are followed by RunFrames.
 */
#include "ui_fixture.h"

namespace kelmar::ui {
namespace {

using UiPointer = UiFixture;

/// Presses its button while a finger is on it, wherever that landed.
class SlideOn final : public PointerListener {
public:
    // Needs a ScreenButton on the same object, as both handlers fetch it from there.
    void OnPointerEnter(const Pointer& /*pointer*/) override { GetObject().Get<ScreenButton>()->Press(); }
    void OnPointerExit(const Pointer& /*pointer*/) override { GetObject().Get<ScreenButton>()->Release(); }
};

TEST_F(UiPointer, APressGoesToTheForemostTargetThatTakesInput) {
    Object& above = world.Create("Above").Add<Canvas>(1).GetObject();
    Button& top = AddButton(above, "T");
    // The face covers T and is a pointer target without a button of its own, so a tap on it has to
    // count for its parent.
    AddBox(top.GetObject(), "Face");
    AddButton(canvas, "B");
    CanvasGroup& group = above.Add<CanvasGroup>();

    player.Tap({50, 50});
    // A button that is not interactable still stops the tap, so `clicks` stays "T". Only when its
    // group stops blocking does the next tap reach B beneath.
    top.interactable = false;
    player.Tap({50, 50});
    EXPECT_EQ(clicks, "T");
    group.blocksInput = false;
    player.Tap({50, 50});
    EXPECT_EQ(clicks, "TB");
}

TEST_F(UiPointer, NoClickComesOfAFingerThatLeavesOrWhoseButtonGoes) {
    Button& button = AddButton(canvas, "A");
    AddButton(canvas, "B", {200, 0});
    Finger(0, {50, 50}, true);
    EXPECT_EQ(button.State(), ControlState::Pressed);
    // A spans 0 to 100 and B 200 to 300, so this finger goes down on one and lifts over the other,
    // and neither is clicked.
    Finger(0, {250, 50}, false);
    EXPECT_EQ(button.State(), ControlState::Normal);

    Finger(0, {50, 50}, true);
    button.GetObject().Destroy();
    RunFrames(1);
    Finger(0, {50, 50}, false);
    EXPECT_EQ(clicks, "");
}

TEST_F(UiPointer, SeveralFingersWorkTheOnScreenGamepadAtOnce) {
    AddBox(canvas, "Stick", {}, {400, 400}).Add<ScreenStick>(PadStick::Left).range = 100;
    AddBox(canvas, "Fire1", {600, 0}).Add<ScreenButton>(PadButton::RightTrigger);
    AddBox(canvas, "Fire2", {800, 0}).Add<ScreenButton>(PadButton::RightTrigger);

    player.Hold("Stick", 0);
    player.Hold("Fire1", 1);
    player.Hold("Fire2", 2);
    player.Move({0, 50}, 0);
    EXPECT_EQ(input.Stick(PadStick::Left), Vec2(0, 0.5f));
    // Moves add up: 50 up and then 50 down cancel out, and 500 to the right is cut to the full 1
    // by the range of 100.
    player.Move({500, -50}, 0);
    EXPECT_EQ(input.Stick(PadStick::Left), Vec2(1, 0));
    // Both fire buttons hold the same trigger, so it stays down until the last finger on either is
    // gone.
    player.Lift(1);
    EXPECT_TRUE(input.IsDown(PadButton::RightTrigger));

    // Hiding the controls under the fingers must not leave the survivor running and firing.
    canvas.Add<CanvasGroup>().blocksInput = false;
    RunFrames(1);
    EXPECT_FALSE(input.IsDown(PadButton::RightTrigger));
    EXPECT_EQ(input.Stick(PadStick::Left), Vec2(0));
}

TEST_F(UiPointer, AFingerEntersAndLeavesButAHoveringMouseDoesNot) {
    Object& sprint = AddBox(canvas, "Sprint", {200, 0});
    const ScreenButton& button = sprint.Add<ScreenButton>(PadButton::LeftStickPress);
    sprint.Add<SlideOn>();

    input.ReportMouseMotion({250, 50}, {});
    RunFrames(1);
    EXPECT_EQ(button.State(), ControlState::Hovered);
    // The button spans 200 to 300. The finger stays down for all four places, so sliding in
    // presses and sliding out releases.
    for (const auto& [x, held] : {std::pair{50, false}, {250, true}, {350, false}, {250, true}}) {
        Finger(0, Vec2(x, 50), true);
        EXPECT_EQ(input.IsDown(PadButton::LeftStickPress), held) << x;
    }
    Finger(0, {250, 50}, false);
    EXPECT_FALSE(input.IsDown(PadButton::LeftStickPress));
}

TEST_F(UiPointer, AListScrollsByDragAndWheelAndClipsItsEntries) {
    ScrollView& view = AddBox(canvas, "View", {0, 200}, {100, 200}).Add<ScrollView>();
    Object& content = AddBox(view.GetObject(), "Content");
    content.Add<Stack>(Stack::Direction::Column);
    view.content = Rectangle::Of(content);
    view.content->Place(Align::TopLeft, {}, {100, 0});
    view.content->fitHeight = true;
    for (const char* name : {"A", "B", "C", "D"}) AddButton(content, name);

    // The view shows heights 200 to 400, which hold A and B. C would lie at 100 to 200, outside
    // it, so this tap must click nothing.
    player.Tap({50, 150});
    player.Hold("B");
    player.Move({0, 100});
    RunFor(0.5);
    player.Lift();
    RunFor(0.5);
    EXPECT_NEAR(view.content->position.y, 100, 1);
    EXPECT_EQ(clicks, "");
    player.Tap({50, 250});
    EXPECT_EQ(clicks, "C");

    input.ReportMouseMotion({50, 250}, {});
    // Four entries of 100 in a view of 200 leave 200 to scroll, and the wheel stops there.
    input.ReportWheel(-30);
    RunFrames(1);
    EXPECT_EQ(view.content->position.y, 200);
    // Taken from the end, so that index 2 still means the same entry after the first removal. The
    // two left fill the view exactly, which brings the offset back to 0.
    for (const int last : {3, 2}) content.Child(last)->Destroy();
    ExpectRect(PlaceOf(*content.Child(0)), {0, 300}, {100, 400});
}

TEST_F(UiPointer, TheMouseIsCapturedWhileNothingShownNeedsIt) {
    RunFrames(1);
    EXPECT_FALSE(input.IsMouseCaptured());
    canvas.AddChild("Hud").Add<PlayedWithMouse>();
    AddButton(canvas, "Map");
    CanvasGroup& window = canvas.AddChild("Window").Add<CanvasGroup>();
    Object& panel = window.GetObject().AddChild("Panel").Add<NeedsPointer>().GetObject();

    // A window with alpha 0 does not keep the mouse free even though its panel is active, and
    // neither does an inactive panel in a visible window.
    for (const auto& [alpha, active, captured] : {std::tuple{1.0f, true, false}, {0, true, true}, {1, false, true}}) {
        window.alpha = alpha;
        panel.SetActive(active);
        RunFrames(1);
        EXPECT_EQ(input.IsMouseCaptured(), captured);
    }

    input.ReportKey(Key::Escape, true);
    RunFrames(1);
    ClickMouse({50, 50});
    EXPECT_EQ(clicks, "Map");
    EXPECT_FALSE(input.IsMouseCaptured());
    ClickMouse({600, 400});
    EXPECT_TRUE(input.IsMouseCaptured());
    EXPECT_FALSE(input.IsDown(MouseButton::Left));
}

} // namespace
} // namespace kelmar::ui
