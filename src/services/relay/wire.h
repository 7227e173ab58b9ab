#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/relay/messages.h"

// A packet is whole messages, one after another. Each is its number in `RelayRequest` or `RelayNotice`, then its
// fields.

namespace kelmar::services {

inline constexpr size_t MAX_REQUEST_BYTES = 4 << 10;
/// The largest notice describes a whole room.
inline constexpr size_t MAX_NOTICE_BYTES = 64 << 10;
/// Of the lists of user ids, keys and players.
inline constexpr size_t MAX_LIST_LENGTH = 32;

struct Packet {
    std::string bytes;
    /// The others may be lost, but none overtakes another.
    bool reliable = true;
};

/// One message. Nothing when a name, a list or the whole is longer than the other side takes.
std::optional<Packet> Encode(const RelayRequest& request);
std::optional<Packet> Encode(const RelayNotice& notice);

/// Safe on any bytes. Nothing, and not even the messages before the fault, when a packet is malformed.
std::optional<std::vector<RelayRequest>> DecodeRequests(std::string_view packet);
std::optional<std::vector<RelayNotice>> DecodeNotices(std::string_view packet);

/// Nothing when they cannot be sent.
std::optional<size_t> EncodedSize(const Properties& properties);

/// Joins messages, in their order, into packets that fit a datagram where they can.
class PacketBatch {
public:
    void Add(const Packet& message);
    std::vector<Packet> Take() { return std::exchange(packets, {}); }
    /// Of all that was ever added.
    size_t TotalBytes() const { return totalBytes; }

private:
    std::vector<Packet> packets;
    size_t totalBytes = 0;
};

} // namespace kelmar::services
