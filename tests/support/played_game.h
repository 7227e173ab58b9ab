#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/client/client.h"
#include "support/frame_runner.h"
#include "support/temp_folder.h"

namespace kelmar {

struct TestGameOptions {
    /// Opens an offscreen window, so that `SaveScreenshot` has something to save. Only the saved frames are drawn.
    bool draws = false;
    PixelSize screenSize{1280, 720};
    uint64_t seed = 1;
    /// Where the device keeps its settings and identifier; a fresh folder of the game's own when empty.
    std::filesystem::path profileFolder;
};

/// The whole game as `kelmar` runs it, on a fresh device and a virtual clock: alone as a `TestGame`, or with others as
/// a `PartyGame`. It starts by loading the sign-in scene; set stored settings before running the first frame.
class PlayedGame : public FrameRunner {
public:
    /// For long waits in which nothing is steered.
    static constexpr double LONG_FRAME = 1.0 / 20;

    /// Whether the scene of that name became the active one, with no load under way.
    [[nodiscard]] bool RunUntilScene(std::string_view name, double maxSeconds = 30);
    /// Draws the frame as it is now into NAME.png, for scripts/screenshots.
    void SaveScreenshot(const std::string& name);

    std::vector<std::string> openedLinks;

protected:
    explicit PlayedGame(const TestGameOptions& chosen) : options(chosen) {}

    /// All but the two transports.
    ClientDrivers MakeDrivers(const Clock& clock);
    void Start(ClientDrivers drivers);
    /// Before what the transports lead to goes.
    void Quit() { client.reset(); }

private:
    TestGameOptions options;
    TempFolder profile;
    std::optional<Client> client;
};

} // namespace kelmar
