/*
 * Keeps the encoded messages that a newcomer has to be sent, in the order they were added, along
 * with a running cost for the room and for each sender, which must go on matching the stored
 * entries.
 */
#include "services/relay/room_history.h"

namespace kelmar::services {

void RoomHistory::Add(ViewId view, int sender, const Packet& message) {
    entries.push_back({view, sender, message});
    bytes += entries.back().Cost();
    bytesBySender[sender] += entries.back().Cost();
}

void RoomHistory::Remove(ViewId view) {
    for (const Entry& entry : entries) {
        if (entry.view != view) continue;
        bytes -= entry.Cost();
        // A sender whose last entry goes loses its key too, so the map holds only senders with
        // something stored.
        if ((bytesBySender[entry.sender] -= entry.Cost()) == 0) bytesBySender.erase(entry.sender);
    }
    std::erase_if(entries, [view](const Entry& entry) { return entry.view == view; });
}

void RoomHistory::Replay(PacketBatch& to) const {
    for (const Entry& entry : entries) to.Add(entry.message);
}

size_t RoomHistory::BytesFrom(int sender) const {
    const auto found = bytesBySender.find(sender);
    return found == bytesBySender.end() ? 0 : found->second;
}

} // namespace kelmar::services
