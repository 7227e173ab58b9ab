#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/backend/backend_transport.h"
#include "platform/core/build_settings.h"
#include "platform/core/door.h"
#include "platform/input/screen.h"
#include "platform/navigation/navigation.h"
#include "platform/relay/relay_transport.h"
#include "platform/storage/device.h"
#include "platform/window/window.h"

namespace kelmar {

/// What differs between the game that a player starts and one that a test plays.
struct ClientDrivers {
    const Clock& clock;
    uint64_t seed = 0;
    Tables tables;
    BuildSettings buildSettings;
    Device device;
    std::filesystem::path settingsFile;
    NavigationOptions navigation;
    PixelSize screenSize{1280, 720};
    /// Without one everything runs but drawing.
    std::optional<Window::Kind> window;
    /// Without it, or without a sound card, the game is silent.
    bool usesSpeakers = false;
    std::unique_ptr<BackendTransport> backend;
    std::unique_ptr<RelayTransport> relay;
};

/// The whole game, wired up and loading its first scene. It keeps class-wide state, so a process has one at a time.
class Client {
public:
    explicit Client(ClientDrivers drivers);

    World& GetWorld() { return world; }

private:
    void ProvidePresentation(const ClientDrivers& drivers);
    void ProvideSimulation(const ClientDrivers& drivers);
    void ProvideOnline(ClientDrivers& drivers);

    WorldDoor door;
    World world;
};

} // namespace kelmar
