#include <gtest/gtest.h>

#include "platform/core/enum_names.h"
#include "platform/core/scene_director.h"
#include "platform/core/strings.h"
#include "platform/input/screen.h"
#include "platform/ui/ui_system.h"
#include "support/trial_length.h"
#include "support/zone_game.h"

namespace kelmar {
namespace {

/// A restless player: presses what is shown, taps and drags anywhere, holds keys, moves and clicks the mouse, and
/// types into whatever field has the focus, at random.
class RandomHands {
public:
    RandomHands(TestGame& played, UiPlayer& player, uint64_t seed) : game(played), ui(player), random(seed) {}

    /// Virtual seconds of it. Fails the test if no way back to play is shown for long.
    void PlayFor(double seconds) {
        // A load may take this long before a screen shows again.
        constexpr double MOST_SECONDS_STUCK = 40;
        const double end = game.clock.Now() + seconds;
        double stuckSince = -1;
        while (game.clock.Now() < end) {
            Act();
            if (CanGoOn())
                stuckSince = -1;
            else if (stuckSince < 0)
                stuckSince = game.clock.Now();
            if (stuckSince >= 0 && game.clock.Now() - stuckSince > MOST_SECONDS_STUCK) break;
        }
        EXPECT_TRUE(game.RunUntil([this] { return CanGoOn(); }, MOST_SECONDS_STUCK, TestGame::LONG_FRAME))
            << "stuck in " << TheWorld().Scenes().ActiveName() << "; the screen reads: " << Join(ui.ShownTexts(), " | ")
            << "; after " << log;
    }

    /// The last acts, for a failure's message.
    std::string log;

private:
    /// Something to press, or the mouse steers the survivor.
    bool CanGoOn() const {
        return !ui.Pressable().empty() || Use<Input>().IsMouseCaptured() || TheWorld().Scenes().CurrentLoad();
    }

    void Note(const std::string& act) {
        constexpr size_t KEPT = 600;
        log += act + "; ";
        if (log.size() > KEPT) log.erase(0, log.size() - KEPT);
    }

    Vec2 AnyPixel() {
        const Vec2 size = Use<Screen>().NativeSize().ToVec2();
        return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
    }

    void Act() {
        Input& input = Use<Input>();
        const int dice = random.Range(0, 100);
        if (dice < 40) {
            const std::vector<Ref<Object>> shown = ui.Pressable();
            if (shown.empty()) return game.RunFrames(1);
            const Ref<Object> target = random.Pick(shown);
            Note("press " + target->Name());
            ui.Tap(ui::Rectangle::Of(*target).ScreenRect().Center());
        } else if (dice < 50) {
            const Vec2 pixel = AnyPixel();
            Note("tap");
            ui.Tap(pixel);
        } else if (dice < 70) {
            const auto key = static_cast<Key>(random.Range(0, static_cast<int>(Key::Alt) + 1));
            Note("key " + std::string(EnumName(key)));
            input.ReportKey(key, true);
            game.RunFrames(random.Range(1, 30));
            input.ReportKey(key, false);
            game.RunFrames(1);
        } else if (dice < 80) {
            const Vec2 by{random.Range(-300.0f, 300.0f), random.Range(-200.0f, 200.0f)};
            Note("mouse");
            for (int step = 0; step < 5; ++step) {
                input.ReportMouseMotion(AnyPixel(), by / 5.0f);
                game.RunFrames(1);
            }
        } else if (dice < 88) {
            const auto button = random.Chance(0.7f) ? MouseButton::Left : MouseButton::Right;
            Note("click");
            input.ReportMouseButton(button, true);
            game.RunFrames(random.Range(1, 20));
            input.ReportMouseButton(button, false);
            game.RunFrames(1);
        } else if (dice < 96) {
            // One finger drags while another may rest, as on a phone's sticks.
            const int fingers = random.Range(1, 3);
            Note("drag " + std::to_string(fingers));
            std::vector<Vec2> at;
            for (int finger = 0; finger < fingers; ++finger) {
                at.push_back(AnyPixel());
                input.ReportFinger(finger, at.back(), true);
            }
            const Vec2 by{random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f)};
            for (int step = random.Range(1, 20); step > 0; --step) {
                game.RunFrames(1);
                at[0] += by;
                input.ReportFinger(0, at[0], true);
            }
            for (int finger = 0; finger < fingers; ++finger) input.ReportFinger(finger, at[finger], false);
            game.RunFrames(1);
        } else if (Use<ui::UiSystem>().FocusedField()) {
            Note("type");
            std::string text;
            for (int letter = random.Range(0, 12); letter > 0; --letter)
                text += static_cast<char>(random.Chance(0.1f) ? ' ' : 'a' + random.Range(0, 26));
            input.ReportTyping(text);
            if (random.Chance(0.5f)) input.ReportTyping(Key::Enter);
            game.RunFrames(1);
        } else {
            Note("wait");
            game.RunFrames(random.Range(1, 60));
        }
    }

    TestGame& game;
    UiPlayer& ui;
    RandomGenerator random;
};

// KELMAR_PRESS_SECONDS and KELMAR_PRESS_SEED for the long form.
double Seconds() {
    return TrialLength("KELMAR_PRESS_SECONDS", 10);
}

uint64_t Seed() {
    return static_cast<uint64_t>(TrialLength("KELMAR_PRESS_SEED", 1));
}

TEST(RandomPresses, LeaveTheSignInAlwaysWithAWayOn) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilScene("Scene_Login"));
    TestPlayer player(game);
    RandomHands hands(game, player.ui, Seed());
    hands.PlayFor(Seconds());
}

TEST(RandomPresses, LeaveTheShelterAndItsMenusAlwaysWithAWayOn) {
    ShelterGame game;
    RandomHands hands(game, game.player.ui, Seed());
    hands.PlayFor(Seconds());
}

TEST(RandomPresses, LeaveAZoneAlwaysWithAWayOn) {
    ZoneGame game;
    game.Enter(Scenes::Scene::Scene_Encounter_01);
    RandomHands hands(game, game.player.ui, Seed());
    hands.PlayFor(Seconds());
}

} // namespace
} // namespace kelmar
