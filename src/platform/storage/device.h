#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace kelmar {

/// The machine that the game runs on.
struct Device {
    /// This machine. Its identifier is made at the first start and kept in `profileFolder`, readable by its owner
    /// only; one that cannot be kept is a `FatalError`, since a guest's account would be lost with it.
    static Device Detect(const std::filesystem::path& profileFolder);

    /// Random and stable. A guest signs in with it, so it is a secret: never log it.
    std::string identifier;
    std::string model;
    std::string operatingSystem;
    int memoryMegabytes = 0;

    /// Whether it is connected to any network just now.
    std::function<bool()> isOnline;

    /// Opens an http or https address in the user's browser; any other is refused with a log line.
    void OpenLink(const std::string& address) const;
    /// What `OpenLink` hands the address to.
    std::function<void(const std::string& address)> browser;
};

/// 122 random bits from the system, in the usual 36 characters; good for secrets.
std::string NewGuid();

/// "$XDG_DATA_HOME/kelmar", or its default under the home folder. A `FatalError` when neither is set.
std::filesystem::path DefaultDataFolder();

} // namespace kelmar
