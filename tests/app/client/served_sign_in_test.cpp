/*
 * Follows one account across two devices and a real server process. The first game turns a guest
 * into a registered account; the second fails with a wrong password, asks for recovery and signs
 * in with the new one.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "support/child_process.h"
#include "support/served_game.h"
#include "support/signing_in.h"
#include "support/test_backend.h"

namespace kelmar {
namespace {

TEST(ServedSignIn, AnAccountMadeOnOneDeviceIsRecoveredOnAnother) {
    // Declared before the server, so the folder outlives the process that writes to it.
    const TempFolder serverData;
    ServerProcess server({"--port", "0", "--data-dir", serverData.Path()});
    const uint16_t port = server.AwaitPort();
    ASSERT_NE(port, 0);
    {
        ServedGame first(port);
        ASSERT_TRUE(SignInAsGuest(first, "Wolf"));
        first.Restart();
        UiPlayer ui = ScreenOf(first);
        ui.Press("EmailCompleteRegisterButton");
        Register(ui, EMAIL, "soon forgotten");
        ASSERT_TRUE(first.RunUntilScene("Scene_Shelter"));
    }

    ServedGame second(port);
    SignInByEmail(second, EMAIL, "a wrong guess");
    UiPlayer ui = ScreenOf(second);
    EXPECT_TRUE(ui.Reads(Languages::Language->Invalide_email_or_password));
    ui.Press("ForgotPasswordButton");
    ui.Type("RecoverUsername", EMAIL);
    ui.Press("ResetPasswordButton");
    // The code is read from the server's own folder, so the request has to arrive there first.
    second.RunFor(1.1);
    const std::string code = TestBackend::RecoveryCode(serverData.Path());
    // Runs beside the serving process on the same data folder, with the new password as its
    // standard input.
    ASSERT_EQ(ServerProcess({"reset-password", code, "--data-dir", serverData.Path()}, "a new secret\n").Wait().status,
              0);
    SignInByEmail(second, EMAIL, "a new secret");
    ASSERT_TRUE(second.RunUntilScene("Scene_Shelter"));

    second.Restart();
    ASSERT_TRUE(second.RunUntilScene("Scene_Shelter"));
    // The nickname was chosen on the first device, which shows that this is the same account.
    EXPECT_EQ(BackendManager::instance->PlayerData.nickname, "Wolf");

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait().status, 0);
}

} // namespace
} // namespace kelmar
