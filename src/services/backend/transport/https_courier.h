#pragma once

#include <filesystem>

#include <curl/curl.h>

#include "services/backend/transport/background_transport.h"

namespace kelmar::services {

/// Posts requests to one server over a connection that it keeps, and holds the server to the key first seen.
class HttpsCourier final : public Courier {
public:
    /// A folder for the keys that cannot be written is a `FatalError`.
    HttpsCourier(const std::string& host, uint16_t port, const std::filesystem::path& keysFolder,
                 double timeoutSeconds);

    BackendTransport::Answer Exchange(const std::string& request, const Waiting& waiting) override;

private:
    template <class Handle, auto FREE>
    using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(FREE), FREE>>;
    using Transfer = Owned<CURL, curl_easy_cleanup>;

    Transfer NewTransfer() const;
    CURLcode Perform(CURL* transfer, const Waiting& waiting);
    /// Connects without sending anything, and keeps the key that the server shows.
    CURLcode LearnKey(const Waiting& waiting);
    CURLcode Post(const std::string& request, const std::string& key, const Waiting& waiting, std::string& answer);
    std::string Explain(CURLcode failure) const;

    const SystemClock clock;
    const std::string server;
    const std::filesystem::path keyFile;
    const double timeoutSeconds;
    Owned<CURLM, curl_multi_cleanup> connections;
    Owned<curl_slist, curl_slist_free_all> headers;
    /// So that a server that stays away is logged once.
    CURLcode lastOutcome = CURLE_OK;
};

} // namespace kelmar::services
