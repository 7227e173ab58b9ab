// What a client can send the relay server: packets on several connections, at any time, in any state.
//
// An input is a list of steps. Each is a byte that says which of the connections acts and how, then for a packet its
// length (one byte) and its bytes. Before the steps, three connections have said who they are, and two of them are in
// one room; the fourth has said nothing.

#include "services/relay/relay_server.h"

#include <array>
#include <fstream>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "platform/core/clock.h"

namespace kelmar::services {
namespace {

constexpr int CONNECTIONS = 4;
constexpr int GREETED = 3;
constexpr char REGION[] = "eu";
constexpr char VERSION[] = "1";

/// Admits any token "tN" as the player "N", as often as it is shown.
class AnyToken final : public RelayTokens {
public:
    std::optional<PlayerIds> Redeem(std::string_view token) override {
        if (token.size() < 2 || token[0] != 't') return std::nullopt;
        const std::string name(token.substr(1));
        return PlayerIds{"b" + name, name};
    }
};

/// What the relay sends must always be readable by a client.
class CheckedLink final : public ServerLink {
public:
    bool Send(Packet packet) override {
        fuzz::Require(!closed, "a packet sent on a closed link");
        fuzz::Require(DecodeNotices(packet.bytes).has_value(), "the relay sent a packet that no client can read");
        return true;
    }
    void Close(DisconnectCause) override { closed = true; }

private:
    bool closed = false;
};

std::string Encoded(const RelayRequest& request) {
    return Encode(request).value().bytes;
}

std::string Hello(int player) {
    const std::string name = std::to_string(player);
    return Encoded(request::Hello{REGION, VERSION, name, "t" + name});
}

/// Bits of a step's first byte.
enum Step : uint8_t {
    WHO = 0x03,
    SEND = 0x04,
    WAIT = 0x08,
    UPDATE = 0x10,
    CLOSE = 0x20,
    REOPEN = 0x40,
};

void Run(std::string_view input) {
    VirtualClock clock;
    AnyToken tokens;
    RelayLimits limits;
    limits.objectsPerPlayer = 8;
    limits.bufferedBytesPerPlayer = 4000;
    limits.bufferedBytesPerRoom = 6000;
    limits.propertyBytes = 256;
    RelayServer relay(clock, tokens, limits);

    std::array<RelayServer::ConnectionId, CONNECTIONS> ids{};
    for (int i = 0; i < CONNECTIONS; ++i) ids[i] = relay.Accept(std::make_unique<CheckedLink>(), 1 + i % 2);
    for (int i = 0; i < GREETED; ++i) relay.Receive(ids[i], Hello(i));
    relay.Receive(ids[0], Encoded(request::CreateRoom{"zero", "R", {.maxPlayers = 4}}));
    relay.Receive(ids[1], Encoded(request::JoinRoom{"one", "R"}));
    relay.Update();

    while (!input.empty()) {
        const auto step = static_cast<uint8_t>(input[0]);
        input.remove_prefix(1);
        const int who = step & WHO;
        if (step & SEND) {
            const size_t length =
                input.empty() ? 0 : std::min<size_t>(static_cast<uint8_t>(input[0]), input.size() - 1);
            if (!input.empty()) input.remove_prefix(1);
            relay.Receive(ids[who], input.substr(0, length));
            input.remove_prefix(length);
        }
        if (step & WAIT) clock.Advance(who == 0 ? 0.1 : 4.0 * who);
        if (step & CLOSE) relay.Closed(ids[who]);
        if (step & REOPEN) ids[who] = relay.Accept(std::make_unique<CheckedLink>(), 1 + who % 2);
        if (step & UPDATE) relay.Update();
    }
    relay.Update();
}

/// The seeds of the corpus: a few steps of each kind of request.
void WriteSeeds(const std::string& folder) {
    const auto send = [](int who, const RelayRequest& request) {
        const std::string bytes = Encoded(request);
        return std::string(1, static_cast<char>(SEND | UPDATE | who)) + static_cast<char>(bytes.size()) + bytes;
    };
    const NetworkObject object{.view = {1, 1}, .path = "Players/Avatar", .data = {1, 2.5f, std::string("x")}};
    const std::vector<std::pair<std::string, std::string>> seeds{
        {"join", send(2, request::JoinRoom{"two", "R"}) + send(2, request::LeaveRoom{})},
        {"random", send(2, request::JoinRandomRoom{"two", {{"m", 1}}})},
        {"friends", send(3, request::FindFriends{{"0", "1"}}) + send(2, request::FindFriends{{"0", "1", "9"}})},
        {"properties", send(0, request::SetRoomProperties{{{"m", 1}}, {}}) +
                           send(1, request::SetPlayerProperties{{{"r", std::string("ok")}}, {{"r", 0}}})},
        {"master", send(0, request::SetMaster{2}) + send(0, request::SetRoomOpen{false}) +
                       send(0, request::SetExpectedUsers{{"2"}, std::nullopt, true})},
        {"objects",
         send(1, request::Instantiate{object}) + send(0, request::Destroy{{1, 1}}) + send(1, request::Destroy{{1, 1}})},
        {"calls", send(0, request::Call{To::AllBufferedViaServer, {{0, 3}, 77, {1, std::string("a")}}}) +
                      send(1, request::Stream{{{2, 1}, 0, {1.0f}, false}}) + send(0, request::LoadScene{2}) +
                      std::string(1, static_cast<char>(WAIT | CLOSE | UPDATE))},
        {"hello", send(3, request::Hello{REGION, VERSION, "3", "t3"}) + send(3, request::JoinRoom{"three", "R"}) +
                      std::string(1, static_cast<char>(WAIT | REOPEN | 3))},
    };
    for (const auto& [name, bytes] : seeds) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

} // namespace
} // namespace kelmar::services

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelmar::fuzz::WatchTheLog();
    if (const char* folder = std::getenv("KELMAR_WRITE_SEEDS")) {
        kelmar::services::WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelmar::services::Run(kelmar::fuzz::AsText(data, size));
    return 0;
}
