#pragma once

#include <list>
#include <mutex>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include "platform/backend/relay_tokens.h"
#include "platform/core/world.h"
#include "platform/relay/relay_client.h"
#include "services/relay/enet_relay_server.h"
#include "services/relay/links.h"

namespace kelmar::services {

class RelayServer;

using Lines = std::vector<std::string>;

inline constexpr int LOBBY_SCENE = 1;
inline constexpr int ZONE_SCENE = 2;
inline constexpr int ZONE_BUILD_STEPS = 30;

/// Gives the player NAME the ids "NAME" and "backend-NAME".
class TestTokens final : public RelayTokens {
public:
    std::string Issue(const std::string& name);
    std::optional<PlayerIds> Redeem(std::string_view token) override;

private:
    std::mutex mutex;
    int issued = 0;
    std::map<std::string, std::string, std::less<>> names;
};

enum class Stance { Up, Crouched };

/// Writes all that reaches it into its player's diary. It is on the scenes' views and on every template.
class Probe final : public Component, public IRelayInstantiated, public IRelayObservable {
public:
    explicit Probe(Lines& target) : diary(target) {}

    void OnCreate() override;
    void OnFirstFrame() override { started = true; }
    bool AcceptsInstantiation(const InstantiateInfo& info) const override;
    void OnRelayInstantiate(const InstantiateInfo& info) override;
    void OnRelaySerializeView(RelayStream& stream, const MessageInfo& info) override;

    Ref<NetworkView> view;
    /// Written by the owner while it is set.
    std::optional<Vec3> streamed;

private:
    void Say(const std::string& text, const MessageInfo& info);
    void Hurt(float damage, int actor, Stance stance, Vec3 direction);

    Lines& diary;
    bool started = false;
};

/// Passes on what the relay sends, and whatever a test slips in after it, as a relay that lies would send it.
class TappedTransport final : public RelayTransport {
public:
    explicit TappedTransport(std::unique_ptr<RelayTransport> relay) : inner(std::move(relay)) {}

    void Open() override { inner->Open(); }
    void Close() override { inner->Close(); }
    bool Send(const RelayRequest& request) override { return inner->Send(request); }
    void Flush() override { inner->Flush(); }
    std::optional<RelayNotice> Receive() override;
    RelayTraffic Traffic() const override { return inner->Traffic(); }

    std::vector<RelayNotice> forged;

private:
    std::unique_ptr<RelayTransport> inner;
};

/// One player's world, in the lobby scene.
struct Peer : Referable {
    Peer(const Clock& clock, std::unique_ptr<RelayTransport> transport, RelayTokenSource tokens, std::string version);

    /// The diary since the last call.
    Lines News() { return std::exchange(diary, {}); }
    /// The lobby's, which is kept across scenes.
    NetworkView& View() const { return *world.FindByName("Driver")->Get<NetworkView>(); }
    /// Those on copies of a template.
    std::vector<Ref<Probe>> Things() const;

    Lines diary;
    TappedTransport* tap = nullptr;
    World world;
    RelayClient& relay;
    int answers = 0;
    std::vector<FriendPresence> friends;
    /// Its process stands still: it runs no frames.
    bool stopped = false;
};

/// A client that sends whatever it likes.
struct Intruder {
    void SendBytes(std::string bytes) const { link->Send({{std::move(bytes)}}); }
    void Send(const RelayRequest& request) const { SendBytes(Encode(request).value().bytes); }
    void Listen();

    std::unique_ptr<ClientLink> link;
    int actor = NO_ACTOR;
    int answers = 0;
    int streams = 0;
    std::optional<DisconnectCause> cause;
};

/// Carries one client's datagrams to a loopback port and back, but only while it is pumped.
class Cable {
public:
    explicit Cable(uint16_t serverPort);
    ~Cable();
    Cable(const Cable&) = delete;
    Cable& operator=(const Cable&) = delete;

    uint16_t Port() const;
    void Inject(std::string_view datagram) const;
    void Pump();

private:
    void Send(std::string_view datagram, const sockaddr_in& to) const;

    int socket;
    sockaddr_in own;
    sockaddr_in server;
    sockaddr_in client{};
};

enum class Carrier { InProcess, Loopback };

/// Every case runs against both transports.
class Relay : public testing::TestWithParam<Carrier> {
protected:
    static constexpr double FRAME = 1.0 / 60;

    /// Before the first client.
    RelayLimits limits{.helloSeconds = 1000};

    Peer& AddPeer(const std::string& name, const std::string& version = "1", std::unique_ptr<ClientLink> link = {});
    /// These leave the new peer's diary empty, and `Enter` everyone's.
    Peer& Connect(const std::string& name, const std::string& region = "eu", const std::string& version = "1");
    /// Into the room "R", which the first one creates.
    Peer& Enter(const std::string& name);
    Intruder& OpenLine();
    Intruder& Intrude(const std::string& name = "X");

    void Step();
    /// Fails the test when it takes too long.
    void RunUntil(const std::function<bool()>& done);
    /// Until all that has been sent is delivered, by way of two round trips for each client.
    void Settle();
    void ClearDiaries();
    uint16_t Port();

    VirtualClock clock;
    TestTokens tokens;
    std::shared_ptr<RelayServer> embedded;
    std::unique_ptr<EnetRelayServer> served;
    std::list<Peer> peers;
    std::list<Intruder> intruders;
    Action eachStep;

private:
    std::unique_ptr<ClientLink> MakeLink();
    void RoundTrip();
};

} // namespace kelmar::services
