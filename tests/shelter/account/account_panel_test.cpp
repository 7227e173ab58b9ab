/*
 * Plays the account tab of the shelter through its buttons and fields: completing a guest account
 * with email and password, logging out, deleting, and choosing a region. Helpers press through
 * each dialog and run the game long enough for the backend's answer. The tests then compare the
 * texts on screen, the stored settings and the mirrored player data. A second player on the same
 * backend checks from outside what an account still accepts.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/lobby/multiplayer.h"
#include "platform/core/strings.h"
#include "platform/storage/stored_settings.h"
#include "support/backend_player.h"
#include "support/signing_in.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

// The members are built before the constructor's body runs, so each test starts with the game
// running, a guest signed in and the tab open.
class Account : public testing::Test {
protected:
    Account() { OpenTab(); }

    void OpenTab() {
        game.player.Press(Key::P);
        ui.Press("AccountTab");
    }

    void Complete(std::string_view email = EMAIL, std::string_view password = PASSWORD) {
        // A refused attempt leaves the panel open, so the button is pressed only for the first one
        // and Complete can be called again straight away.
        if (!ui.IsShown("RegisterAccountPanel")) ui.Press("CompleteAccountButton");
        Register(ui, email, password);
        game.RunFor(0.3);
    }

    void LogOut() {
        ui.Press("LogoutButton");
        // The second press answers the confirmation, which is found by its text. The helper ends
        // at the sign-in screen.
        ui.Press(Texts().Logout);
        OpenSignIn(game);
    }

    void DeleteWithPassword(std::string_view password) {
        // A wrong password leaves this panel open, so only the first attempt goes through the
        // button and its confirmation.
        if (!ui.IsShown("DeleteConfirmPasswordPanel")) {
            ui.Press("DeleteAccountButton");
            ui.Press(Texts().Confirm);
        }
        ui.Type("DeleteConfirmPassword", password);
        ui.Press("DeleteConfirmButton");
        game.RunFor(0.3);
    }

    // A guest has no password to give and is asked a second time instead. That button carries its
    // text in capitals.
    void DeleteAsGuest() {
        ui.Press("DeleteAccountButton");
        ui.Press(Texts().Confirm);
        game.RunFor(0.3);
        EXPECT_TRUE(ui.Reads(Texts().DeleteAccountWarningAreYouSure));
        ui.Press(ToUpper(Texts().DeleteAccount));
        game.RunFor(0.3);
    }

    // Has a transport of its own but shares the backend, so it can sign in elsewhere without
    // disturbing the game's session.
    BackendPlayer OtherDevice() { return {TheWorld(), game.backend.NewTransport(), TestBackend::TITLE_ID}; }

    ShelterGame game;
    UiPlayer& ui = game.player.ui;
    // The guest's id from before the test's first action. It is read from the running game, so it
    // must stay declared after game.
    const std::string account = Mirror().backendId;
};

TEST_F(Account, AGuestCompletesItAndGoesStraightInFromThenOn) {
    BackendPlayer other = OtherDevice();
    other.SignInAsGuest("another device, far away");
    // Takes the address first, so that the third case below is refused as already in use.
    other.Ask(&Backend::AddEmailAndPassword, "other", "taken@example.org", PASSWORD);
    EXPECT_FALSE(ui.IsShown("LogoutButton"));

    using Case = std::tuple<const char*, const char*, std::string>;
    for (const auto& [email, password, refusal] :
         {Case{EMAIL, "7 short", Texts().Password_is_short}, Case{"wolf", PASSWORD, Texts().Invalid_email},
          Case{"taken@example.org", PASSWORD, Texts().Account_in_use}}) {
        Complete(email, password);
        EXPECT_TRUE(ui.Reads(refusal)) << refusal;
    }
    Complete();
    EXPECT_FALSE(ui.IsShown("RegisterAccountPanel"));
    EXPECT_TRUE(ui.Reads(EMAIL));

    // The restart must lead to the shelter without a sign-in screen, and completing the account
    // must not have changed its id.
    game.Restart();
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    EXPECT_EQ(Mirror().backendId, account);
}

TEST_F(Account, ClosingTheWindowForgetsWhatWasTyped) {
    ui.Press("CompleteAccountButton");
    ui.Type("RegisterUsername", EMAIL);
    game.player.Press(Key::P);
    EXPECT_FALSE(ui.IsShown("RegisterAccountPanel"));
    game.player.Press(Key::P);
    ui.Press("CompleteAccountButton");
    EXPECT_FALSE(ui.Reads(EMAIL));
}

TEST_F(Account, AfterLoggingOutOnlyThePasswordOpensIt) {
    Complete();
    // Read before logging out, to try afterwards whether the id this device remembered still opens
    // the account.
    const std::string remembered = Use<StoredSettings>().GetString("BackendIdPassGuid");
    Use<StoredSettings>().SetString("Body Part Hat", "a hat");
    LogOut();
    // Logging out also clears the mirrored balance and the stored outfit, so nothing of this
    // account passes to the next one.
    EXPECT_EQ(Mirror().kelmarCoins, 0);
    EXPECT_FALSE(Use<StoredSettings>().HasKey("Body Part Hat"));
    EXPECT_EQ(OtherDevice().Ask(&Backend::SignInWithCustomId, remembered, false, SignInExtras{}).error,
              BackendError::ACCOUNT_NOT_FOUND);

    ASSERT_TRUE(SignInAsGuest(game, "Stranger"));
    // The next guest on the device gets a new account, while the completed one still opens by
    // email and password.
    EXPECT_NE(Mirror().backendId, account);
    EXPECT_EQ(OtherDevice().SignInWithEmail(EMAIL, PASSWORD).error, 0);
}

TEST_F(Account, LoggingOutOfAnotherLeavesTheDevicesGuestAlone) {
    BackendPlayer other = OtherDevice();
    other.SignInAsGuest("another device, far away");
    other.Ask(&Backend::SetDisplayName, "Wolf");
    other.Ask(&Backend::AddEmailAndPassword, "other", EMAIL, PASSWORD);
    // Gets to the sign-in screen without logging the guest out, so that the only log-out in this
    // test is that of the other account.
    Use<StoredSettings>().DeleteKey("BackendAuthType");
    ui.Press("CloseButton");
    TheWorld().Scenes().Load("Scene_Login");
    OpenSignIn(game);
    SignInByEmail(game, EMAIL, PASSWORD);
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter") && game.player.WaitUntilInControl());
    ClaimDailyReward(game);
    OpenTab();
    LogOut();

    ASSERT_TRUE(SignInAsGuest(game));
    // The device's guest comes back under its old id, not as a new account.
    EXPECT_EQ(Mirror().backendId, account);
}

TEST_F(Account, AnAnswerAfterTheLogOutIsDropped) {
    Complete();
    // Holds the answer back so that the inventory asked for by the old account arrives only after
    // the log-out. Written into the mirror, it would bring back coins that are no longer this
    // player's.
    game.backendLine->holding = true;
    BackendManager::instance->GetPlayerInventory();
    LogOut();
    game.backendLine->holding = false;
    game.RunFrames(3);
    EXPECT_EQ(Mirror().kelmarCoins, 0);
}

TEST_F(Account, DeletingACompleteOneTakesItsPassword) {
    Complete();
    // An empty password is refused in the same way as a wrong one.
    for (const char* wrong : {"", "not this one"}) {
        DeleteWithPassword(wrong);
        EXPECT_TRUE(ui.Reads(Texts().Invalid_password)) << wrong;
        game.RunFor(4, PlayedGame::LONG_FRAME);
    }
    // After both refusals the account must still exist on the backend, not just on this screen.
    EXPECT_EQ(OtherDevice().SignInWithEmail(EMAIL, PASSWORD).error, 0);

    DeleteWithPassword(PASSWORD);
    OpenSignIn(game);
    EXPECT_TRUE(ui.CanPress("GuestButton"));
    // The account is gone for other devices too, even with the right password.
    EXPECT_NE(OtherDevice().SignInWithEmail(EMAIL, PASSWORD).error, 0);
}

TEST_F(Account, AGuestStaysSignedInUntilTheBackendHasDeletedIt) {
    game.backendLine->reachable = false;
    DeleteAsGuest();
    EXPECT_TRUE(ui.Reads(Texts().Connection_error));
    // An answer that arrives by the success path can still carry a refusal. It has to show an
    // error and leave the guest signed in, like the lost connection above.
    BackendManager::instance->OnExecuteCloudFunctionSuccess(Json::Object({{"messageValue", "1099"}}));
    EXPECT_TRUE(ui.Reads(Texts().Oops_somethin_wrong));
    EXPECT_EQ(Mirror().backendId, account);

    game.backendLine->reachable = true;
    DeleteAsGuest();
    ASSERT_TRUE(SignInAsGuest(game, "Tester")) << "its nickname is free again";
    EXPECT_NE(Mirror().backendId, account);
}

TEST_F(Account, StoresTheChosenRegion) {
    ui.Choose("RegionDropdown", "Japan");
    EXPECT_EQ(Use<StoredSettings>().GetString("Selected Region"), "jp");
    Multiplayer& multiplayer = *GlobalSettings::instance->Multiplayer;
    // An index that names no region must change neither the selection in memory nor the stored
    // one.
    for (const int unknown : {-1, 5, 1000}) {
        multiplayer.SetRegion(unknown);
        EXPECT_EQ(multiplayer.selectedRegion, "jp") << unknown;
        EXPECT_EQ(Use<StoredSettings>().GetString("Selected Region"), "jp") << unknown;
    }
}

} // namespace
} // namespace kelmar
