#pragma once

#include <cstddef>

namespace kelmar::services {

/// What one relay takes. A client that sends more than its share is dropped.
struct RelayLimits {
    int connections = 1000;
    int connectionsPerAddress = 32;
    int rooms = 500;
    int playersPerRoom = 16;
    /// Seconds in which a new connection must say who it is.
    double helloSeconds = 5;
    /// Of silence, after which the master's part goes to the first member who is still heard from. The silent one
    /// stays in the room for as long as the transport keeps it.
    double masterSilenceSeconds = 3;

    /// Instantiated objects: in a room at which the master can add no more, and that one player owns.
    int objectsPerRoom = 4096;
    int objectsPerPlayer = 256;
    /// Of instantiations and buffered calls. These outlive their senders, so a room that holds its fill takes no
    /// more players.
    size_t bufferedBytesPerPlayer = 512 << 10;
    size_t bufferedBytesPerRoom = 768 << 10;
    /// Of one room's or one player's properties.
    size_t propertyBytes = 2048;

    /// Of what one client sends, and of the answers to it.
    double bytesPerSecond = 128 << 10;
    double burstBytes = 1 << 20;
};

} // namespace kelmar::services
