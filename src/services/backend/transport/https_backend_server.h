#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "services/backend/transport/request_deadlines.h"

struct MHD_Daemon;

namespace kelmar::services {

class BackendService;

/// Serves a backend over TLS, on threads of its own, for as long as it lives.
class HttpsBackendServer {
public:
    /// Requests are posted here.
    static constexpr std::string_view PATH = "/backend";
    /// A connection must bring a whole request within this long of its opening or of its last answer, or it is
    /// closed: so one that sends a byte now and then holds no place for long, and neither does one kept for nothing.
    static constexpr unsigned REQUEST_SECONDS = 10;
    /// Connections in all. Beyond this, new ones wait until a place is free.
    static constexpr unsigned MAX_CONNECTIONS = 900;

    struct Options {
        /// An IPv4 address or a host name.
        std::string address = "127.0.0.1";
        /// 0 takes any free one.
        uint16_t port = 0;
        /// Made at the first start.
        std::filesystem::path keyFile;
        /// A game keeps one, and a few players may share an address; so a crowd needs more than a hundred addresses
        /// to take every place.
        unsigned connectionsPerAddress = 8;
    };

    /// `service` must outlive the server. A `FatalError` when it cannot listen there or use the key.
    HttpsBackendServer(BackendService& service, const Options& options);
    HttpsBackendServer(const HttpsBackendServer&) = delete;
    HttpsBackendServer& operator=(const HttpsBackendServer&) = delete;
    ~HttpsBackendServer();

    uint16_t Port() const { return port; }
    /// As clients log it at their first contact.
    std::string Fingerprint() const;

private:
    RequestDeadlines deadlines{REQUEST_SECONDS};
    const std::string key;
    uint16_t port = 0;
    MHD_Daemon* daemon = nullptr;
};

} // namespace kelmar::services
