#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/client/client.h"
#include "support/frame_runner.h"
#include "support/test_backend.h"

namespace kelmar {

struct TestGameOptions {
    /// Opens an offscreen window, so that `SaveScreenshot` has something to save. Only the saved frames are drawn.
    bool draws = false;
    PixelSize screenSize{1280, 720};
    uint64_t seed = 1;
};

/// The whole game as `kelmar` runs it, on a fresh device, a virtual clock and a backend and a relay of its own.
/// It starts by loading the sign-in scene; set stored settings before running the first frame.
class TestGame : public FrameRunner {
public:
    /// For long waits in which nothing is steered.
    static constexpr double LONG_FRAME = 1.0 / 20;

    explicit TestGame(const TestGameOptions& options = {});

    /// Whether the scene of that name became the active one, with no load under way.
    [[nodiscard]] bool RunUntilScene(std::string_view name, double maxSeconds = 30);
    /// Quits, and starts the game again on the same device and backend. Class-wide values that are no `Ref` stay.
    void Restart();
    /// Draws the frame as it is now into NAME.png, for scripts/screenshots.
    void SaveScreenshot(const std::string& name);

    VirtualClock clock;
    TestBackend backend{clock};
    /// To make the backend unreachable, or hold its answers.
    DirectBackendTransport* backendLine = nullptr;
    std::vector<std::string> openedLinks;

private:
    void RunOneFrame(double seconds) override;

    TestGameOptions options;
    TempFolder profile;
    std::optional<Client> client;
};

} // namespace kelmar
