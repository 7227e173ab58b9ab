#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/core/log.h"
#include "platform/relay/relay_transport.h"

namespace kelmar {

/// The log of one run of the game, written to a file in its profile and rewritten at each start; the terminal shows
/// only its warnings and errors. While it lives it is the log's sink, and it gives back the one before it when it ends.
class GameLog {
public:
    /// Stops the game when the file cannot be written.
    explicit GameLog(const std::filesystem::path& path);
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;
    ~GameLog();

    /// For the services that run inside the game: what they log for a server's keeper goes into the file alone.
    /// Valid while this log lives.
    Log::Sink ServicesSink();

private:
    void Write(Log::Severity severity, std::string_view line);

    std::FILE* file;
    Log::Sink terminal;
};

/// The embedded relay has no thread: it does its work inside these calls, whose lines go to `serviceLog` alone.
class RelayLoggedApart final : public RelayTransport {
public:
    RelayLoggedApart(std::unique_ptr<RelayTransport> inner, Log::Sink serviceLog);

    void Open() override;
    void Close() override;
    bool Send(const RelayRequest& request) override;
    void Flush() override;
    std::optional<RelayNotice> Receive() override;
    RelayTraffic Traffic() const override;

private:
    std::unique_ptr<RelayTransport> transport;
    Log::Sink log;
};

} // namespace kelmar
