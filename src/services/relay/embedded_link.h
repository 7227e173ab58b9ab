#pragma once

#include <deque>

#include "services/relay/relay_server.h"

namespace kelmar::services {

/// A link to a relay in this process. The relay does its work inside these calls.
class EmbeddedLink final : public ClientLink {
public:
    explicit EmbeddedLink(std::shared_ptr<RelayServer> relay) : server(std::move(relay)) {}
    ~EmbeddedLink() override { Close(); }

    void Open() override;
    void Close() override;
    void Send(std::vector<Packet> packets) override;
    std::optional<LinkEvent> Receive() override;
    RelayTraffic Traffic() const override { return traffic; }

private:
    class FarEnd;

    std::shared_ptr<RelayServer> server;
    std::optional<RelayServer::ConnectionId> connection;
    std::deque<LinkEvent> inbox;
    RelayTraffic traffic;
};

} // namespace kelmar::services
