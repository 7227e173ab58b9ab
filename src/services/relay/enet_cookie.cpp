/*
 * Puts a raw question and answer in front of ENet's own handshake. The client asks with
 * `AskForCookie` and polls `TakeCookie`, then puts the cookie in the data field of its connect
 * request. On the server `Screen` sees each datagram first: it answers questions itself, passes
 * traffic for existing peers on, and lets a connect request through only if the cookie can be
 * computed again from the sender's address. Both sides use the ENet host's own socket, because the
 * cookie covers the port as well as the address.
 */
#include "services/relay/enet_cookie.h"

#include <array>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <random>

namespace kelmar::services {
namespace {

/// The start of both: a header that the transport never sends, since it compresses nothing.
constexpr std::array<uint8_t, 4> QUESTION = {0xff, 0xff, 'c', '?'};
constexpr std::array<uint8_t, 4> ANSWER = {0xff, 0xff, 'c', '!'};
/// Padded beyond the answer, so that nobody can use the server to send more to a forged address than was sent to it.
constexpr size_t QUESTION_BYTES = 16;
// 4 + 4 = 8 bytes, half of the question's 16.
constexpr size_t ANSWER_BYTES = ANSWER.size() + sizeof(uint32_t);
// The length of one epoch. A cookie made at second 8 belongs to epoch 1 and is accepted until
// epoch 2 ends at second 24, which is 16 s; one made just before second 16 has the same end, and
// so about 8 s.
constexpr int64_t COOKIE_SECONDS = 8;

// What the callback returns to the host: 1 says that the datagram is dealt with and must not be
// parsed, 0 lets the host go on with it.
constexpr int INTERCEPTED = 1;
constexpr int PASSED_ON = 0;

/// A keyed hash of a few bytes (SipHash-2-4): without the key, nobody can tell the cookie of an address.
class Keyed {
public:
    Keyed() {
        std::random_device entropy;
        // One call to the device gives 32 bits, so each 64-bit half takes two.
        for (uint64_t& half : key) half = uint64_t{entropy()} << 32 | entropy();
    }

    uint64_t Hash(const std::array<uint8_t, 16>& message) const {
        std::array<uint64_t, 4> v = {key[0] ^ 0x736f6d6570736575, key[1] ^ 0x646f72616e646f6d,
                                     key[0] ^ 0x6c7967656e657261, key[1] ^ 0x7465646279746573};
        // The word goes into one lane before the two rounds and into another after them; both are
        // part of the algorithm.
        const auto absorb = [&v](uint64_t word) {
            v[3] ^= word;
            Rounds(v, 2);
            v[0] ^= word;
        };
        // Sixteen bytes make exactly two words, at 0 and 8. A message whose size is no multiple of
        // 8 would need its tail put into the closing word below.
        for (size_t at = 0; at < message.size(); at += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, message.data() + at, sizeof word);
            absorb(word);
        }
        // The closing word carries the length in its top byte; its other bytes are zero because no
        // tail is left over.
        absorb(uint64_t{message.size()} << 56);
        v[2] ^= 0xff;
        Rounds(v, 4);
        return v[0] ^ v[1] ^ v[2] ^ v[3];
    }

private:
    static void Rounds(std::array<uint64_t, 4>& v, int count) {
        for (int round = 0; round < count; ++round) {
            v[0] += v[1];
            v[1] = std::rotl(v[1], 13) ^ v[0];
            v[0] = std::rotl(v[0], 32);
            v[2] += v[3];
            v[3] = std::rotl(v[3], 16) ^ v[2];
            v[0] += v[3];
            v[3] = std::rotl(v[3], 21) ^ v[0];
            v[2] += v[1];
            v[1] = std::rotl(v[1], 17) ^ v[2];
            v[2] = std::rotl(v[2], 32);
        }
    }

    std::array<uint64_t, 2> key{};
};

// Counts from the steady clock, so a change of the system's time neither ends a cookie early nor
// revives an old one.
int64_t Epoch() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() / COOKIE_SECONDS;
}

// The message holds the host in bytes 0 to 3, the port in 4 and 5, and the epoch in 8 to 15; the
// rest stays zero, so equal input gives an equal hash. The result is cut to 32 bits because a
// connect request has room for no more.
uint32_t CookieOf(const ENetAddress& address, int64_t epoch) {
    // One key for the whole process, made on first use. Cookies from before a restart no longer
    // match.
    static const Keyed KEYED;
    std::array<uint8_t, 16> message{};
    std::memcpy(message.data(), &address.host, sizeof address.host);
    std::memcpy(message.data() + 4, &address.port, sizeof address.port);
    std::memcpy(message.data() + 8, &epoch, sizeof epoch);
    return static_cast<uint32_t>(KEYED.Hash(message));
}

bool IsGood(const ENetAddress& address, uint32_t cookie) {
    const int64_t epoch = Epoch();
    // The previous epoch counts too, or a cookie given at the very end of an epoch would fail a
    // moment later.
    return cookie == CookieOf(address, epoch) || cookie == CookieOf(address, epoch - 1);
}

bool Starts(const uint8_t* data, size_t length, const std::array<uint8_t, 4>& start) {
    return length >= start.size() && std::memcmp(data, start.data(), start.size()) == 0;
}

// The result of sending is not looked at: a lost datagram is made good by the client's next
// question.
void SendDatagram(ENetSocket socket, const ENetAddress& to, void* data, size_t length) {
    const ENetBuffer buffer{.data = data, .dataLength = length};
    enet_socket_send(socket, &to, &buffer, 1);
}

/// Called by the host on each datagram, before it looks inside.
int ENET_CALLBACK Screen(ENetHost* host, ENetEvent* /*event*/) {
    const uint8_t* const data = host->receivedData;
    const size_t length = host->receivedDataLength;
    // A question of another length falls through. Its 0xffff then reads as a header without a peer
    // and with the compressed flag, so it is discarded below without an answer.
    if (length == QUESTION_BYTES && Starts(data, length, QUESTION)) {
        std::array<uint8_t, ANSWER_BYTES> answer{};
        std::memcpy(answer.data(), ANSWER.data(), ANSWER.size());
        const uint32_t cookie = ENET_HOST_TO_NET_32(CookieOf(host->receivedAddress, Epoch()));
        std::memcpy(answer.data() + ANSWER.size(), &cookie, sizeof cookie);
        SendDatagram(host->socket, host->receivedAddress, answer.data(), answer.size());
        return INTERCEPTED;
    }

    uint16_t header = 0;
    if (length < sizeof header) return PASSED_ON;
    std::memcpy(&header, data, sizeof header);
    header = ENET_NET_TO_HOST_16(header);
    // What remains are the low twelve bits, the number of the peer. The highest number, 0xfff,
    // stands for a sender that has none yet.
    const uint16_t peer = header & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    // For a peer that the host has: it checks the sender's address itself.
    if (peer != ENET_PROTOCOL_MAXIMUM_PEER_ID) return PASSED_ON;

    // Without a peer, only a request to connect means anything.
    const size_t headerBytes =
        (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
    ENetProtocolConnect request{};
    // The whole command must be there before it is copied out. With a sent time the header takes 4
    // bytes, without one 2.
    if ((header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0 || length < headerBytes + sizeof request)
        return INTERCEPTED;
    std::memcpy(&request, data + headerBytes, sizeof request);
    const bool isRequest = (request.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
    return isRequest && IsGood(host->receivedAddress, ENET_NET_TO_HOST_32(request.data)) ? PASSED_ON : INTERCEPTED;
}

} // namespace

void ScreenConnections(ENetHost& host) {
    host.intercept = Screen;
}

void AskForCookie(ENetSocket socket, const ENetAddress& server) {
    std::array<uint8_t, QUESTION_BYTES> question{};
    std::memcpy(question.data(), QUESTION.data(), QUESTION.size());
    SendDatagram(socket, server, question.data(), question.size());
}

std::optional<uint32_t> TakeCookie(ENetSocket socket, const ENetAddress& server) {
    // One byte more than an answer, so that a datagram of nine bytes shows its true length and is
    // not taken for one of eight.
    std::array<uint8_t, ANSWER_BYTES + 1> received{};
    ENetBuffer buffer{.data = received.data(), .dataLength = received.size()};
    ENetAddress from{};
    for (int length = 0; (length = enet_socket_receive(socket, &from, &buffer, 1)) > 0;) {
        const bool isAnswer = from.host == server.host && from.port == server.port &&
                              static_cast<size_t>(length) == ANSWER_BYTES &&
                              Starts(received.data(), ANSWER_BYTES, ANSWER);
        // Strays from other senders or of another form are used up here; the loop goes on until
        // the socket has nothing more or fails.
        if (!isAnswer) continue;
        uint32_t cookie = 0;
        std::memcpy(&cookie, received.data() + ANSWER.size(), sizeof cookie);
        return ENET_NET_TO_HOST_32(cookie);
    }
    return std::nullopt;
}

} // namespace kelmar::services
