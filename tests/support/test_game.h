#pragma once

#include "support/played_game.h"
#include "support/test_backend.h"

namespace kelmar {

/// The game of one player, with a backend and a relay of its own.
class TestGame : public PlayedGame {
public:
    explicit TestGame(const TestGameOptions& chosen = {}) : PlayedGame(chosen) { Restart(); }
    ~TestGame() override { Quit(); }

    /// Quits, and starts the game again on the same device and backend. Class-wide values that are no `Ref` stay.
    void Restart();

    VirtualClock clock;
    TestBackend backend{clock};
    /// To make the backend unreachable, or hold its answers.
    DirectBackendTransport* backendLine = nullptr;

private:
    void RunOneFrame(double seconds) override;
};

} // namespace kelmar
