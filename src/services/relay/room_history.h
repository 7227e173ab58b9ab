#pragma once

#include <map>

#include "services/relay/wire.h"

namespace kelmar::services {

/// The instantiations and buffered calls of a room, in their order, for those who join later.
class RoomHistory {
public:
    void Add(ViewId view, int sender, const Packet& message);
    /// Forgets an object's instantiation and every call on it.
    void Remove(ViewId view);
    void Replay(PacketBatch& to) const;

    size_t Bytes() const { return bytes; }
    size_t BytesFrom(int sender) const;

private:
    struct Entry {
        ViewId view;
        int sender = NO_ACTOR;
        Packet message;

        /// What keeping it takes, so that many tiny calls count for what they are.
        size_t Cost() const { return sizeof(Entry) + message.bytes.size(); }
    };

    std::vector<Entry> entries;
    std::map<int, size_t> bytesBySender;
    size_t bytes = 0;
};

} // namespace kelmar::services
