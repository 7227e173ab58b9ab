/*
 * Runs a played game against a real server, reconciling the server's real time with the game's
 * virtual clock. Backend calls block inside Receive until answered, so no virtual time passes
 * meanwhile, while RunUntilInRealTime paces frames by the wall clock for the relay.
 */
#include "support/served_game.h"

#include <chrono>
#include <thread>

#include "services/backend/transports.h"
#include "services/relay/transports.h"
#include "support/signing_in.h"

namespace kelmar {
namespace {

// Keeps unanswered equal to requests sent minus answers handed out. The wait has no limit, so the
// wrapped transport has to answer failed requests too.
class PatientTransport final : public BackendTransport {
public:
    explicit PatientTransport(std::unique_ptr<BackendTransport> real) : line(std::move(real)) {}

    void Send(std::string request) override {
        ++unanswered;
        line->Send(std::move(request));
    }

    std::optional<Answer> Receive() override {
        // With nothing outstanding, waiting would never end.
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

} // namespace

ServedGame::ServedGame(uint16_t serverPort, const TestGameOptions& chosen) : PlayedGame(chosen), port(serverPort) {
    Restart();
}

void ServedGame::Restart() {
    // The old client goes before a new one opens the same folders. On the first call there is
    // none, and this does nothing.
    Quit();
    ClientDrivers drivers = MakeDrivers(clock);
    drivers.backend = std::make_unique<PatientTransport>(services::MakeHttpsBackendTransport(HOST, port, data.Path()));
    drivers.relay = services::MakeEnetRelayTransport(HOST, port);
    Start(std::move(drivers));
    OpenSignIn(*this);
}

bool ServedGame::RunUntilInRealTime(const std::function<bool()>& done, double maxSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
        RunOneFrame(FRAME);
    }
    return true;
}

void ServedGame::RunOneFrame(double seconds) {
    clock.Advance(seconds);
    TheWorld().RunFrame();
}

} // namespace kelmar
