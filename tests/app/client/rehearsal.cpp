/*
 * Plays a way through the menus in this process, then repeats it on another process's display.
 * Taking a step records the button's screen rectangle and the whole frame before pressing it.
 * Performing compares those pixels with the real display until they match, then clicks. The places
 * are in pixels, so the desktop needs the screen size of the rehearsal.
 */
#include "app/client/rehearsal.h"

#include <thread>

#include <gtest/gtest.h>

#include "platform/core/strings.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "support/signing_in.h"

namespace kelmar {
namespace {

using namespace std::chrono_literals;

/// Long enough for a window to have faded in, and for a throttled request to be allowed again.
constexpr double SETTLING_SECONDS = 1.2;
// With 150 ms between looks, a click is retried after about 3 seconds and a step given up after
// about 90.
constexpr int LOOKS_BEFORE_RETRY = 20;
constexpr int MOST_LOOKS = 600;

/// By its bright pixels, its lettering or its amber; whatever is dark lets the scene show through.
bool IsOnScreen(const Rehearsal::Step& step, const Picture& screen) {
    int bright = 0;
    int alike = 0;
    for (int y = RoundToInt(step.place.min.y); y < RoundToInt(step.place.max.y); ++y)
        for (int x = RoundToInt(step.place.min.x); x < RoundToInt(step.place.max.x); ++x) {
            // The rectangle counts y from the bottom and pictures count rows from the top: at
            // height 720, y 100 is row 619.
            const Color32 wanted = step.frame.At(x, screen.height - 1 - y);
            const Color32 seen = screen.At(x, screen.height - 1 - y);
            if (wanted.r < 100) continue;
            ++bright;
            // Differences of 30, 30 and 29 add up to 89 and still match; three of 30 do not.
            alike += std::abs(wanted.r - seen.r) + std::abs(wanted.g - seen.g) + std::abs(wanted.b - seen.b) < 90;
        }
    // Seven in ten must match: 140 of 200 bright pixels.
    return alike * 10 >= bright * 7;
}

void Carry(const Rehearsal::Step& step, const Desktop& desktop) {
    desktop.Do({"key", "Escape", "sleep", "0.4"});
    desktop.Click(step.place.Center());
    if (!step.typed.empty()) desktop.Do({"sleep", "1", "type", "--delay", "50", step.typed});
}

} // namespace

void Rehearsal::Take(const std::string& what, const std::string& typed) {
    UiPlayer ui = ScreenOf(game);
    // A failed assertion leaves just this function, so callers check HasFailure() before they use
    // the steps.
    ASSERT_TRUE(game.RunUntil([&] { return ui.CanPress(what); }, 30, PlayedGame::LONG_FRAME))
        << what << " screen: " << Join(ui.ShownTexts(), " | ");
    game.RunFor(SETTLING_SECONDS, PlayedGame::LONG_FRAME);
    steps.push_back({what, ui::Rectangle::Of(*ui.Find(what)).ScreenRect(), Use<Renderer>().CaptureFrame(), typed});
    if (typed.empty())
        ui.Press(what);
    else
        ui.Type(what, typed);
}

void Rehearsal::Perform(const std::vector<Step>& steps, const Desktop& desktop) {
    const Step* last = nullptr;
    for (const Step& step : steps) {
        for (int look = 1; !IsOnScreen(step, desktop.Look()); ++look) {
            ASSERT_LT(look, MOST_LOOKS) << "never saw " << step.what;
            // If the previous button is still showing, its click had no effect. The first step has
            // nothing before it to repeat.
            if (last && look % LOOKS_BEFORE_RETRY == 0 && IsOnScreen(*last, desktop.Look())) Carry(*last, desktop);
            std::this_thread::sleep_for(150ms);
        }
        Carry(step, desktop);
        last = &step;
    }
}

} // namespace kelmar
