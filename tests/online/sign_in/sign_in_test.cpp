/*
 * Signs players in, registers them and recovers their passwords through the sign-in screens,
 * against a test backend that belongs to the game. The fixture opens the sign-in screen before
 * each test. Its helpers type, press and then let time pass, because the answers take a while to
 * arrive. Restarting the game keeps both the backend's accounts and what the device has stored, so
 * the start after it shows what was remembered. Results are read from the screen, from the
 * mirrored player data and from the stored sign-in state.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "online/sign_in/backend_auth_service.h"
#include "online/sign_in/logged_in_window_view.h"
#include "support/backend_player.h"
#include "support/signing_in.h"
#include "support/test_game.h"

namespace kelmar {
namespace {

class SignIn : public testing::Test {
protected:
    SignIn() { OpenSignIn(game); }

    UiPlayer Ui() { return ScreenOf(game); }
    void Wait(double seconds = 1.1) { game.RunFor(seconds, PlayedGame::LONG_FRAME); }

    /// Made on another device.
    void MakeAccount(const std::string& nickname, const std::string& email) {
        BackendPlayer other(TheWorld(), game.backend.NewTransport(), TestBackend::TITLE_ID);
        // The device id is made from the email, so calls with different emails create separate
        // accounts.
        other.SignInAsGuest("the device of " + email);
        // An empty nickname is left unset on purpose: one test needs an account that has none.
        if (!nickname.empty()) other.Ask(&Backend::SetDisplayName, nickname);
        ASSERT_EQ(other.Ask(&Backend::AddEmailAndPassword, other.backendId, email, PASSWORD).error, 0);
    }

    void PlayAsGuest() {
        Ui().Press("GuestButton");
        Ui().Press("PlayAsGuestButton");
        Wait();
    }

    // Expects the nickname panel to be open, which is where a new guest or a new registration
    // arrives.
    void ChooseNickname(std::string_view nickname) {
        Ui().Type("NicknameField", nickname);
        Ui().Press("CreateNicknameButton");
        Wait();
    }

    void RegisterAs(std::string_view email) {
        UiPlayer ui = Ui();
        Register(ui, email, PASSWORD);
        Wait();
    }

    // Screens fetched before this belong to the previous run, which is why the tests call Ui()
    // anew for each step.
    void StartAgain() {
        game.Restart();
        OpenSignIn(game);
    }

    TestGame game;
};

TEST_F(SignIn, AGuestPicksAFreeNicknameAndIsRemembered) {
    MakeAccount("Wolf", EMAIL);
    PlayAsGuest();
    using Case = std::pair<const char*, std::string>;
    // Length is counted in letters: "Ёжи" has three, though six bytes in UTF-8, and is too short,
    // while the four of "Ёжик" are enough. "wolf" collides with "Wolf", so case does not make a
    // name free. The padded "a" is long enough by count and is refused with the general message.
    for (const auto& [nickname, refusal] :
         {Case{"", Texts().Introduce_nickname}, Case{"Ёжи", Texts().Nickname_is_short},
          Case{"wolf", Texts().Nickname_in_use}, Case{"a    ", Texts().Oops_somethin_wrong}}) {
        ChooseNickname(nickname);
        EXPECT_TRUE(Ui().Reads(refusal)) << nickname;
    }
    ChooseNickname("Ёжик");
    EXPECT_FALSE(game.RunUntilScene("Scene_Shelter", 5)) << "the loads get their time";
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    const std::string account = Mirror().backendId;

    StartAgain();
    EXPECT_FALSE(Ui().IsShown("GuestButton"));
    // A returning guest is asked to register first, and putting that off leads on to the shelter
    // with the same account.
    Ui().Press("RemindLaterRegisterButton");
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    EXPECT_EQ(Mirror().backendId, account);
    EXPECT_EQ(Mirror().nickname, "Ёжик");
    EXPECT_GT(Mirror().shelterStashLoot.fuel, 0);
}

TEST_F(SignIn, AReturningGuestAddsAnEmailAndKeepsTheAccount) {
    MakeAccount("Other", "taken@example.org");
    ASSERT_TRUE(SignInAsGuest(game));
    const std::string account = Mirror().backendId;
    StartAgain();
    Ui().Press("EmailCompleteRegisterButton");
    EXPECT_FALSE(Ui().IsShown("GuestButton"));
    RegisterAs("taken@example.org");
    EXPECT_TRUE(Ui().Reads(Texts().Account_in_use));
    // A refused email leaves the panel usable, so the player can skip it or, as below, try another
    // address.
    EXPECT_TRUE(Ui().CanPress("SkipRegisterButton"));

    RegisterAs(EMAIL);
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    // The email was added to the guest's account. A different id here would mean that the guest's
    // progress was left behind.
    EXPECT_EQ(Mirror().backendId, account);
    EXPECT_EQ(Mirror().email, EMAIL);
}

TEST_F(SignIn, RegistersWhatIsTypedTwiceAlike) {
    struct Case {
        const char *email, *emailAgain, *password, *passwordAgain;
        std::string refusal;
    };
    // Each row expects a single refusal, which also fixes the order of the checks. The second row
    // has both a differing email and a password that is too short, and the mismatch is reported.
    // "пароль7" is refused with seven letters although it takes 13 bytes.
    for (const Case& each : {Case{EMAIL, "", PASSWORD, PASSWORD, Texts().Introduce_email_and_password},
                             Case{EMAIL, "Wolf@example.org", "short", "short", Texts().Email_or_password_not_match},
                             Case{EMAIL, EMAIL, "пароль7", "пароль7", Texts().Password_is_short},
                             Case{EMAIL, EMAIL, PASSWORD, "8 Letter", Texts().Email_or_password_not_match},
                             Case{"wolf", "wolf", PASSWORD, PASSWORD, Texts().Invalid_email}}) {
        // All four fields are typed again in every round, so nothing is left over from the row
        // before.
        Ui().Type("RegisterUsername", each.email);
        Ui().Type("ConfirmUsername", each.emailAgain);
        Ui().Type("RegisterPassword", each.password);
        Ui().Type("ConfirmPassword", each.passwordAgain);
        Ui().Press("RegisterButton");
        Wait();
        EXPECT_TRUE(Ui().Reads(each.refusal)) << each.refusal;
    }
    RegisterAs(EMAIL);
    ChooseNickname("Wolf");
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));

    StartAgain();
    // Unlike a guest, a registered player is not stopped by any panel on the next start.
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter")) << "with nothing to press";
    EXPECT_EQ(Mirror().email, EMAIL);
    EXPECT_EQ(Mirror().nickname, "Wolf");
}

TEST_F(SignIn, AForgottenPasswordIsRecovered) {
    MakeAccount("Wolf", EMAIL);
    SignInByEmail(game, EMAIL, "not this one");
    EXPECT_TRUE(Ui().Reads(Texts().Invalide_email_or_password));
    // A failed sign-in stores nothing, so the next start does not repeat it.
    EXPECT_EQ(BackendAuthService::AuthType(), Authtypes::None);

    const auto askForCode = [&](std::string_view email) {
        // The panel stays open after a request, and the button behind it is pressed only when the
        // panel has to be opened.
        if (!Ui().IsShown("ForgotPasswordPanel")) Ui().Press("ForgotPasswordButton");
        Ui().Type("RecoverUsername", email);
        Ui().Press("ResetPasswordButton");
        Wait();
        return TestBackend::RecoveryCode(game.backend.folder.Path());
    };
    // A malformed address is refused without a code being written, so the lookup returns an empty
    // string.
    EXPECT_EQ(askForCode("wolf"), "");
    EXPECT_TRUE(Ui().Reads(Texts().Invalid_email));
    const std::string code = askForCode(EMAIL);
    EXPECT_TRUE(Ui().Reads(Texts().Password_email_sent));
    EXPECT_EQ(askForCode(EMAIL), code) << "a second request within a minute is dropped";
    Ui().Press("CancelResetPasswordButton");

    // The new password is set in the backend's service directly, outside the game's screens.
    game.backend.service.ResetPassword(code, "a new secret");
    SignInByEmail(game, EMAIL, "a new secret");
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    StartAgain();
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    EXPECT_EQ(Mirror().nickname, "Wolf");
}

TEST_F(SignIn, APasswordResetOnAnotherDeviceAsksThisOneForTheNewPassword) {
    MakeAccount("Wolf", EMAIL);
    SignInByEmail(game, EMAIL, PASSWORD);
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    const std::string account = Mirror().backendId;

    BackendPlayer elsewhere(TheWorld(), game.backend.NewTransport(), TestBackend::TITLE_ID);
    ASSERT_EQ(elsewhere.Ask(&Backend::SendRecoveryEmail, EMAIL).error, 0);
    // From here on the sign-in stored on this device no longer works, and the device learns of it
    // at its next start.
    game.backend.service.ResetPassword(TestBackend::RecoveryCode(game.backend.folder.Path()), "a new secret");

    StartAgain();
    Wait();
    EXPECT_TRUE(Ui().Reads(Texts().Invalid_password));
    EXPECT_TRUE(Ui().CanPress("GuestButton"));
    EXPECT_EQ(BackendAuthService::AuthType(), Authtypes::None);
    // Both the type and the id are cleared, otherwise each later start would fail in the same way.
    EXPECT_EQ(BackendAuthService::RememberMeId(), "");
    EXPECT_FALSE(game.RunUntilScene("Scene_Shelter", 8));

    SignInByEmail(game, EMAIL, "a new secret");
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    EXPECT_EQ(Mirror().backendId, account);
    EXPECT_EQ(Mirror().nickname, "Wolf");
}

TEST_F(SignIn, AnAccountWithoutANicknameCountsAsDeleted) {
    MakeAccount("", EMAIL);
    SignInByEmail(game, EMAIL, PASSWORD);
    // The password is right, but without a nickname the account is treated as missing and nothing
    // about it is remembered.
    EXPECT_TRUE(Ui().Reads(Texts().Account_not_found));
    EXPECT_EQ(BackendAuthService::AuthType(), Authtypes::None);
    EXPECT_EQ(BackendAuthService::RememberMeId(), "");
}

TEST_F(SignIn, AnUnreachableServerIsNoWrongPassword) {
    // With a network but no answer the server is said to be under maintenance. Without a network
    // the player is told about the connection instead.
    for (const bool online : {true, false}) {
        StartAgain();
        game.backendLine->reachable = false;
        Use<Device>().isOnline = [online] { return online; };
        SignInByEmail(game, EMAIL, PASSWORD);
        EXPECT_TRUE(Ui().Reads(online ? "under maintenance" : Texts().NoInternetConnection));
        EXPECT_FALSE(Ui().Reads(Texts().Invalide_email_or_password));
    }
}

TEST_F(SignIn, AStoredSignInThatFailsBringsThePanelsBack) {
    for (const Authtypes halfDone : {Authtypes::EmailAndPassword, Authtypes::RegisterBackendAccount}) {
        // Only the type is stored, with no sign-in made in this test that could be resumed. The
        // start must then show the panels and not wait for an answer.
        BackendAuthService::SetAuthType(halfDone);
        StartAgain();
        EXPECT_TRUE(Ui().CanPress("GuestButton")) << EnumName(halfDone);
    }
}

TEST_F(SignIn, WithoutLiveDataItGoesBackAndTakesWhatIsTypedThen) {
    MakeAccount("Wolf", EMAIL);
    MakeAccount("Lynx", "lynx@example.org");
    SignInByEmail(game, EMAIL, PASSWORD);
    // Taken away after the sign-in has succeeded, so that the only thing lacking is the live data.
    BackendManager::instance->liveData.reset();
    Wait(LoginWindowView::SHELTER_DELAY + 1);
    EXPECT_TRUE(Ui().IsShown("LoadingIcon"));
    // Together the two waits last SHELTER_DELAY + LIVE_DATA_PATIENCE. The icon is still up one
    // second into the patience, and by its end the error is shown.
    Wait(LoginWindowView::LIVE_DATA_PATIENCE - 1);
    EXPECT_TRUE(Ui().Reads(Texts().Connection_error));

    SignInByEmail(game, "lynx@example.org", PASSWORD);
    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    // The second account must win, which shows that the abandoned first sign-in is not resumed.
    EXPECT_EQ(Mirror().nickname, "Lynx");
}

TEST_F(SignIn, AnOldBuildIsToldToUpdate) {
    PlayAsGuest();
    ChooseNickname("Wolf");
    // Set once the player is signed in, when live data is there to change. The required version is
    // above that of the running build.
    BackendManager::instance->liveData->minVersionCode = 1000;
    EXPECT_FALSE(game.RunUntilScene("Scene_Shelter", 10));
    EXPECT_TRUE(Ui().Reads(Texts().Update_Game));
}

TEST_F(SignIn, RequestsSlowDownFromTheSixteenth) {
    for (int request = 1; request <= 15; ++request) SignInByEmail(game, "nobody@example.org", PASSWORD);
    // Holding the line keeps the request unanswered, so the waiting time can be read from the
    // screen.
    game.backendLine->holding = true;
    Ui().Press("LoginButton");
    Wait(0.5);
    EXPECT_TRUE(Ui().Reads(Texts().Wait_time + " 10 s"));
    game.backendLine->holding = false;
    Wait(8);

    MakeAccount("Wolf", EMAIL);
    SignInByEmail(game, EMAIL, PASSWORD);
    // About 8.5 of the 10 seconds have passed, so a sign-in with the right password is still held
    // off. Two seconds more take it past the limit, and the same button works.
    EXPECT_FALSE(Use<Backend>().IsSignedIn());
    Wait(2);
    Ui().Press("LoginButton");
    EXPECT_TRUE(Use<Backend>().IsSignedIn());
}

TEST_F(SignIn, ClearingAGuestCutsTheDeviceFromItsAccount) {
    PlayAsGuest();
    const std::string first = Mirror().backendId;
    BackendAuthService::Instance().Clear();
    Wait();
    StartAgain();
    PlayAsGuest();
    // Without the cut, the device would lead the new guest back to the first account.
    EXPECT_NE(Mirror().backendId, first);
}

TEST_F(SignIn, TheRememberMeToggleFollowsTheFlagWhileEnabled) {
    // Built inactive so that the toggle is already assigned when the view is first enabled.
    Object& window = TheWorld().Create("Window").SetActive(false);
    ui::Toggle& toggle = window.Add<ui::Toggle>();
    window.Add<LoggedInWindowView>().RememberMe = toggle;
    window.SetActive(true);
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetOn(false);
    window.SetActive(false);
    // Changed while the view is off, so the stored flag keeps the false from before.
    toggle.SetOn(true);
    EXPECT_FALSE(BackendAuthService::RememberMe());
}

TEST_F(SignIn, EveryLabelFitsInEveryLanguage) {
    // Comparing with an empty list makes a failure print the labels at fault.
    EXPECT_EQ(LabelFaults(TheWorld()), std::vector<std::string>{});
}

} // namespace
} // namespace kelmar
