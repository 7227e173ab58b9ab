/*
 * Checks how raw reports from keyboard, mouse, gamepad and fingers become named actions and
 * touches. The fixture builds an ActionMap from JSON and gathers the names of the button actions
 * that start. A test reports device events to Input, runs frames so that they take effect, and
 * then reads the action values, the touches or Started(). What a mouse click means depends on
 * whether the mouse is captured.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/fatal_error.h"
#include "platform/input/action_map.h"
#include "platform/input/screen.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

// Crouch and Prone share one key and differ just in their interaction. The raw string needs its
// json delimiter because the text itself contains a bracket followed by a quote, which would end a
// plain one.
constexpr std::string_view ACTIONS = R"json({"name": "Player", "actions": [
  {"name": "Move", "type": "Value", "bindings": [{"path": "<Gamepad>/leftStick"},
    {"composite": "2DVector", "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]},
  {"name": "Look", "type": "PassThrough", "bindings": [{"path": "<VirtualMouse>/delta"}, {"path": "<Gamepad>/rightStick"}]},
  {"name": "Fire", "bindings": [{"path": "<Mouse>/leftButton"}, {"path": "<Gamepad>/rightTrigger"}, {"path": "<Keyboard>/1"}]},
  {"name": "Crouch", "bindings": [{"path": "<Keyboard>/c", "interaction": "Tap(duration=0.35)"}]},
  {"name": "Prone", "bindings": [{"path": "<Keyboard>/c", "interaction": "Hold"}]}]})json";

class Actions : public testing::Test, protected TestWorld {
protected:
    Actions() {
        map.Enable();
        for (const char* name : {"Fire", "Crouch", "Prone"})
            map.FindAction(name).started.Subscribe(&map, [this, name] { started += name; });
    }

    // Runs a few frames so that pending reports are handled, then returns the names started since
    // the last call and clears them.
    std::string Started() {
        RunFrames(4);
        return std::exchange(started, {});
    }

    // Press and release arrive with no frame between them, so a click has to be noticed even
    // though the button is already up when the frame runs.
    void Click() {
        input.ReportMouseButton(MouseButton::Left, true);
        input.ReportMouseButton(MouseButton::Left, false);
    }

    // Declaration order matters: input is built from screen, and map from input.
    Screen screen;
    Input input{world, screen};
    ActionMap map{world, input, ACTIONS};
    std::string started;
};

TEST_F(Actions, TellATapFromAHold) {
    // The tap limit is 0.35 s, so 0.3 s is a tap, even a press that ends before a frame has run is
    // one, and 2 s is a hold. At 0.38 s the press is too long for the tap and too short for the
    // hold, and nothing starts.
    const std::pair<double, const char*> cases[] = {{0, "Crouch"}, {0.3, "Crouch"}, {0.38, ""}, {2, "Prone"}};
    for (const auto& [seconds, action] : cases) {
        input.ReportKey(Key::C, true);
        RunFor(seconds);
        input.ReportKey(Key::C, false);
        EXPECT_EQ(Started(), action) << seconds;
    }
}

TEST_F(Actions, TakeTheStrongestOfKeysPadAndScreen) {
    const InputAction& move = map.FindAction("Move");
    input.ReportPadStick(PadStick::Left, {0.1f, 0});
    RunFrames(1);
    // A tilt of 0.1 falls in the dead zone and reads as exactly zero.
    EXPECT_EQ(move.Value(), Vec2{0});
    input.SetScreenStick(PadStick::Left, {-0.5f, 0});
    RunFrames(1);
    EXPECT_EQ(move.Value(), Vec2(-0.5f, 0));
    input.ReportKey(Key::W, true);
    input.ReportKey(Key::D, true);
    RunFrames(1);
    // Two keys together would give (1, 1), about 1.41 long, so the result is scaled back to length
    // 1; it still outweighs the half-tilted screen stick.
    EXPECT_EQ(move.Value(), Normalized(Vec2{1, 1}));
}

TEST_F(Actions, ReadBothSticksAsTheyAreTilted) {
    const InputAction& move = map.FindAction("Move");
    const InputAction& look = map.FindAction("Look");
    for (const float tilt : {0.3f, 0.6f, 1.0f}) {
        input.ReportPadStick(PadStick::Left, {tilt, 0});
        input.ReportPadStick(PadStick::Right, {0, tilt});
        RunFrames(1);
        EXPECT_GT(move.Value().x, 0) << tilt;
        EXPECT_LE(move.Value().x, 1) << tilt;
        // Move and Look have different action types, yet the same tilt must read the same on both
        // sticks.
        EXPECT_EQ(look.Value(), Vec2(0, move.Value().x)) << tilt;
    }
}

TEST_F(Actions, MustBePressedAgainAfterAResetOrALostDevice) {
    InputAction& fire = map.FindAction("Fire");
    input.ReportGamepads({"pad"});
    input.ReportPadButton(PadButton::RightTrigger, true);
    EXPECT_EQ(Started(), "Fire");
    fire.Reset();
    // The trigger is still down after the reset, but that does not count as a new press.
    EXPECT_EQ(Started(), "");
    EXPECT_FALSE(fire.IsHeld());

    // The pad disappears with its trigger held and no release reported. The key can start Fire
    // again only if that trigger no longer counts as down.
    input.ReportGamepads({});
    input.ReportKey(Key::Digit1, true);
    EXPECT_EQ(Started(), "Fire");
    input.ReportFocusLost();
    RunFrames(1);
    // Losing focus releases the key although no key-up was reported.
    EXPECT_TRUE(fire.WasReleased());
    EXPECT_FALSE(input.IsDown(PadButton::RightTrigger));
}

TEST_F(Actions, IgnoreKeysWhileAFieldIsTypedInto) {
    input.SetTyping(true);
    input.ReportKey(Key::Digit1, true);
    EXPECT_EQ(Started(), "");
}

TEST_F(Actions, HearTheMouseOnlyWhileItIsCaptured) {
    // Moves the pointer by 24 to the right, runs a frame and tells whether Look noticed. The calls
    // below therefore also advance the world.
    const auto looks = [&] {
        input.ReportMouseMotion({100, 100}, {24, 0});
        RunFrames(1);
        return map.FindAction("Look").Value().x > 0;
    };
    EXPECT_FALSE(looks());
    Click();
    RunFrames(1);
    // While the mouse is free, a click is a touch at the pointer's position and does not fire.
    EXPECT_EQ(input.Touches().at(0).position, Vec2(100, 100));
    EXPECT_EQ(Started(), "");

    input.SetCaptureAllowed(true);
    EXPECT_TRUE(looks());
    Click();
    RunFrames(1);
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(Started(), "Fire");

    // Escape frees the mouse again. The click after it must not fire, and ReportClickOnWorld is
    // what brings the capture back.
    input.ReportKey(Key::Escape, true);
    EXPECT_FALSE(looks());
    Click();
    input.ReportClickOnWorld();
    EXPECT_EQ(Started(), "");
    EXPECT_TRUE(looks());
}

TEST_F(Actions, RefuseADescriptionThatIsWrong) {
    for (const char* binding : {R"({"path": "<Keyboard>/ü"})", R"({"path": "<Keyboard>/c", "interaction": "Tap(1"})"})
        EXPECT_THROW(ActionMap(world, input, fmt::format(R"({{"actions": [{{"bindings": [{}]}}]}})", binding)),
                     FatalError);
}

using Fingers = Actions;

TEST_F(Fingers, GoThroughTheirStagesSideBySideInThePixelsOfTheResolution) {
    using enum Touch::Stage;
    // Each call runs one frame before it looks, so successive calls show successive stages.
    const auto stages = [&] {
        RunFrames(1);
        std::vector<Touch::Stage> all;
        for (const Touch& touch : input.Touches()) all.push_back(touch.stage);
        return all;
    };
    screen.SetResolution({640, 360});
    input.ReportFinger(0, {100, 100}, true);
    input.ReportFinger(1, {900, 100}, true);
    EXPECT_EQ(stages(), (std::vector{Began, Began}));
    input.ReportFinger(1, {920, 100}, true);
    EXPECT_EQ(stages(), (std::vector{Stationary, Moved}));
    // Fingers are reported in window pixels and read in pixels of the resolution: here 20 reported
    // pixels become 10.
    EXPECT_EQ(input.Touches()[1].delta, Vec2(10, 0));
    input.ReportFinger(0, {100, 100}, false);
    EXPECT_EQ(stages(), (std::vector{Ended, Stationary}));
    // A lifted finger is listed as Ended for one frame and is gone in the next.
    EXPECT_EQ(stages(), (std::vector{Stationary}));
}

} // namespace
} // namespace kelmar
