#pragma once

#include <filesystem>
#include <string>

namespace kelmar {

/// In the profile's folder: all that the game and the services inside it logged in its last run.
inline constexpr char LOG_FILE[] = "kelmar.log";

struct PlayOptions {
    std::filesystem::path dataFolder;
    /// Each is a device of its own, with its settings and its identifier.
    std::string profile = "default";
    /// "HOST" or "HOST:PORT". Empty runs the backend and the relay inside this process.
    std::string server;
};

/// Runs the game in a window until that is closed. What keeps it from starting is a `FatalError`.
void Play(const PlayOptions& options);

} // namespace kelmar
