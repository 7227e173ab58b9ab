/*
 * Sends the log of a run to a file and keeps the services' lines off the terminal. `GameLog` puts
 * itself in place of the current sink and passes warnings and errors on to it. `RelayLoggedApart`
 * wraps a transport and redirects the calling thread's log for the length of a call.
 */
#include "app/client/game_log.h"

#include <fmt/format.h>

#include "platform/core/fatal_error.h"
#include "platform/core/log_scope.h"

namespace kelmar {

GameLog::GameLog(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "w")) {
    // Thrown before the sink is replaced, so a failed start leaves the log as it was.
    if (!file) throw FatalError("cannot write {}", path.string());
    // The sink captures `this`, so the object has to stay where it is. `terminal` is empty if
    // there was no sink before.
    terminal = Log::SetSink([this](Log::Severity severity, std::string_view line) {
        Write(severity, line);
        if (severity != Log::Severity::Info && terminal) terminal(severity, line);
    });
}

GameLog::~GameLog() {
    // The old sink returns before the file is closed, so that no line is sent to a closed file.
    Log::SetSink(std::move(terminal));
    std::fclose(file);
}

Log::Sink GameLog::ServicesSink() {
    return [this](Log::Severity severity, std::string_view line) { Write(severity, line); };
}

// Under the log's own lock.
void GameLog::Write(Log::Severity severity, std::string_view line) {
    const char* prefix = severity == Log::Severity::Error     ? "error: "
                         : severity == Log::Severity::Warning ? "warning: "
                                                              : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), file);
    // What led to a crash is kept.
    std::fflush(file);
}

RelayLoggedApart::RelayLoggedApart(std::unique_ptr<RelayTransport> inner, Log::Sink serviceLog)
    : transport(std::move(inner)), log(std::move(serviceLog)) {}

void RelayLoggedApart::Open() {
    const Log::ThreadSink apart(log);
    transport->Open();
}

void RelayLoggedApart::Close() {
    const Log::ThreadSink apart(log);
    transport->Close();
}

bool RelayLoggedApart::Send(const RelayRequest& request) {
    const Log::ThreadSink apart(log);
    return transport->Send(request);
}

void RelayLoggedApart::Flush() {
    const Log::ThreadSink apart(log);
    transport->Flush();
}

std::optional<RelayNotice> RelayLoggedApart::Receive() {
    const Log::ThreadSink apart(log);
    return transport->Receive();
}

RelayTraffic RelayLoggedApart::Traffic() const {
    return transport->Traffic();
}

} // namespace kelmar
