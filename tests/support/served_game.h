#pragma once

#include <cstdint>

#include "support/played_game.h"

namespace kelmar {

/// A new device that plays on the real `kelmar-server` at that port of this machine. Each backend call waits for its
/// answer, so that the virtual clock does not run away from a real server; the relay runs in real time.
class ServedGame final : public PlayedGame {
public:
    static constexpr char HOST[] = "127.0.0.1";

    explicit ServedGame(uint16_t serverPort, const TestGameOptions& chosen = {});
    ~ServedGame() override { Quit(); }

    /// Quits, and starts the game again on the same device, up to the sign-in screen.
    void Restart();

    /// Whether `done` came true within that many seconds of real time, in which frames are run as they pass.
    [[nodiscard]] bool RunUntilInRealTime(const std::function<bool()>& done, double maxSeconds);

private:
    void RunOneFrame(double seconds) override;

    VirtualClock clock;
    TempFolder data;
    uint16_t port;
};

} // namespace kelmar
