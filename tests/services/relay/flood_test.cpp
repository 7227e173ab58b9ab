#include <arpa/inet.h>
#include <unistd.h>

#include "platform/core/random.h"
#include "services/relay/enet_link.h"
#include "services/relay/relay_fixture.h"
#include "support/trial_length.h"

namespace kelmar::services {
namespace {

/// A socket on a loopback address of its own, which can send in that address's name but never answers.
class Forger {
public:
    explicit Forger(uint32_t loopbackHost) {
        sockaddr_in own{AF_INET, 0, {htonl(loopbackHost)}};
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own), 0);
    }
    ~Forger() { close(socket); }
    Forger(const Forger&) = delete;
    Forger& operator=(const Forger&) = delete;

    void SendTo(uint16_t port, std::string_view datagram) const {
        const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

private:
    int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
};

void Put(std::string& bytes, uint64_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

/// A request for a connection as the transport's own clients send it, in network order: the header for no peer yet
/// with its sending time, then one acknowledged command that asks for one channel.
std::string ConnectionRequest(uint32_t connectId, uint32_t data = 0) {
    std::string bytes;
    Put(bytes, 0x8fff, 2); // no peer, with the time of sending
    Put(bytes, 0x1234, 2); // that time
    Put(bytes, 0x82, 1);   // connect, to be acknowledged
    Put(bytes, 0xff, 1);   // on no channel
    Put(bytes, 1, 2);      // the first reliable command
    Put(bytes, 0, 2);      // the sender's number for the peer
    Put(bytes, 0xffff, 2); // both sessions
    Put(bytes, 1392, 4);   // largest datagram
    Put(bytes, 32768, 4);  // window
    Put(bytes, 1, 4);      // channels
    Put(bytes, 0, 4);      // no bandwidth limit coming in
    Put(bytes, 0, 4);      // nor going out
    Put(bytes, 5000, 4);   // throttle interval
    Put(bytes, 2, 4);      // throttle acceleration
    Put(bytes, 2, 4);      // throttle deceleration
    Put(bytes, connectId, 4);
    Put(bytes, data, 4);
    return bytes;
}

/// Seconds from the call until a new client has been let in and stands in a room of its own, or nothing when that
/// takes longer than `patience`.
std::optional<double> SecondsToARoom(uint16_t port, TestTokens& tokens, const std::string& name, double patience) {
    const SystemClock clock;
    const double start = clock.Now();
    while (clock.Now() - start < patience) {
        EnetLink link("127.0.0.1", port);
        link.Open();
        link.Send({Encode(request::Hello{"eu", "1", name, tokens.Issue(name)}).value(),
                   Encode(request::CreateRoom{name, name, {}}).value()});
        for (bool ended = false; !ended && clock.Now() - start < patience; usleep(1000)) {
            const std::optional<LinkEvent> event = link.Receive();
            if (!event) continue;
            ended = std::holds_alternative<DisconnectCause>(*event);
            if (ended) continue;
            const std::vector<RelayNotice> notices = DecodeNotices(std::get<Packet>(*event).bytes).value();
            for (const RelayNotice& each : notices)
                if (std::holds_alternative<notice::Joined>(each)) return clock.Now() - start;
        }
    }
    return std::nullopt;
}

// A stranger who forges the sources of datagrams must not cost the server its places, nor a player the way in.
TEST(ServedRelay, LetsAPlayerInWithinTwoSecondsOfAFloodOfForgedRequests) {
    constexpr uint32_t FIRST_FORGED_HOST = 0x7f000002;
    constexpr int MAX_SECONDS = 2;
    const int addresses = TrialLength("KELMAR_FLOOD_ADDRESSES", 36);
    const int requestsEach = TrialLength("KELMAR_FLOOD_REQUESTS", 36);
    const int noise = TrialLength("KELMAR_FLOOD_NOISE", 20000);

    const SystemClock clock;
    TestTokens tokens;
    const EnetRelayServer server(clock, tokens, "127.0.0.1", 0);
    const uint16_t port = server.Port();

    RandomGenerator random(1);
    std::list<Forger> forgers;
    for (int address = 0; address < addresses; ++address) {
        const Forger& forger = forgers.emplace_back(FIRST_FORGED_HOST + static_cast<uint32_t>(address));
        for (int request = 0; request < requestsEach; ++request)
            forger.SendTo(port, ConnectionRequest(static_cast<uint32_t>(random.Range(1, INT_MAX))));
    }
    // From the players' own address: requests with made-up cookies, any bytes, and any bytes behind a request's head.
    std::list<Forger> near;
    for (int i = 0; i < 8; ++i) near.emplace_back(INADDR_LOOPBACK);
    for (int i = 0; i < noise; ++i) {
        std::string datagram = ConnectionRequest(static_cast<uint32_t>(random.Range(1, INT_MAX)),
                                                 static_cast<uint32_t>(random.Range(0, INT_MAX)));
        if (i % 3 == 1) datagram.resize(static_cast<size_t>(random.Range(4, 8)));
        if (i % 3 != 0)
            for (size_t at = 4; at < datagram.size(); ++at) datagram[at] = static_cast<char>(random.Range(0, 256));
        std::next(near.begin(), i % std::ssize(near))->SendTo(port, datagram);
        if (i % 1000 == 999) usleep(1000);
    }

    const std::optional<double> waited = SecondsToARoom(port, tokens, "A", MAX_SECONDS);
    ASSERT_TRUE(waited.has_value()) << "no way in within " << MAX_SECONDS << " s";
    RecordProperty("seconds_to_a_room", std::to_string(*waited));
    std::cout << "in a room after " << *waited << " s\n";
}

} // namespace
} // namespace kelmar::services
