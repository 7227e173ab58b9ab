#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "services/backend/transports.h"
#include "services/relay/transports.h"
#include "support/child_process.h"
#include "support/signing_in.h"
#include "support/test_backend.h"

namespace kelmar {
namespace {

constexpr char HOST[] = "127.0.0.1";

/// Waits for each answer, so that the virtual clock does not run away from a real server.
class PatientTransport final : public BackendTransport {
public:
    explicit PatientTransport(std::unique_ptr<BackendTransport> real) : line(std::move(real)) {}

    void Send(std::string request) override {
        ++unanswered;
        line->Send(std::move(request));
    }

    std::optional<Answer> Receive() override {
        if (unanswered == 0) return std::nullopt;
        std::optional<Answer> answer;
        while (!(answer = line->Receive())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --unanswered;
        return answer;
    }

private:
    std::unique_ptr<BackendTransport> line;
    int unanswered = 0;
};

/// A new device that plays on the server at that port.
class ServedGame final : public PlayedGame {
public:
    explicit ServedGame(uint16_t serverPort) : PlayedGame({}), port(serverPort) { Restart(); }
    ~ServedGame() override { Quit(); }

    void Restart() {
        Quit();
        ClientDrivers drivers = MakeDrivers(clock);
        drivers.backend =
            std::make_unique<PatientTransport>(services::MakeHttpsBackendTransport(HOST, port, data.Path()));
        drivers.relay = services::MakeEnetRelayTransport(HOST, port);
        Start(std::move(drivers));
        OpenSignIn(*this);
    }

private:
    void RunOneFrame(double seconds) override {
        clock.Advance(seconds);
        TheWorld().RunFrame();
    }

    VirtualClock clock;
    TempFolder data;
    uint16_t port;
};

TEST(ServedSignIn, AnAccountMadeOnOneDeviceIsRecoveredOnAnother) {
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
    second.RunFor(1.1);
    const std::string code = TestBackend::RecoveryCode(serverData.Path());
    ASSERT_EQ(ServerProcess({"reset-password", code, "--data-dir", serverData.Path()}, "a new secret\n").Wait().status,
              0);
    SignInByEmail(second, EMAIL, "a new secret");
    ASSERT_TRUE(second.RunUntilScene("Scene_Shelter"));

    second.Restart();
    ASSERT_TRUE(second.RunUntilScene("Scene_Shelter"));
    EXPECT_EQ(BackendManager::instance->PlayerData.nickname, "Wolf");

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait().status, 0);
}

} // namespace
} // namespace kelmar
