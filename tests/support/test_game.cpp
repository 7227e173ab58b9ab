/*
 * Gives each start of the game a fresh line to the same backend and clock, and advances time
 * before the world runs its frame.
 */
#include "support/test_game.h"

#include "services/relay/transports.h"

namespace kelmar {

void TestGame::Restart() {
    Quit();
    std::unique_ptr<DirectBackendTransport> line = backend.NewTransport();
    // Kept now, since the move below empties `line`.
    backendLine = line.get();
    ClientDrivers drivers = MakeDrivers(clock);
    drivers.buildSettings.titleId = TestBackend::TITLE_ID;
    drivers.backend = std::move(line);
    drivers.relay = services::MakeEmbeddedRelayTransport(clock, backend.service.Tokens());
    Start(std::move(drivers));
}

void TestGame::RunOneFrame(double seconds) {
    clock.Advance(seconds);
    TheWorld().RunFrame();
}

} // namespace kelmar
