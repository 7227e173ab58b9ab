#pragma once

#include "services/relay/links.h"

namespace kelmar::services {

/// A link to a served relay. Each connection has a thread of its own, so a long frame never looks like a dead peer.
class EnetLink final : public ClientLink {
public:
    EnetLink(std::string serverHost, uint16_t serverPort);
    /// Waits, up to a second, for the server to take what is still to be sent.
    ~EnetLink() override;

    void Open() override;
    void Close() override;
    void Send(std::vector<Packet> packets) override;
    std::optional<LinkEvent> Receive() override;
    /// With the headers of ENet, UDP and IP.
    RelayTraffic Traffic() const override;
    double SilentSeconds() const override;

private:
    class Session;
    struct Totals;

    std::string host;
    uint16_t port;
    std::unique_ptr<Totals> totals;
    std::unique_ptr<Session> session;
    /// Closed, but maybe still saying goodbye.
    std::vector<std::unique_ptr<Session>> ending;
};

} // namespace kelmar::services
