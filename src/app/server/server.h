#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kelmar {

/// The port number of both the backend (TCP) and the relay (UDP), unless another is given.
inline constexpr uint16_t DEFAULT_SERVER_PORT = 27460;

struct ServerOptions {
    std::string address = "127.0.0.1";
    /// 0 takes any free one.
    uint16_t port = DEFAULT_SERVER_PORT;
    std::filesystem::path dataFolder;
};

// Both report what keeps them from their work as a `FatalError`.

/// Prints how to connect, and serves until SIGTERM or SIGINT. Call it before any other thread is started.
void Serve(const ServerOptions& options);

/// Redeems the code of a recovery mail, also while a server runs on that folder. The new password is asked for on the
/// terminal, or is the first line of a standard input that is no terminal.
void ResetPassword(const std::filesystem::path& dataFolder, const std::string& code);

} // namespace kelmar
