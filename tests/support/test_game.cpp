#include "support/test_game.h"

#include "platform/render/renderer.h"
#include "services/relay/transports.h"
#include "support/screenshot.h"

namespace kelmar {

TestGame::TestGame(const TestGameOptions& chosen) : options(chosen) {
    Restart();
}

void TestGame::Restart() {
    constexpr int MEMORY_MEGABYTES = 8192;
    client.reset();

    const Tables tables = Tables::BesideProgram();
    std::unique_ptr<DirectBackendTransport> line = backend.NewTransport();
    backendLine = line.get();
    ClientDrivers drivers{
        .clock = clock,
        .seed = options.seed,
        .tables = tables,
        .buildSettings = BuildSettings::Read(tables),
        .device = Device::Detect(profile.Path()),
        .settingsFile = profile / "settings.json",
        // Shared by all tests of one build, so that each map's paths are worked out once.
        .navigation = {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-cache", true},
        .screenSize = options.screenSize,
        .backend = std::move(line),
        .relay = services::MakeEmbeddedRelayTransport(clock, backend.service.Tokens())};
    drivers.buildSettings.titleId = TestBackend::TITLE_ID;
    drivers.device.memoryMegabytes = MEMORY_MEGABYTES;
    drivers.device.browser = [this](const std::string& address) { openedLinks.push_back(address); };
    if (options.draws) drivers.window = Window::Kind::Offscreen;

    client.emplace(std::move(drivers));
    Use<Renderer>().drawsFrames = false;
}

void TestGame::RunOneFrame(double seconds) {
    clock.Advance(seconds);
    client->GetWorld().RunFrame();
}

bool TestGame::RunUntilScene(std::string_view name, double maxSeconds) {
    const SceneDirector& scenes = client->GetWorld().Scenes();
    return RunUntil([&] { return scenes.ActiveName() == name && !scenes.CurrentLoad(); }, maxSeconds, LONG_FRAME);
}

void TestGame::SaveScreenshot(const std::string& name) {
    kelmar::SaveScreenshot(name, Use<Renderer>().CaptureFrame());
}

} // namespace kelmar
