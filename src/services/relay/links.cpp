/*
 * Turns relay requests into packets for a `ClientLink`, and the link's events into notices.
 * Outgoing requests gather in a batch until `Flush` or `Close`; incoming packets are decoded one
 * at a time, and their notices wait in a queue for `Receive`. The end of a connection arrives as a
 * notice as well, in order after those before it.
 */
#include "services/relay/links.h"

#include <deque>

#include "platform/core/log.h"

namespace kelmar::services {
namespace {

class WireTransport final : public RelayTransport {
public:
    explicit WireTransport(std::unique_ptr<ClientLink> carrier) : link(std::move(carrier)) {}
    ~WireTransport() override { Close(); }

    void Open() override {
        Close();
        link->Open();
    }

    void Close() override {
        // Flushed before the link closes, since requests in the batch would otherwise miss this
        // connection. Notices not yet taken are discarded.
        Flush();
        link->Close();
        received.clear();
    }

    // Only adds to the batch. A request that cannot be encoded leaves the batch as it was, and the
    // connection goes on.
    bool Send(const RelayRequest& request) override {
        const std::optional<Packet> message = Encode(request);
        if (message)
            batch.Add(*message);
        else
            Log::Warning("a relay request of kind {} is too large or not valid, and was not sent", request.index());
        return message.has_value();
    }

    void Flush() override {
        if (std::vector<Packet> packets = batch.Take(); !packets.empty()) link->Send(std::move(packets));
    }

    std::optional<RelayNotice> Receive() override {
        // One packet can hold several notices, so the link is asked for another only when the
        // queue is empty.
        if (received.empty()) ReadPacket();
        if (received.empty()) return std::nullopt;
        RelayNotice next = std::move(received.front());
        received.pop_front();
        return next;
    }

    RelayTraffic Traffic() const override { return link->Traffic(); }
    double SilentSeconds() const override { return link->SilentSeconds(); }

private:
    void ReadPacket() {
        const std::optional<LinkEvent> event = link->Receive();
        if (!event) return;
        if (const auto* const cause = std::get_if<DisconnectCause>(&*event)) {
            received.emplace_back(notice::Disconnected{*cause});
        } else if (auto notices = DecodeNotices(std::get<Packet>(*event).bytes)) {
            std::move(notices->begin(), notices->end(), std::back_inserter(received));
        } else {
            Log::Warning("the relay sent a malformed packet");
            // `Close` empties the queue, so the notice of the disconnection must be added after
            // it. The caller sees `BadInput` as if the connection had ended by itself.
            Close();
            received.emplace_back(notice::Disconnected{DisconnectCause::BadInput});
        }
    }

    std::unique_ptr<ClientLink> link;
    PacketBatch batch;
    std::deque<RelayNotice> received;
};

} // namespace

std::unique_ptr<RelayTransport> MakeRelayTransport(std::unique_ptr<ClientLink> link) {
    return std::make_unique<WireTransport>(std::move(link));
}

} // namespace kelmar::services
