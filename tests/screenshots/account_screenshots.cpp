/*
 * Plays through sign-in, the daily rewards and the account tab, saving a picture at each stop.
 * Each test builds its own game with drawing switched on and steers it by the names of buttons and
 * fields. Order matters within a test, because each press starts from the screen that the one
 * before it left.
 */
#include <gtest/gtest.h>

#include "online/rewards/rewards_manager.h"
#include "support/signing_in.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

TEST(AccountScreenshots, SignIn) {
    TestGame game({.draws = true});
    UiPlayer ui = ScreenOf(game);
    ASSERT_TRUE(game.RunUntilScene("Scene_Login"));
    game.RunFor(2);
    game.SaveScreenshot("language");
    ui.Press("ContinueButton");
    game.SaveScreenshot("sign-in");

    ui.Press("LanguageAndRegionButton");
    ui.Press("Русский");
    ui.Press("ContinueButton");
    game.SaveScreenshot("sign-in-russian");

    ui.Press("LanguageAndRegionButton");
    ui.Press("English");
    ui.Press("ContinueButton");
    ui.Press("ShowLoginPanelButton");
    ui.Type("Username", "wolf@example.org");
    ui.Type("Password", "a long secret");
    game.SaveScreenshot("sign-in-email");

    ui.Press("ShowRegisterPanelButton");
    ui.Press("GuestButton");
    ui.Press("PlayAsGuestButton");
    game.RunFor(1.1);
    ui.Type("NicknameField", "Wolf");
    game.SaveScreenshot("nickname");
}

TEST(AccountScreenshots, Rewards) {
    constexpr double DAY = 24 * 3600;
    ShelterGame game({.draws = true});
    // Three passes, each one day later with a restart and a new guest sign-in: the day runs
    // through 2, 3 and 4, which is how "Day4" comes to be the reward pressed below.
    for (int day = 2; day <= 4; ++day) {
        game.clock.Advance(DAY);
        game.Restart();
        ASSERT_TRUE(SignInAsGuest(game));
    }
    game.RunFor(3);
    game.SaveScreenshot("daily-reward");

    UiPlayer ui = ScreenOf(game);
    ui.Press("Day4");
    game.SaveScreenshot("reward-granted");
    game.RunFor(3);
    RewardsManager::instance->LoadRewardFuel();
    game.RunFrames(2);
    game.SaveScreenshot("advert-offer");
    ui.Press("WatchAdvertButton");
    game.RunFor(1.5);
    game.SaveScreenshot("advert");
}

TEST(AccountScreenshots, Account) {
    ShelterGame game({.draws = true});
    game.player.Press(Key::P);
    game.player.ui.Press("AccountTab");
    game.SaveScreenshot("account");
}

} // namespace
} // namespace kelmar
