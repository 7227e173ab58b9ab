#include "services/relay/relay_fixture.h"

#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

#include "platform/relay/placement_sync.h"
#include "services/relay/embedded_link.h"
#include "services/relay/enet_link.h"

namespace kelmar::services {
namespace {

void AddContent(World& world, Lines& diary) {
    const auto addProbe = [&diary](Object& object) -> NetworkView& {
        object.Add<Probe>(diary);
        return object.Add<NetworkView>();
    };
    Resources& resources = world.GetResources();
    resources.AddTemplate("Avatar", [=](Object& root) { addProbe(root); });
    resources.AddTemplate("Infected", [=](Object& root) { addProbe(root).roomObjectOnly = true; });
    resources.AddTemplate("Mine", [=](Object& root) { addProbe(root).anyoneMayRemove = true; });
    resources.AddTemplate("Grenade", [=](Object& root) { addProbe(root).GetObject().Add<PlacementSync>(); });
    resources.AddTemplate("Local", [&diary](Object& root) { root.Add<Probe>(diary); });

    const auto buildLobby = [=](SceneBuild& scene) { addProbe(scene.Add("Driver")).GetObject().KeepAcrossScenes(); };
    const auto buildZone = [=](SceneBuild& scene) {
        for (int i = 0; i < ZONE_BUILD_STEPS; ++i) scene.Then([](SceneBuild&) {});
        addProbe(scene.Add("Door"));
    };
    world.Scenes().Define(LOBBY_SCENE, {"Lobby", 1, buildLobby});
    world.Scenes().Define(ZONE_SCENE, {"Zone", 1, buildZone});
}

sockaddr_in Loopback(uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

} // namespace

Cable::Cable(uint16_t serverPort)
    : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)), own(Loopback(0)), server(Loopback(serverPort)) {
    socklen_t size = sizeof own;
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&own), size), 0);
    getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size);
}

Cable::~Cable() {
    close(socket);
}

uint16_t Cable::Port() const {
    return ntohs(own.sin_port);
}

void Cable::Inject(std::string_view datagram) const {
    Send(datagram, server);
}

void Cable::Pump() {
    std::array<char, 2048> bytes{};
    sockaddr_in from{};
    socklen_t size = sizeof from;
    ssize_t got = 0;
    while ((got = recvfrom(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &size)) > 0) {
        const bool fromServer = from.sin_port == server.sin_port;
        if (!fromServer) client = from;
        Send({bytes.data(), static_cast<size_t>(got)}, fromServer ? client : server);
    }
}

void Cable::Send(std::string_view datagram, const sockaddr_in& to) const {
    sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

std::string TestTokens::Issue(const std::string& name) {
    const std::lock_guard lock(mutex);
    return names.emplace(fmt::format("token{}", ++issued), name).first->first;
}

std::optional<PlayerIds> TestTokens::Redeem(std::string_view token) {
    const std::lock_guard lock(mutex);
    const auto found = names.find(token);
    if (found == names.end()) return std::nullopt;
    const std::string name = names.extract(found).mapped();
    return PlayerIds{"backend-" + name, name};
}

void Probe::OnCreate() {
    view = GetObject().Get<NetworkView>();
    view->Handle("Say", From::Anyone, this, &Probe::Say);
    view->Handle("Order", From::Master, this, &Probe::Say);
    view->Handle("Act", From::Owner, this, &Probe::Say);
    view->Handle("Hurt", From::Anyone, this, &Probe::Hurt)
        .Check(0, Is::NotNegative)
        .Check(1, Is::SenderOrNoActor)
        .Check([](float, int, Stance, Vec3 direction) { return direction != UP; });
}

bool Probe::AcceptsInstantiation(const InstantiateInfo& info) const {
    return ValueAt<std::string>(info.data, 0) != "unknown record";
}

void Probe::OnRelayInstantiate(const InstantiateInfo& info) {
    if (const auto label = ValueAt<std::string>(info.data, 0))
        diary.push_back(fmt::format("made {} owned by {}", *label, view->OwnerActor()));
}

void Probe::OnRelaySerializeView(RelayStream& stream, const MessageInfo&) {
    Vec3 value = streamed.value_or(Vec3(0));
    if ((streamed || !stream.IsWriting()) && stream.Serialize(value)) streamed = value;
}

void Probe::Say(const std::string& text, const MessageInfo& info) {
    diary.push_back(fmt::format("{}{}: {}{}", info.sender, info.senderWasMaster ? "*" : "", text,
                                started ? "" : " (before the first frame)"));
}

void Probe::Hurt(float damage, int actor, Stance stance, Vec3) {
    diary.push_back(fmt::format("hurt {} by {} {}", damage, actor, EnumName(stance)));
}

std::optional<RelayNotice> TappedTransport::Receive() {
    if (std::optional<RelayNotice> passed = inner->Receive()) return passed;
    if (forged.empty()) return std::nullopt;
    RelayNotice next = std::move(forged.front());
    forged.erase(forged.begin());
    return next;
}

namespace {

std::unique_ptr<RelayTransport> Tapped(std::unique_ptr<RelayTransport> transport, TappedTransport*& tap) {
    auto tapped = std::make_unique<TappedTransport>(std::move(transport));
    tap = tapped.get();
    return tapped;
}

} // namespace

Peer::Peer(const Clock& clock, std::unique_ptr<RelayTransport> transport, RelayTokenSource tokens, std::string version)
    : world(clock, 1),
      relay(
          world.Provide<RelayClient>(world, Tapped(std::move(transport), tap), std::move(tokens), std::move(version))) {
    const auto note = [this](auto& event, const std::string& name) {
        event.Subscribe(this, [this, name]<class... Args>(const Args&... args) {
            std::string line = name;
            [[maybe_unused]] const auto append = [&line]<class T>(const T& value) {
                if constexpr (std::is_enum_v<T>) line += fmt::format(" {}", EnumName(value));
                if constexpr (std::is_same_v<T, int>) line += fmt::format(" {}", value);
                if constexpr (std::is_same_v<T, RoomPlayer>) line += " " + value.nickname;
            };
            (append(args), ...);
            diary.push_back(line);
        });
    };
    note(relay.connected, "connected");
    note(relay.disconnected, "disconnected");
    note(relay.createdRoom, "created");
    note(relay.joinedRoom, "joined");
    note(relay.leftRoom, "left");
    note(relay.createRoomFailed, "not created");
    note(relay.joinRoomFailed, "not joined");
    note(relay.joinRandomFailed, "not matched");
    note(relay.playerEntered, "entered");
    note(relay.playerLeft, "gone");
    note(relay.masterChanged, "master");
    note(relay.roomPropertiesChanged, "room properties");
    note(relay.playerPropertiesChanged, "properties of");
    note(relay.roomSceneLoading, "loading");
    relay.friendsFound.Subscribe(this, [this](const std::vector<FriendPresence>& found) {
        if (found.empty())
            ++answers;
        else
            friends = found;
    });

    AddContent(world, diary);
    world.Scenes().Load(LOBBY_SCENE);
    while (world.Scenes().CurrentLoad()) world.RunFrame();
    note(world.Scenes().loaded, "loaded");
}

std::vector<Ref<Probe>> Peer::Things() const {
    std::vector<Ref<Probe>> things = world.FindAll<Probe>();
    std::erase_if(things, [](const Ref<Probe>& probe) { return probe->view->Id().creator == ViewId::SCENE; });
    return things;
}

void Intruder::Listen() {
    while (const std::optional<LinkEvent> event = link->Receive()) {
        if (const auto* const ended = std::get_if<DisconnectCause>(&*event)) {
            cause = *ended;
            continue;
        }
        const std::vector<RelayNotice> notices = DecodeNotices(std::get<Packet>(*event).bytes).value();
        for (const RelayNotice& each : notices) {
            answers += std::holds_alternative<notice::FriendsFound>(each);
            streams += std::holds_alternative<notice::Streamed>(each);
            if (const auto* const joined = std::get_if<notice::Joined>(&each)) actor = joined->actor;
        }
    }
}

uint16_t Relay::Port() {
    if (!served) served = std::make_unique<EnetRelayServer>(clock, tokens, "127.0.0.1", 0, limits);
    return served->Port();
}

std::unique_ptr<ClientLink> Relay::MakeLink() {
    if (GetParam() == Carrier::Loopback) return std::make_unique<EnetLink>("127.0.0.1", Port());
    if (!embedded) embedded = std::make_shared<RelayServer>(clock, tokens, limits);
    return std::make_unique<EmbeddedLink>(embedded);
}

Peer& Relay::AddPeer(const std::string& name, const std::string& version, std::unique_ptr<ClientLink> link) {
    const auto fetchToken = [this, name](const auto& answer) { answer(tokens.Issue(name)); };
    Peer& peer =
        peers.emplace_back(clock, MakeRelayTransport(link ? std::move(link) : MakeLink()), fetchToken, version);
    peer.relay.connected.Subscribe(&peer, [&peer, name] {
        peer.relay.nickname = name;
        peer.relay.synchronizeScenes = true;
    });
    return peer;
}

Peer& Relay::Connect(const std::string& name, const std::string& region, const std::string& version) {
    Peer& peer = AddPeer(name, version);
    peer.relay.Connect(region, name);
    RunUntil([&] { return !peer.diary.empty(); });
    EXPECT_EQ(peer.News(), Lines{"connected"});
    return peer;
}

Peer& Relay::Enter(const std::string& name) {
    Peer& peer = Connect(name);
    if (peers.size() == 1)
        peer.relay.CreateRoom("R", {});
    else
        peer.relay.JoinRoom("R");
    Settle();
    EXPECT_TRUE(peer.relay.InRoom());
    ClearDiaries();
    return peer;
}

Intruder& Relay::OpenLine() {
    intruders.push_back({MakeLink()});
    intruders.back().link->Open();
    return intruders.back();
}

Intruder& Relay::Intrude(const std::string& name) {
    Intruder& intruder = OpenLine();
    intruder.Send(request::Hello{"eu", "1", name, tokens.Issue(name)});
    intruder.Send(request::JoinRoom{name, "R"});
    RunUntil([&] { return intruder.actor != NO_ACTOR; });
    Settle();
    ClearDiaries();
    return intruder;
}

void Relay::Step() {
    clock.Advance(FRAME);
    for (Peer& peer : peers)
        if (!peer.stopped) peer.world.RunFrame();
    for (Intruder& intruder : intruders) intruder.Listen();
    if (eachStep) eachStep();
}

void Relay::RunUntil(const std::function<bool()>& done) {
    // Real sockets take real time. The longer the wait, the nearer the frames come to their real length.
    constexpr int MAX_FRAMES = 1200;
    constexpr std::chrono::microseconds SLOWING{50};
    for (int frame = 0; !done(); ++frame) {
        if (frame == MAX_FRAMES) throw std::runtime_error("waited in vain");
        if (GetParam() == Carrier::Loopback) std::this_thread::sleep_for(frame * SLOWING);
        Step();
    }
}

void Relay::Settle() {
    RoundTrip();
    RoundTrip();
}

void Relay::RoundTrip() {
    for (Peer& peer : peers) peer.answers = peer.relay.FindFriends({}) ? 0 : 1;
    for (Intruder& intruder : intruders) {
        intruder.answers = intruder.actor == NO_ACTOR ? 1 : 0;
        if (intruder.answers == 0) intruder.Send(request::FindFriends{});
    }
    Step();
    RunUntil([this] {
        return std::ranges::all_of(peers, [](const Peer& each) { return each.answers || !each.relay.IsConnected(); }) &&
               std::ranges::all_of(intruders, [](const Intruder& each) { return each.answers || each.cause; });
    });
}

void Relay::ClearDiaries() {
    for (Peer& peer : peers) peer.diary.clear();
}

INSTANTIATE_TEST_SUITE_P(, Relay, testing::Values(Carrier::InProcess, Carrier::Loopback),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

} // namespace kelmar::services
