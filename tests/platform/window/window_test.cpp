/*
 * Opens the game's window on a test desktop and checks clicks, typing, mouse capture and size as
 * Input, Screen and the widgets report them. RealWindow puts screen, input, window, renderer and
 * UI into one world. Its test sends events through Desktop and polls for their effect with
 * Eventually before going on to the next.
 */
#include "platform/window/window.h"

#include <thread>

#include <gtest/gtest.h>

#include "content/ui/builders.h"
#include "platform/render/renderer.h"
#include "support/desktop.h"
#include "support/ui_player.h"

namespace kelmar {
namespace {

// A base and not a member, listed ahead of TestWorld, so the desktop exists before the world and
// outlives it.
struct WithDesktop {
    Desktop desktop;
};

class RealWindow : public testing::Test, protected WithDesktop, protected TestWorld {
protected:
    RealWindow() {
        // The window is an argument here, so it is made before the renderer that is given its
        // address.
        world.Provide<Renderer>(world, screen,
                                &world.Provide<Window>(world, screen, input, "KELMAR", Window::Kind::Desktop));
        ProvideUi(world);
        desktop.FocusGameWindow();
    }

    /// The display's events take real time to arrive.
    bool Eventually(const std::function<bool()>& done) {
        const auto patiently = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return done();
        };
        return RunUntil(patiently, 20);
    }

    Screen& screen = world.Provide<Screen>();
    Input& input = world.Provide<Input>(world, screen);
};

TEST_F(RealWindow, TakesClicksAndTypingCapturesTheMouseAndResizes) {
    using namespace content;
    Ref<ui::InputField> field;
    Ref<ui::Button> button;
    Ref<Object> form;
    world.Build([&] {
        const auto canvas = MakeCanvas(world.Create("Screen"), 0);
        canvas.Add<ui::PlayedWithMouse>();
        const WindowParts window = AddWindow(canvas, "Form", "Form", {500, 0});
        field = AddField(window.body, "Name", "Name");
        button = AddButton(window.body, "Send", "Send");
        form = window.root;
    });
    std::string sent;
    button->onClick.Subscribe(button.Get(), [&] {
        sent = field->GetText();
        // With the form hidden nothing needs the pointer any more, so the wait below expects the
        // capture as well as the text.
        form->SetActive(false);
    });
    RunFrames(3);

    desktop.Click(field->GetRectangle().ScreenRect().Center());
    ASSERT_TRUE(Eventually([&] { return field->IsFocused(); }));
    desktop.Do({"type", "Wolf 77"});
    // Takes off the last 7. Waiting for "Wolf 7" makes sure that typing and key have both arrived
    // before Send is clicked.
    desktop.Do({"key", "BackSpace"});
    ASSERT_TRUE(Eventually([&] { return field->GetText() == "Wolf 7"; })) << field->GetText();
    desktop.Click(button->GetRectangle().ScreenRect().Center());
    ASSERT_TRUE(Eventually([&] { return sent == "Wolf 7" && input.IsMouseCaptured(); }));

    RunFrames(3);
    const auto turnsRight = [&] {
        // Sent again at each poll, so the check does not hang on one motion being seen in the
        // right frame.
        desktop.Do({"mousemove_relative", "30", "0"});
        return input.MouseDelta().x > 0;
    };
    EXPECT_TRUE(Eventually(turnsRight));
    desktop.Do({"key", "Escape"});
    EXPECT_TRUE(Eventually([&] { return !input.IsMouseCaptured(); }));

    desktop.Do({"search", "--name", "KELMAR", "windowsize", "900", "600"});
    EXPECT_TRUE(Eventually([&] { return screen.NativeSize() == PixelSize{900, 600}; }));
    EXPECT_EQ(world.Use<Renderer>().CaptureFrame().width, 900);
}

TEST(SmallDesktop, GetsAWindowThatFitsItInTheGamesProportions) {
    const Desktop desktop({1000, 500});
    TestWorld test;
    Screen& screen = test.world.Provide<Screen>(PixelSize{1280, 720});
    Input& input = test.world.Provide<Input>(test.world, screen);
    test.world.Provide<Window>(test.world, screen, input, "KELMAR", Window::Kind::Desktop);
    // The height is the limit: 500 * 1280 / 720 is 888.9, rounded to 889. The full width of 1000
    // would need a height of 562.
    EXPECT_EQ(screen.NativeSize(), (PixelSize{889, 500}));
}

} // namespace
} // namespace kelmar
