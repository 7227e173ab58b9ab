/*
 * Runs the backend and the relay in one process until a stop signal, or opens the same backend
 * briefly to change a password. `Serve` blocks the signals first, then starts the backend's server
 * and after it the relay, which needs the backend's tokens and port. The main thread then just
 * waits; leaving the function takes the servers down in reverse order.
 */
#include "app/server/server.h"

#include <csignal>
#include <iostream>

#include <termios.h>
#include <unistd.h>

#include "platform/core/build_settings.h"
#include "platform/core/tables.h"
#include "services/backend/backend_service.h"
#include "services/backend/transport/https_backend_server.h"
#include "services/relay/enet_relay_server.h"

namespace kelmar {
namespace {

// The braces construct the service directly in the caller's variable, without a copy or a move.
services::BackendService OpenBackend(const std::filesystem::path& dataFolder, const Clock& clock) {
    const Tables tables = Tables::BesideProgram();
    return {{dataFolder, BuildSettings::Read(tables).titleId}, services::BackendTables::Read(tables), clock};
}

/// Threads started from now on inherit the mask, so the signals wait for `sigwait`.
sigset_t HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void PrintHowToConnect(const ServerOptions& options, const services::HttpsBackendServer& server) {
    const std::string host = options.address == "0.0.0.0" ? "ADDRESS-OF-THIS-MACHINE" : options.address;
    // The port comes from the server, because an option of 0 is settled when it starts to listen.
    fmt::print("Listening on {}:{} (TCP and UDP), with the data in {}\n", options.address, server.Port(),
               options.dataFolder.string());
    fmt::print("The server's key is {}\n", server.Fingerprint());
    fmt::print("To play here: kelmar --server {}:{}\n", host, server.Port());
    if (options.address == ServerOptions().address)
        fmt::print("Only this machine can connect; --listen 0.0.0.0 lets others in.\n");
    // Output into a pipe or file is buffered, and these lines would otherwise stay there while the
    // server waits.
    std::fflush(stdout);
}

std::string ReadLine() {
    std::string line;
    std::getline(std::cin, line);
    return line;
}

std::string AskUnseen(std::string_view question) {
    termios before{};
    tcgetattr(STDIN_FILENO, &before);
    termios unseen = before;
    // Typed letters are hidden, but the line break is still shown, so that the next output starts
    // on a new line.
    unseen.c_lflag = (before.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &unseen);
    std::cerr << question;
    std::string answer = ReadLine();
    // The setting belongs to the terminal and would outlast the program.
    tcsetattr(STDIN_FILENO, TCSANOW, &before);
    return answer;
}

std::string AskNewPassword() {
    // Piped input is read once, without a question or a repetition.
    if (!isatty(STDIN_FILENO)) return ReadLine();
    std::string password = AskUnseen("New password: ");
    if (AskUnseen("Once more: ") != password) throw FatalError("the two passwords differ");
    return password;
}

} // namespace

void Serve(const ServerOptions& options) {
    const sigset_t stopSignals = HoldStopSignals();
    // A log that is piped into a reader who has gone must not end the games.
    std::signal(SIGPIPE, SIG_IGN);

    const SystemClock clock;
    services::BackendService backend = OpenBackend(options.dataFolder, clock);
    const services::HttpsBackendServer backendServer(
        backend, {.address = options.address, .port = options.port, .keyFile = options.dataFolder / "server_key.pem"});
    const services::EnetRelayServer relayServer(clock, backend.Tokens(), options.address, backendServer.Port());
    PrintHowToConnect(options, backendServer);

    int received = 0;
    sigwait(&stopSignals, &received);
    fmt::print("Stopping.\n");
}

void ResetPassword(const std::filesystem::path& dataFolder, const std::string& code) {
    std::error_code unknown;
    // With an error code, a failed lookup counts as a missing folder instead of throwing another
    // kind of exception.
    if (!std::filesystem::is_directory(dataFolder, unknown))
        throw FatalError("there is no data folder {}", dataFolder.string());
    const SystemClock clock;
    // The backend is opened before the password is asked for, so trouble with the data shows
    // first; the code is redeemed after the typing.
    OpenBackend(dataFolder, clock).ResetPassword(code, AskNewPassword());
    fmt::print("The password is changed.\n");
}

} // namespace kelmar
