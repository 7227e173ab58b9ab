/*
 * Builds the two transports to a backend by putting a courier into a `BackgroundTransport`. One
 * courier calls a service in this process directly, the other is the `HttpsCourier`.
 */
#include "services/backend/transports.h"

#include "platform/core/log_scope.h"
#include "services/backend/backend_service.h"
#include "services/backend/transport/background_transport.h"
#include "services/backend/transport/https_courier.h"

namespace kelmar::services {
namespace {

class EmbeddedCourier final : public Courier {
public:
    EmbeddedCourier(BackendService& service, Log::Sink serviceLog) : service(service), log(std::move(serviceLog)) {}

    BackendTransport::Answer Exchange(const std::string& request, const Waiting&) override {
        // Needs its name: a temporary would end with this line, before `Handle` runs. It lasts
        // until the answer has been made.
        const Log::ThreadSink apart(log);
        // Reports success whatever the service answers, as no network can fail here. The text
        // stands where the HTTPS server passes the client's address.
        return {true, service.Handle(request, "this process")};
    }

private:
    // Borrowed, not owned.
    BackendService& service;
    Log::Sink log;
};

} // namespace

std::unique_ptr<BackendTransport> MakeEmbeddedBackendTransport(BackendService& service, Log::Sink serviceLog) {
    return std::make_unique<BackgroundTransport>(std::make_unique<EmbeddedCourier>(service, std::move(serviceLog)));
}

std::unique_ptr<BackendTransport> MakeHttpsBackendTransport(const std::string& host, uint16_t port,
                                                            const std::filesystem::path& dataFolder,
                                                            double timeoutSeconds) {
    return std::make_unique<BackgroundTransport>(
        std::make_unique<HttpsCourier>(host, port, dataFolder / "known_servers", timeoutSeconds));
}

} // namespace kelmar::services
