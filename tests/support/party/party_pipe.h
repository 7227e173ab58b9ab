#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace kelmar {

/// What passes between a player's process and the test's own, which holds the servers.
struct PartyMessage {
    enum class Kind {
        /// Ends a frame's messages, in either direction. From a player, `text` names what its script waits for.
        Step,
        /// `key` and `text` are a shared value's.
        Share,
        /// The script of the player `number` has returned.
        Ended,
        /// `key` is the file and `number` the line.
        Failure,
        FatalFailure,
        RelayOpen,
        /// `number` is 1 for a reliable one.
        RelayPacket,
        /// From the relay, `number` is the cause.
        RelayClose,
        RelayCut,
        /// `number` is the milliseconds for which the player's relay connections are held.
        RelayHold,
        Backend
    };

    Kind kind = Kind::Step;
    /// Which of the player's connections.
    int channel = 0;
    int number = 0;
    std::string text;
    std::string key;
};

/// One end of a socket pair, which it owns.
class PartyPipe {
public:
    explicit PartyPipe(int descriptor) : socket(descriptor) {}
    ~PartyPipe();

    /// Both from any thread.
    void Queue(const PartyMessage& message);
    void Flush();
    /// Waits. Nothing when the other process is gone, or has said nothing for minutes.
    std::optional<PartyMessage> Read();

private:
    bool Fill(size_t bytes);

    int socket;
    std::mutex mutex;
    std::string outgoing;
    std::string incoming;
    size_t taken = 0;
};

} // namespace kelmar
