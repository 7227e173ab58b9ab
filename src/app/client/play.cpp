/*
 * Starts the game with the chosen services and runs frames until the world is asked to quit.
 * `UseServer` and `UseEmbedded` differ in the two transports they put into the drivers, and the
 * client is built the same way from either. The locals of `Play` are destroyed in reverse order,
 * so the client goes before the embedded service and the log that its transports use.
 */
#include "app/client/play.h"

#include <csignal>
#include <random>
#include <thread>

#include <malloc.h>

#include "app/client/client.h"
#include "app/client/game_log.h"
#include "app/server/server.h"
#include "platform/core/files.h"
#include "platform/core/log_scope.h"
#include "platform/core/strings.h"
#include "services/backend/backend_service.h"
#include "services/backend/transports.h"
#include "services/relay/transports.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

fs::path ProfileFolder(const PlayOptions& options) {
    // The name becomes a folder's name, so separators and dots are refused: "guest-2" passes,
    // "../x" does not. The letter is unsigned because `std::isalnum` is undefined for negative
    // values.
    const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    if (options.profile.empty() || !std::all_of(options.profile.begin(), options.profile.end(), allowed))
        throw FatalError("--profile takes a name of letters, digits, \"-\" and \"_\"");
    RequireWritableFolder(options.dataFolder);
    const fs::path folder = options.dataFolder / "profiles" / options.profile;
    RequireWritableFolder(folder);
    return folder;
}

void UseServer(ClientDrivers& drivers, const PlayOptions& options) {
    const std::vector<std::string> pieces = Split(options.server, ':');
    // "host" gets the default port and "host:9000" gets 9000. A port that is no number becomes 0,
    // which the range check below refuses.
    const int port = pieces.size() == 1 ? DEFAULT_SERVER_PORT : ParseInt(pieces[1]).value_or(0);
    if (pieces.size() > 2 || pieces[0].empty() || port < 1 || port > UINT16_MAX)
        throw FatalError("--server takes HOST or HOST:PORT, not \"{}\"", options.server);
    drivers.backend = services::MakeHttpsBackendTransport(pieces[0], static_cast<uint16_t>(port), options.dataFolder);
    drivers.relay = services::MakeEnetRelayTransport(pieces[0], static_cast<uint16_t>(port));
}

std::unique_ptr<services::BackendService> UseEmbedded(ClientDrivers& drivers, const PlayOptions& options,
                                                      const Log::Sink& serviceLog) {
    // Covers what is logged during construction; it ends with this function, so the relay is
    // wrapped to have its later calls redirected too.
    const Log::ThreadSink apart(serviceLog);
    auto service = std::make_unique<services::BackendService>(
        services::BackendService::Options{options.dataFolder, drivers.buildSettings.titleId},
        services::BackendTables::Read(drivers.tables), drivers.clock);
    drivers.backend = services::MakeEmbeddedBackendTransport(*service, serviceLog);
    drivers.relay = std::make_unique<RelayLoggedApart>(
        services::MakeEmbeddedRelayTransport(drivers.clock, service->Tokens()), serviceLog);
    // The caller keeps the service for as long as the transports made from it are in use.
    return service;
}

/// A software renderer frees and takes large blocks in every frame; handing them back to the system each time makes
/// a frame four times as long.
void KeepFreedMemory() {
    // Up to 256 MiB of free memory stays at the heap's top, and blocks below 32 MiB come from the
    // heap instead of a mapping of their own.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void RunLoop(World& world) {
    const Clock& clock = world.GetClock();
    const Screen& screen = world.Use<Screen>();
    double nextFrame = clock.Now();
    while (!world.IsQuitRequested()) {
        world.RunFrame();
        // Read anew in each round, so a changed rate counts from the next frame. Zero or less
        // means no limit.
        const double frameTime = screen.targetFrameRate > 0 ? 1.0 / screen.targetFrameRate : 0;
        // A late frame is not made up for by hurried ones.
        nextFrame = std::max(nextFrame + frameTime, clock.Now());
        // At 50 frames a second a frame that took 15 ms is followed by 5 ms of sleep; after one of
        // 40 ms the schedule restarts from now. A negative duration returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - clock.Now()));
    }
}

} // namespace

void Play(const PlayOptions& options) {
    KeepFreedMemory();
    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    const SystemClock clock;
    const Tables tables = Tables::BesideProgram();
    const fs::path profile = ProfileFolder(options);
    GameLog log(profile / LOG_FILE);
    std::unique_ptr<services::BackendService> embedded;
    ClientDrivers drivers{.clock = clock,
                          .seed = std::random_device()(),
                          .tables = tables,
                          .buildSettings = BuildSettings::Read(tables),
                          .device = Device::Detect(profile),
                          .settingsFile = profile / "settings.json",
                          .navigation = {.cacheFolder = options.dataFolder / "cache"},
                          .window = Window::Kind::Desktop,
                          .usesSpeakers = true};
    // Either call fills in the transports, so it has to come before the drivers are moved; the
    // embedded one also reads their tables and build settings.
    if (options.server.empty())
        embedded = UseEmbedded(drivers, options, log.ServicesSink());
    else
        UseServer(drivers, options);

    Client client(std::move(drivers));
    RunLoop(client.GetWorld());
}

} // namespace kelmar
