#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct MHD_Daemon;

namespace kelmar::services {

class BackendService;

/// Serves a backend over TLS, on threads of its own, for as long as it lives.
class HttpsBackendServer {
public:
    /// Requests are posted here.
    static constexpr std::string_view PATH = "/backend";
    /// A connection on which nothing has come for this long is closed.
    static constexpr unsigned IDLE_SECONDS = 15;

    struct Options {
        /// An IPv4 address or a host name.
        std::string address = "127.0.0.1";
        /// 0 takes any free one.
        uint16_t port = 0;
        /// Made at the first start.
        std::filesystem::path keyFile;
        /// A game keeps one.
        unsigned connectionsPerAddress = 32;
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
    const std::string key;
    uint16_t port = 0;
    MHD_Daemon* daemon = nullptr;
};

} // namespace kelmar::services
