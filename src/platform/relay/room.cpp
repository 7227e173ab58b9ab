/*
 * Finds a player by a linear search; the pointer leads into the list and may not outlive a change
 * to it.
 */
#include "platform/relay/room.h"

#include <utility>

namespace kelmar {

const RoomPlayer* Room::FindPlayer(int actorNumber) const {
    for (const RoomPlayer& player : players)
        if (player.actorNumber == actorNumber) return &player;
    return nullptr;
}

RoomPlayer* Room::FindPlayer(int actorNumber) {
    return const_cast<RoomPlayer*>(std::as_const(*this).FindPlayer(actorNumber));
}

} // namespace kelmar
