/*
 * Sends messages over a socket as a fixed header followed by the bytes of `text` and `key`. Queue
 * only collects them, and Flush writes out the lot. Read takes one message at a time from a buffer
 * that Fill tops up from the socket; those two take no lock, so reading belongs to one thread.
 */
#include "support/party/party_pipe.h"

#include <array>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kelmar {
namespace {

constexpr int PATIENCE_MS = 300'000;

struct Header {
    PartyMessage::Kind kind;
    int channel;
    int number;
    uint32_t textSize;
    uint32_t keySize;
};

} // namespace

PartyPipe::~PartyPipe() {
    close(socket);
}

void PartyPipe::Queue(const PartyMessage& message) {
    const Header header{message.kind, message.channel, message.number, static_cast<uint32_t>(message.text.size()),
                        static_cast<uint32_t>(message.key.size())};
    const std::lock_guard lock(mutex);
    // Appended under one lock, so messages from several threads cannot mix.
    outgoing.append(reinterpret_cast<const char*>(&header), sizeof header).append(message.text).append(message.key);
}

void PartyPipe::Flush() {
    const std::lock_guard lock(mutex);
    for (std::string_view rest = outgoing; !rest.empty();) {
        // May take only part: of 100 bytes, 60 now and 40 next round. MSG_NOSIGNAL turns a
        // vanished peer into an error instead of a signal that kills the process.
        const ssize_t sent = send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        rest.remove_prefix(sent);
    }
    outgoing.clear();
}

std::optional<PartyMessage> PartyPipe::Read() {
    Header header{};
    if (!Fill(sizeof header)) return std::nullopt;
    std::memcpy(&header, incoming.data() + taken, sizeof header);
    taken += sizeof header;
    if (!Fill(header.textSize + header.keySize)) return std::nullopt;
    PartyMessage message{header.kind, header.channel, header.number, incoming.substr(taken, header.textSize),
                         incoming.substr(taken + header.textSize, header.keySize)};
    taken += header.textSize + header.keySize;
    return message;
}

bool PartyPipe::Fill(size_t bytes) {
    while (incoming.size() - taken < bytes) {
        // Drops what was read and resets `taken`, so offsets from before a Fill no longer hold.
        incoming.erase(0, std::exchange(taken, 0));
        std::array<char, 16 << 10> chunk;
        pollfd awaited{socket, POLLIN};
        const ssize_t got = poll(&awaited, 1, PATIENCE_MS) > 0 ? recv(socket, chunk.data(), chunk.size(), 0) : 0;
        if (got <= 0) return false;
        incoming.append(chunk.data(), got);
    }
    return true;
}

} // namespace kelmar
