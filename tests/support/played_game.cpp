/*
 * Assembles a whole client for a test and gives it a few shared controls. MakeDrivers turns the
 * options into drivers, Start builds the client from them, and from then on frames advance only
 * when a caller runs them. Links that the game opens are collected instead of reaching a browser.
 */
#include "support/played_game.h"

#include "platform/render/renderer.h"
#include "support/child_process.h"
#include "support/screenshot.h"

namespace kelmar {

ClientDrivers PlayedGame::MakeDrivers(const Clock& clock) {
    constexpr int MEMORY_MEGABYTES = 8192;
    const Tables tables = Tables::BesideProgram();
    const std::filesystem::path& folder = options.profileFolder.empty() ? profile.Path() : options.profileFolder;
    ClientDrivers drivers{.clock = clock,
                          .seed = options.seed,
                          .tables = tables,
                          .buildSettings = BuildSettings::Read(tables),
                          .device = Device::Detect(folder),
                          .settingsFile = folder / "settings.json",
                          // Shared by all tests of one build, so that each map's paths are worked out once.
                          .navigation = {.cacheFolder = ChildProcess::Built("test-cache"), .blocking = true},
                          .screenSize = options.screenSize};
    drivers.device.memoryMegabytes = MEMORY_MEGABYTES;
    // The lambda holds this object, which outlives the client: openedLinks is declared before it
    // and so is destroyed after it.
    drivers.device.browser = [this](const std::string& address) { openedLinks.push_back(address); };
    if (options.draws) drivers.window = Window::Kind::Offscreen;
    return drivers;
}

void PlayedGame::Start(ClientDrivers drivers) {
    client.emplace(std::move(drivers));
    Use<Renderer>().drawsFrames = false;
}

bool PlayedGame::RunUntilScene(std::string_view name, double maxSeconds) {
    const SceneDirector& scenes = TheWorld().Scenes();
    // The name alone is not enough: a scene can be active while another load is still under way.
    return RunUntil([&] { return scenes.ActiveName() == name && !scenes.CurrentLoad(); }, maxSeconds, LONG_FRAME);
}

void PlayedGame::SaveScreenshot(const std::string& name) {
    // Qualified, because the plain name would find this member function and not the free one.
    kelmar::SaveScreenshot(name, Use<Renderer>().CaptureFrame());
}

} // namespace kelmar
