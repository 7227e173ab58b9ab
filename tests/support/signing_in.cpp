/*
 * Takes a game from its start through signing in, by reacting to whichever panels are shown.
 * OpenSignIn waits for the login scene, and SignInAsGuest builds on it, skipping each step whose
 * panel is absent, so one path serves new guests and remembered players alike. Texts and Mirror
 * read the current language and the player's record.
 */
#include "support/signing_in.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "platform/core/door.h"

namespace kelmar {
namespace {

constexpr double THROTTLE_SECONDS = 1.1;

} // namespace

const MultiLanguageStrings& Texts() {
    return *Languages::Language;
}

const PlayerData& Mirror() {
    return BackendManager::instance->PlayerData;
}

UiPlayer ScreenOf(PlayedGame& game) {
    // The UiPlayer lets time pass through this callback, one frame a call. It refers to the game,
    // which must outlive it.
    return {TheWorld(), [&game] { game.RunFrames(1); }};
}

void OpenSignIn(PlayedGame& game) {
    // A failed assertion leaves only this function; the caller carries on.
    ASSERT_TRUE(game.RunUntilScene("Scene_Login"));
    game.RunFrames(4);
    if (UiPlayer screen = ScreenOf(game); screen.IsShown("LanguageAndRegionPanel")) screen.Press("ContinueButton");
}

bool SignInAsGuest(PlayedGame& game, std::string_view nickname) {
    OpenSignIn(game);
    UiPlayer screen = ScreenOf(game);
    if (screen.IsShown("GuestButton")) {
        screen.Press("GuestButton");
        screen.Press("PlayAsGuestButton");
        // Lets the throttle run out before the next press; 1.1 seconds at 1/20 are 22 frames.
        game.RunFor(THROTTLE_SECONDS, PlayedGame::LONG_FRAME);
    }
    if (screen.IsShown("NicknamePanel")) {
        screen.Type("NicknameField", nickname);
        screen.Press("CreateNicknameButton");
    }
    if (screen.IsShown("RemindLaterRegisterButton")) screen.Press("RemindLaterRegisterButton");
    return game.RunUntilScene("Scene_Shelter");
}

void Register(UiPlayer& screen, std::string_view email, std::string_view password) {
    // Address and password are each typed twice, as the form has a confirmation field for both.
    for (const char* field : {"RegisterUsername", "ConfirmUsername"}) screen.Type(field, email);
    for (const char* field : {"RegisterPassword", "ConfirmPassword"}) screen.Type(field, password);
    screen.Press("RegisterButton");
}

void SignInByEmail(PlayedGame& game, std::string_view email, std::string_view password) {
    UiPlayer screen = ScreenOf(game);
    if (screen.IsShown("ShowLoginPanelButton")) screen.Press("ShowLoginPanelButton");
    screen.Type("Username", email);
    screen.Type("Password", password);
    screen.Press("LoginButton");
    game.RunFor(THROTTLE_SECONDS, PlayedGame::LONG_FRAME);
}

void ClaimDailyReward(PlayedGame& game) {
    UiPlayer screen = ScreenOf(game);
    if (!screen.IsShown("DailyRewardPanel")) return;
    screen.Press("Available");
    EXPECT_TRUE(game.RunUntil([&] { return !screen.IsShown("RewardGrantedPanel"); }, 3, PlayedGame::LONG_FRAME));
}

} // namespace kelmar
