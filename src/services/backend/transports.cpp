#include "services/backend/transports.h"

#include "services/backend/backend_service.h"
#include "services/backend/transport/background_transport.h"
#include "services/backend/transport/https_courier.h"

namespace kelmar::services {
namespace {

class EmbeddedCourier final : public Courier {
public:
    explicit EmbeddedCourier(BackendService& service) : service(service) {}

    BackendTransport::Answer Exchange(const std::string& request, const Waiting&) override {
        return {true, service.Handle(request, "this process")};
    }

private:
    BackendService& service;
};

} // namespace

std::unique_ptr<BackendTransport> MakeEmbeddedBackendTransport(BackendService& service) {
    return std::make_unique<BackgroundTransport>(std::make_unique<EmbeddedCourier>(service));
}

std::unique_ptr<BackendTransport> MakeHttpsBackendTransport(const std::string& host, uint16_t port,
                                                            const std::filesystem::path& dataFolder,
                                                            double timeoutSeconds) {
    return std::make_unique<BackgroundTransport>(
        std::make_unique<HttpsCourier>(host, port, dataFolder / "known_servers", timeoutSeconds));
}

} // namespace kelmar::services
