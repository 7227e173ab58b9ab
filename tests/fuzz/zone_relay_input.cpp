// What the peers of a room, or a relay that lies, can send a client that plays in a running zone: remote calls to the
// avatars, the infected, the containers, the crates, the doors, the room driver and the match events, streams,
// instantiations and removals, property changes, players who come and go, and a master who changes.
//
// The game is set up as a player meets it: a guest signs in, looks for an expedition in Holy Valley and opens a room,
// which three peers of this program join, so that the zone loads with this client as its master; each peer then
// sends its survivor's avatar into the room. Each input is a list of steps, read by `Forger`. Most steps are notices
// that the relay could send: they are encoded and put before what the client's link receives, so they take the road
// of every relay packet (decoding, the relay client's inbox, the views and the game's handlers). Others are requests
// that a peer sends the relay, which stamps and forwards them as it does in play, and frames that pass. The calls are
// picked from those that the game declares, with arguments of their types, drawn from values that this zone uses
// (container numbers, actors, item ids and contents, state names) or straight from the bytes.
//
// The zone is set up again every so many inputs, and when the client has left it.

#include <array>
#include <deque>
#include <memory>

#include <fmt/format.h>
#include <fuzzer/FuzzedDataProvider.h>

#include "common/language/languages.h"
#include "common/language/multi_language_strings.h"
#include "common/settings/global_settings.h"
#include "fuzz/fuzz_support.h"
#include "online/lobby/multiplayer.h"
#include "online/lobby/relay_lobby.h"
#include "online/lobby/relay_room.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "services/relay/embedded_link.h"
#include "services/relay/links.h"
#include "shelter/stash/resources_helper.h"
#include "support/open_door.h"
#include "support/test_backend.h"
#include "support/test_player.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/player_sync.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/weapons/active_weapon.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/game/tags.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_health.h"
#include "zone/infected/enemy_state_manager.h"
#include "zone/loot/dynamic_loot.h"
#include "zone/loot/item_loot_sync.h"
#include "zone/loot/lootable.h"
#include "zone/radiation/radiation_controller.h"
#include "zone/world/door.h"

namespace kelmar {
namespace {

// The scene that the expedition must load. `IsPlaying` compares the active scene with it, so any
// other scene counts as having left the zone.
constexpr char ZONE[] = "Scene_Encounter_01";
constexpr int PEERS = 3;
/// Inputs after which the zone is set up again, since what they leave behind piles up.
constexpr int INPUTS_PER_ZONE = 1000;
/// Inputs that the zone is kept for once its player is dead. Until then it is healed after each input, so that one
/// input must do all that kills it.
constexpr int INPUTS_AFTER_DEATH = 600;
// Bytes left after this many steps are not read.
constexpr int MOST_STEPS = 48;
/// Of game time in one input, so that each stays quick.
constexpr double MOST_SECONDS = 8;
// For argument lists, streams and instantiation data that are made up freely by `Values`.
constexpr int MOST_VALUES = 8;
// In bytes, for the raw half of `Text`.
constexpr size_t MOST_TEXT = 48;

/// Puts packets of its own before those that come from the relay.
class Tap final : public services::ClientLink {
public:
    explicit Tap(std::unique_ptr<services::ClientLink> relay) : link(std::move(relay)) {}

    void Open() override { link->Open(); }
    // Forged packets belong to the connection they were made for. Without the clearing, those
    // still waiting would be the first thing received on the next one.
    void Close() override {
        link->Close();
        forged.clear();
    }
    void Send(std::vector<services::Packet> packets) override { link->Send(std::move(packets)); }
    // Hands out one event per call. The relay's own events wait in the inner link until the forged
    // ones are used up, so a forged notice is handled before a real one that arrived earlier.
    std::optional<services::LinkEvent> Receive() override {
        if (!forged.empty()) {
            services::LinkEvent next = std::move(forged.front());
            forged.pop_front();
            return next;
        }
        return link->Receive();
    }
    RelayTraffic Traffic() const override { return link->Traffic(); }

    // Filled by `FuzzedZone` and emptied by `Receive`. A packet put here does nothing until the
    // game runs a frame and reads its link.
    std::deque<services::Packet> forged;

private:
    std::unique_ptr<services::ClientLink> link;
};

/// Lets the fuzzer's peers in on their names; the game's player needs a token from the backend.
class Doorkeeper final : public RelayTokens {
public:
    static constexpr std::string_view PEER = "peer";

    explicit Doorkeeper(RelayTokens& backendTokens) : backend(backendTokens) {}

    // The prefix decides: "peer0" goes to the open door, and any token without it goes to the
    // backend, which has to know it.
    std::optional<PlayerIds> Redeem(std::string_view token) override {
        return token.starts_with(PEER) ? peers.Redeem(token) : backend.Redeem(token);
    }

private:
    RelayTokens& backend;
    OpenDoor peers;
};

/// A peer without a game: it learns its actor number and ignores everything else.
class PeerLink final : public services::ServerLink {
public:
    // Keeps a reference into the zone's `peers`, so that array has to stay where it is for as long
    // as the relay holds the link.
    explicit PeerLink(int& actorNumber) : actor(actorNumber) {}

    bool Send(services::Packet packet) override {
        // A packet that does not decode is passed over here: this program tests what the game's
        // client makes of packets, not what the relay sends.
        if (std::optional<std::vector<RelayNotice>> notices = services::DecodeNotices(packet.bytes))
            for (const RelayNotice& each : *notices)
                if (const auto* joined = std::get_if<notice::Joined>(&each)) actor = joined->actor;
        return true;
    }
    void Close(DisconnectCause) override {}

private:
    int& actor;
};

// The actor number is unknown until the relay's `Joined` notice comes through the link, which
// writes it here. Whatever names a peer by its actor must therefore wait for `JoinPeers`.
struct Peer {
    services::RelayServer::ConnectionId connection = 0;
    int actor = NO_ACTOR;
};

/// What this zone holds, for picking arguments that mean something here.
struct Words {
    // The `refNumber` of each container, which the container calls take as their argument.
    std::vector<int> containers;
    std::vector<std::string> items;
    // Contents strings as the zone itself made them, so they are known to be well formed.
    std::vector<std::string> contents;
    std::vector<std::string> weapons;
    // Paths of what can be instantiated in a room.
    std::vector<std::string> templates;
    // Paths below `Enemy::FOLDER`, without the folder itself.
    std::vector<std::string> enemies;
    // The first instantiation value of the player's own avatar, or empty if that is no text.
    std::string equipment;
    // Where the player stood when the zone was learned. It is not updated, so places drawn around
    // it stay near the start even if the player has moved.
    Vec3 here{0};
};

/// The game of one player in a running expedition, with three peers of the fuzzer's own.
class FuzzedZone final : public PlayedGame {
public:
    FuzzedZone();
    ~FuzzedZone() override;

    /// Still in the zone that was set up.
    bool IsPlaying() const;
    std::vector<int> Actors() const;
    // Queues a notice for the client as if the relay had sent it. The relay knows nothing of it,
    // so the two may disagree afterwards about who is in the room or which objects exist.
    void Forge(const RelayNotice& notice);
    void ForgeBytes(std::string bytes) { tap->forged.push_back({std::move(bytes)}); }
    // Gives the relay a request on a peer's connection. Its effects reach the client through the
    // relay, as in play.
    void SendAs(int peer, const RelayRequest& request);

    // Counted by `Play` and judged by `WhyAnew`. Both start at zero with each new zone.
    int inputs = 0;
    // Also counts inputs that end without an avatar of the player. It is not set back within a
    // zone.
    int inputsDead = 0;
    Words words;
    std::array<Peer, PEERS> peers;

private:
    void JoinPeers();
    void SendAvatars();
    void Learn();
    // Game, backend and relay share this clock, which moves by the given step and not with real
    // time. An input thus takes the same course however fast the machine is.
    void RunOneFrame(double seconds) override {
        clock.Advance(seconds);
        TheWorld().RunFrame();
    }

    // The order of these members matters: the backend takes the clock, the doorkeeper takes the
    // backend's tokens, and the relay takes the clock and the doorkeeper. They are destroyed the
    // other way round.
    VirtualClock clock;
    TestBackend backend{clock};
    Doorkeeper doorkeeper{backend.service.Tokens()};
    std::shared_ptr<services::RelayServer> relay = std::make_shared<services::RelayServer>(clock, doorkeeper);
    // Not owned: the link moves into the transport that the game gets, and this pointer is kept to
    // reach its queue.
    Tap* tap = nullptr;
    // Optional because it is made for a game that has started, which is halfway through the
    // constructor.
    std::optional<TestPlayer> player;
};

// The player goes before the game it acts on. The game has to quit here and not in the base's
// destructor, because by then the clock, the backend and the relay of this class are gone, and so
// is its `RunOneFrame`.
FuzzedZone::~FuzzedZone() {
    player.reset();
    Quit();
}

// Plays through the menus up to a running expedition. Each stage needs the one before, and those
// that can fail are checked with `Require`, so a broken setup stops the run with its own message
// and is not taken for the fault of an input.
FuzzedZone::FuzzedZone() : PlayedGame({}) {
    std::unique_ptr<DirectBackendTransport> line = backend.NewTransport();
    auto link = std::make_unique<Tap>(std::make_unique<services::EmbeddedLink>(relay));
    // Taken before the link is moved away below, since `link` is null after that.
    tap = link.get();
    ClientDrivers drivers = MakeDrivers(clock);
    drivers.buildSettings.titleId = TestBackend::TITLE_ID;
    drivers.backend = std::move(line);
    drivers.relay = services::MakeRelayTransport(std::move(link));
    Start(std::move(drivers));
    player.emplace(*this);

    player->EnterShelter("Fuzzer");
    player->Press(Key::Escape);
    fuzz::Require(player->ui.Press("ShelterButton"), "no shelter menu");
    RunFor(0.5);
    // The mode may already be the right one, and pressing the button then would switch away from
    // it.
    if (GlobalSettings::instance->GameMode->mode != GameMode::Mode::Expedition) player->ui.Press("PreviousModeButton");
    fuzz::Require(player->ui.Press("StartButton"), "no start button");
    // The dialog does not have to appear. When it does, it stands between the start button and the
    // room.
    if (player->ui.IsShown("ButtonDialog")) player->ui.Press(Languages::Language->Start);
    // `JoinPeers` reads the name of the current room, so the room must be open first.
    fuzz::Require(RunUntil([] { return Use<RelayClient>().InRoom(); }, 30, LONG_FRAME), "no room was opened");
    JoinPeers();
    fuzz::Require(RunUntilScene(ZONE, 120) && player->WaitUntilInControl(120), "the expedition did not start");
    // Needs the player's own avatar, which is there once the player is in control, as the model
    // for those of the peers.
    SendAvatars();
    // Gives the client frames in which to receive the avatars, so that `Learn` and the first input
    // find them in place.
    RunFor(1);
    Learn();
}

// Each peer uses one string, such as "peer0", as both its name and its token, which is what makes
// `Doorkeeper` let it in. The greeting has to come before the request to join.
void FuzzedZone::JoinPeers() {
    const RelayClient& client = Use<RelayClient>();
    const std::string room = client.CurrentRoom()->name;
    for (int i = 0; i < PEERS; ++i) {
        Peer& peer = peers[i];
        peer.connection = relay->Accept(std::make_unique<PeerLink>(peer.actor), i + 1);
        const std::string name = std::string(Doorkeeper::PEER) + std::to_string(i);
        // Region and version are taken from the game's own client, so that the peers ask for the
        // same room as it is in.
        SendAs(i,
               request::Hello{GlobalSettings::instance->Multiplayer->selectedRegion, client.AppVersion(), name, name});
        SendAs(i, request::JoinRoom{name, room});
    }
    relay->Update();
}

// Places the peers beside the player at 2, 4 and 6 units along x, with the instantiation data of
// the player's own avatar, so they are dressed alike. The view ids are made from the actor
// numbers, so the peers must have joined.
void FuzzedZone::SendAvatars() {
    const Ref<AvatarSetup> mine = AvatarSetup::Mine();
    const Vec3 start = mine->GetObject().Position();
    for (int i = 0; i < PEERS; ++i) {
        const NetworkObject avatar{.view = {peers[i].actor, 1},
                                   .path = AvatarSetup::AVATAR_PATH,
                                   .position = start + Vec3(2.0f * static_cast<float>(i + 1), 0, 0),
                                   .data = mine->PV->InstantiationData()};
        SendAs(i, request::Instantiate{avatar});
    }
    relay->Update();
}

// Collects the vocabulary of the zone once, after it has loaded. Random bytes would hardly ever
// hit a real container number or item id, and most calls would then end at the first lookup.
void FuzzedZone::Learn() {
    for (const Ref<Lootable>& container : FindAll<Lootable>(Search::IncludeInactive)) {
        words.containers.push_back(container->refNumber);
        // Sixteen samples are enough to choose from. Empty containers are left out, as `Contents`
        // makes the empty string by itself.
        if (!container->itemsInContainer.empty() && words.contents.size() < 16)
            words.contents.push_back(container->itemsInContainer);
    }
    for (const Asset<Item>& item : ResourcesHelper::GetAllItems().InOrder()) {
        words.items.push_back(item->id);
        // Weapons are kept by name and not by id, for use as property values in `SomeProperties`.
        if (item->type == Item::Type::Weapon) words.weapons.push_back(item->name);
    }
    const Resources& resources = TheWorld().GetResources();
    for (const char* folder : {"RelayPrefabs", "Zombies/Prefabs"})
        for (std::string& path : resources.List<Template>(folder)) words.templates.push_back(std::move(path));
    // The folder is cut off the front, so the rest of the path is what goes into an object's data.
    for (const std::string& path : resources.List<Enemy>(Enemy::FOLDER))
        words.enemies.push_back(path.substr(std::string_view(Enemy::FOLDER).size()));
    const Ref<AvatarSetup> mine = AvatarSetup::Mine();
    words.equipment = ValueAt<std::string>(mine->PV->InstantiationData(), 0).value_or("");
    words.here = mine->GetObject().Position();
}

// All four must hold: a client can still be in the room while another scene loads, or be in the
// scene after its connection has ended.
bool FuzzedZone::IsPlaying() const {
    const SceneDirector& scenes = TheWorld().Scenes();
    return Use<RelayClient>().InRoom() && scenes.ActiveName() == ZONE && !scenes.CurrentLoad() && GameManager::instance;
}

// The client itself comes first, then the peers, so the list has four entries and is safe to pick
// from.
std::vector<int> FuzzedZone::Actors() const {
    std::vector<int> actors{Use<RelayClient>().LocalActor()};
    for (const Peer& peer : peers) actors.push_back(peer.actor);
    return actors;
}

// A notice that cannot be encoded is dropped, since the relay could not have sent it either.
void FuzzedZone::Forge(const RelayNotice& notice) {
    if (std::optional<services::Packet> packet = services::Encode(notice)) tap->forged.push_back(std::move(*packet));
}

void FuzzedZone::SendAs(int peer, const RelayRequest& request) {
    if (std::optional<services::Packet> packet = services::Encode(request))
        relay->Receive(peers[peer].connection, packet->bytes);
}

// The calls that the game declares, with what their arguments stand for.

enum class Arg { Damage, Direction, Place, Flag, Actor, Container, Contents, State, StartPoint, Tag, Number };

// Gives the view that each component's calls arrive at, which may sit on the object or on a
// parent. Components without a view are skipped, and a view shared by several components is listed
// once for each, which makes it a likelier pick.
template <class T>
std::vector<Ref<NetworkView>> ViewsOf() {
    std::vector<Ref<NetworkView>> views;
    for (const Ref<T>& each : FindAll<T>())
        if (Ref<NetworkView> view = each->GetObject().template GetInParents<NetworkView>()) views.push_back(view);
    return views;
}

// One remote call: its name, where it is handled, and the kinds of its arguments in order.
// `Forger::Call` turns a row into a `RemoteCall`.
struct Declared {
    const char* name;
    // A function and not a finished list, because views come and go while the zone runs. It is
    // asked anew for each call.
    std::vector<Ref<NetworkView>> (*targets)();
    std::vector<Arg> arguments;
};

// The id of a call is computed from the name, so the spelling must be exactly the one the game
// declares, odd ones included. "RPC_TakeDamage" stands here twice, for the infected and for the
// players, and the targets tell the two apart.
const std::vector<Declared>& Calls() {
    using enum Arg;
    static const std::vector<Declared> calls{
        {"RPC_LoadedGameScene", ViewsOf<RelayRoom>, {}},
        {"RPC_CreatePlayer", ViewsOf<RelayRoom>, {}},
        {"RPC_StartCountDown", ViewsOf<GameEventManager>, {}},
        {"RPC_InitRadiation", ViewsOf<GameEventManager>, {StartPoint}},
        {"RPC_SetRoundParameters", ViewsOf<GameEventManager>, {Number, Number}},
        {"RPC_InstantiatePlayerDropCrate", ViewsOf<GameEventManager>, {Contents, Place, Actor}},
        {"RPC_InitContainer", ViewsOf<ItemLootSync>, {Contents, Container}},
        {"RPC_UseContainer", ViewsOf<ItemLootSync>, {Container}},
        {"RPC_CloseContainer", ViewsOf<ItemLootSync>, {Contents, Container}},
        {"RPC_DestroyContainer", ViewsOf<ItemLootSync>, {Container}},
        {"RPC_ActivateCarAlarm", ViewsOf<ItemLootSync>, {Container}},
        {"RPC_StartCarAlarm", ViewsOf<ItemLootSync>, {Container}},
        {"RPC_InitDynamicContainer", ViewsOf<DynamicLoot>, {Contents, Container}},
        {"RPC_SwitchState", ViewsOf<EnemyStateManager>, {State}},
        {"RPC_TakeDamage", ViewsOf<EnemyHealth>, {Damage, Direction, Flag, Actor, Flag}},
        {"RPC_SetDestination", ViewsOf<EnemyController>, {Place}},
        {"RPC_SetTargetPlayer", ViewsOf<EnemyController>, {Actor}},
        {"RCP_OpenClose", ViewsOf<Door>, {}},
        {"RPC_Shoot", ViewsOf<PlayerSync>, {}},
        {"RPC_GroundTrigger", ViewsOf<PlayerSync>, {}},
        {"RPC_Reload", ViewsOf<PlayerSync>, {}},
        {"RPC_MeleeAttack", ViewsOf<PlayerSync>, {Number}},
        {"RPC_ThrowObject", ViewsOf<PlayerSync>, {}},
        {"RPC_ShowParticleEffect", ViewsOf<PlayerSync>, {Place, Direction, Tag}},
        {"RPC_TakeDamage", ViewsOf<PlayerController>, {Damage, Direction, Flag, Actor, Flag}},
        {"RPC_UseRagdoll", ViewsOf<PlayerController>, {Damage, Direction, Flag}},
        {"RPC_SetUpState", ViewsOf<PlayerController>, {}},
        {"RPC_SetCrouchState", ViewsOf<PlayerController>, {}},
        {"RPC_SetProneState", ViewsOf<PlayerController>, {}},
    };
    return calls;
}

/// What each step of an input does.
enum class Step {
    // Inputs hold these as numbers, so the order is part of their format: 0 is `Call` and 16 is
    // `Seconds`. A new kind put in the middle changes what the inputs kept so far mean.
    Call,
    PeerCall,
    Stream,
    PeerStream,
    Instantiate,
    PeerInstantiate,
    Destroy,
    PlayerEntered,
    PlayerLeft,
    MasterChanged,
    RoomProperties,
    PlayerProperties,
    PeerProperties,
    RoomState,
    Packet,
    Frames,
    Seconds,
};

/// Reads an input as steps, and carries them out.
class Forger {
public:
    // One `Forger` serves one input. It neither copies the bytes nor owns the zone, so both must
    // outlive it.
    Forger(FuzzedZone& playing, const uint8_t* data, size_t size) : zone(playing), in(data, size) {}

    void Run() {
        constexpr int KINDS = ENUM_COUNT<Step>;
        // The check is made between steps. If the bytes run out within one, the provider goes on
        // giving its lowest values (0, false, an empty string), so the step is still completed.
        for (int step = 0; step < MOST_STEPS && in.remaining_bytes() > 0; ++step)
            Take(static_cast<Step>(in.ConsumeIntegralInRange(0, KINDS - 1)));
        // Forged packets wait in the tap until a frame runs, so without these the last steps would
        // spill into the next input. They come on top of `MOST_SECONDS`.
        zone.RunFrames(2);
    }

private:
    template <class T>
    const T& Pick(const std::vector<T>& options) {
        // The list must not be empty: `size() - 1` would wrap round to the largest number. That is
        // why callers test lists that a zone may lack.
        return options.at(in.ConsumeIntegralInRange<size_t>(0, options.size() - 1));
    }

    int PeerIndex() { return in.ConsumeIntegralInRange(0, PEERS - 1); }

    /// With KELMAR_FUZZ_TRACE set, says what an input does.
    template <class... Arguments>
    static void Trace(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        // Looked up at the first use and kept, so the variable has to be set before the program
        // starts.
        static const bool TRACING = std::getenv("KELMAR_FUZZ_TRACE") != nullptr;
        if (TRACING) fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    // Keeps all waiting of one input within `MOST_SECONDS`. With 6 seconds passed, a step of 5
    // gets min(5, 8 - 6) = 2, and further waiting steps do nothing, though the other steps are
    // still carried out.
    void Pass(double seconds, double secondsEach) {
        const double passing = std::min(seconds, MOST_SECONDS - passed);
        if (passing <= 0) return;
        zone.RunFor(passing, secondsEach);
        passed += passing;
    }

    // Carries out one step. Steps with a notice go through `Forge` straight to the client and may
    // claim anything; steps of a peer go through `SendAs`, where the relay has its say first.
    void Take(Step step) {
        Trace("{}", EnumName(step));
        switch (step) {
            case Step::Call: return ForgeCall();
            case Step::PeerCall: return PeerCall();
            case Step::Stream: return zone.Forge(notice::Streamed{Stamp(), Record()});
            case Step::PeerStream: {
                // Read into a variable first, because the order in which function arguments are
                // evaluated is not fixed, and the same input would otherwise mean different things
                // with different compilers. Values in braces are evaluated from left to right and
                // need no such care.
                const int peer = PeerIndex();
                return zone.SendAs(peer, request::Stream{Record()});
            }
            case Step::Instantiate: return zone.Forge(notice::Instantiated{Instance(Actor())});
            case Step::PeerInstantiate: {
                const int peer = PeerIndex();
                // The peer uses its own actor number in the view id here, while the forged
                // instantiation above may claim any creator.
                return zone.SendAs(peer, request::Instantiate{Instance(zone.peers[peer].actor)});
            }
            case Step::Destroy: {
                const ViewId view = View();
                // Either the client is told that the object is gone, while the relay still has it,
                // or a peer asks the relay to remove it.
                if (in.ConsumeBool()) return zone.Forge(notice::Destroyed{view});
                return zone.SendAs(PeerIndex(), request::Destroy{view});
            }
            case Step::PlayerEntered:
                // The actor may well be one who is already in the room, so the client can be told
                // of the same player twice.
                return zone.Forge(notice::PlayerEntered{{Actor(), Text(), Text(), SomeProperties()}});
            case Step::PlayerLeft:
                return zone.Forge(notice::PlayerLeft{Actor(), in.ConsumeBool() ? NO_ACTOR : Actor()});
            case Step::MasterChanged: return zone.Forge(notice::MasterChanged{Actor()});
            case Step::RoomProperties: return zone.Forge(notice::RoomPropertiesChanged{SomeProperties()});
            case Step::PlayerProperties: return zone.Forge(notice::PlayerPropertiesChanged{Actor(), SomeProperties()});
            case Step::PeerProperties: {
                const int peer = PeerIndex();
                // This kind also covers a peer's request to change the master, in the other half
                // of the cases.
                if (in.ConsumeBool()) return zone.SendAs(peer, request::SetPlayerProperties{SomeProperties(), {}});
                return zone.SendAs(peer, request::SetMaster{Actor()});
            }
            case Step::RoomState: return RoomState();
            case Step::Packet: {
                // A packet that the client cannot read ends its connection, as does the end of the connection, and a
                // new scene ends the zone: those would only set the zone up again and again.
                std::string bytes = in.ConsumeRandomLengthString(256);
                const std::optional<std::vector<RelayNotice>> notices = services::DecodeNotices(bytes);
                const auto endsTheZone = [](const RelayNotice& each) {
                    return std::holds_alternative<notice::Disconnected>(each) ||
                           std::holds_alternative<notice::SceneChanged>(each);
                };
                if (notices && std::ranges::none_of(*notices, endsTheZone)) zone.ForgeBytes(std::move(bytes));
                return;
            }
            // From 1 to 8 ordinary frames, for what happens between packets that come close
            // together.
            case Step::Frames: return Pass(in.ConsumeIntegralInRange(1, 8) * FrameRunner::FRAME, FrameRunner::FRAME);
            // From 1 to 6 seconds in long frames, which lets timers run out at the cost of fewer
            // frames.
            case Step::Seconds: return Pass(in.ConsumeIntegralInRange(1, 6), PlayedGame::LONG_FRAME);
        }
    }

    // Notices about the room as a whole that need no view. The number of players online may be any
    // integer, negative ones too.
    void RoomState() {
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0: return zone.Forge(notice::RoomOpenChanged{in.ConsumeBool()});
            case 1: return zone.Forge(notice::ExpectedUsersChanged{{Text(), Text()}});
            case 2: return zone.Forge(notice::PlayersOnline{in.ConsumeIntegral<int>()});
            default: return zone.Forge(notice::FriendsFound{{{Text(), in.ConsumeBool(), Text()}}});
        }
    }

    /// A declared call on a view that handles it, mostly; or on any view, or with arguments of any kind.
    RemoteCall Call() {
        const Declared& declared = Pick(Calls());
        Trace("  {}", declared.name);
        RemoteCall call{.id = CallId(declared.name)};
        const std::vector<Ref<NetworkView>> targets = declared.targets();
        // If nothing in the zone handles the call, the first test is enough and no bytes are spent
        // on the second. Otherwise about one call in twenty goes to a view that may not know it.
        call.view = targets.empty() || in.ConsumeProbability<float>() < 0.05f ? View() : Pick(targets)->Id();
        // Drawn apart from the choice of view, so a call can have the right view with wrong
        // arguments, the reverse, or both wrong. Once the input is used up, the probability reads
        // as 0, and the call goes out with an empty list.
        if (in.ConsumeProbability<float>() < 0.05f)
            call.arguments = Values();
        else
            for (const Arg argument : declared.arguments) call.arguments.push_back(ValueFor(argument));
        return call;
    }

    void ForgeCall() {
        RemoteCall call = Call();
        const Ref<NetworkView> view = FindView(call.view);
        // Half the time the call claims to come from the owner of the view, which a sender drawn
        // at random would often miss. Views without an owner, and ids that no view has, get any
        // actor.
        const int owner = view && view->OwnerActor() != NO_ACTOR && in.ConsumeBool() ? view->OwnerActor() : Actor();
        zone.Forge(notice::Called{{owner, in.ConsumeBool()}, std::move(call)});
    }

    void PeerCall() {
        constexpr std::array TARGETS{To::All,
                                     To::Others,
                                     To::Master,
                                     To::AllBuffered,
                                     To::OthersBuffered,
                                     To::AllViaServer,
                                     To::AllBufferedViaServer};
        // No sender is given here, unlike in `ForgeCall`: the relay knows whose connection it is
        // and stamps the call itself.
        const int peer = PeerIndex();
        zone.SendAs(peer, request::Call{TARGETS.at(in.ConsumeIntegralInRange<size_t>(0, TARGETS.size() - 1)), Call()});
    }

    // Gives an empty reference if no view has this id, which happens because `View` also makes up
    // ids.
    static Ref<NetworkView> FindView(ViewId id) {
        for (const Ref<NetworkView>& view : FindAll<NetworkView>(Search::IncludeInactive))
            if (view->Id() == id) return view;
        return {};
    }

    MessageInfo Stamp() { return {Actor(), in.ConsumeBool()}; }

    // The first three shapes are fixed rows of types, and the last is any list of values. Shape
    // and view are drawn separately, so a stream often carries values that its view does not
    // expect.
    StreamRecord Record() {
        StreamRecord record{.view = View(), .observable = in.ConsumeIntegralInRange(-1, 3)};
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0: record.values = {Float(), Float(), Place(), in.ConsumeBool()}; break;
            case 1: record.values = {Place()}; break;
            case 2: record.values = {Float(), Place(), Rotation()}; break;
            default: record.values = Values();
        }
        record.reliable = in.ConsumeBool();
        return record;
    }

    // The view numbers are kept small so that they collide with those in use: a peer's avatar is
    // number 1 of its actor, and an instantiation can thus claim an id that is taken.
    NetworkObject Instance(int creator) {
        NetworkObject object{.view = {creator, in.ConsumeIntegralInRange(0, 40)},
                             .path = in.ConsumeBool() ? Pick(zone.words.templates) : Text(),
                             .position = Place(),
                             .rotation = Rotation(),
                             .isRoomObject = in.ConsumeBool(),
                             .anyoneMayRemove = in.ConsumeBool()};
        // In turn: the data of an avatar with its equipment, a row that ends in the path of an
        // infected, nothing, and anything. The path above is drawn separately, so data and
        // template need not match.
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0: object.data = {in.ConsumeBool() ? zone.words.equipment : Text()}; break;
            case 1: object.data = {Number(), Float(), Pick(zone.words.enemies)}; break;
            case 2: object.data = {}; break;
            default: object.data = Values();
        }
        return object;
    }

    // Nine times in ten a view that exists, inactive ones included. The rest are made up and
    // mostly name nothing, as happens when a message arrives after its object has gone.
    ViewId View() {
        const std::vector<Ref<NetworkView>> all = FindAll<NetworkView>(Search::IncludeInactive);
        if (!all.empty() && in.ConsumeProbability<float>() < 0.9f) return Pick(all)->Id();
        return {Actor(), in.ConsumeIntegralInRange(0, 600'000)};
    }

    // Five times in eight somebody who is in the room. The other three are nobody, the scene, and
    // any integer at all.
    int Actor() {
        const std::vector<int> actors = zone.Actors();
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0: return NO_ACTOR;
            case 1: return ViewId::SCENE;
            case 2: return in.ConsumeIntegral<int>();
            default: return Pick(actors);
        }
    }

    // Makes one to three properties. A key drawn twice keeps its last value, so there may be fewer
    // than `count`.
    Properties SomeProperties() {
        static const std::vector<std::string> KEYS{RelayLobby::SQUAD_SIZE,          RelayLobby::MATCHMAKING_LEVEL,
                                                   RelayLobby::GAME_MODE,           RelayLobby::SCENE_KEY,
                                                   RelayLobby::ENVIRONMENT_PRESET,  RelayLobby::FOG_PRESET,
                                                   RelayLobby::SEASON_PRESET,       RelayLobby::RADIATION_START_POINT,
                                                   RelayLobby::INITIAL_HORDE_LEVEL, ActiveWeapon::EQUIPED_WEAPON};
        Properties properties;
        const int count = in.ConsumeIntegralInRange(1, 3);
        for (int i = 0; i < count; ++i) {
            const std::string key = in.ConsumeProbability<float>() < 0.9f ? Pick(KEYS) : Text();
            // The value does not depend on the key, so a weapon name can land under the squad
            // size, and a key that should hold text can get a number or a rotation.
            properties[key] =
                in.ConsumeBool() && !zone.words.weapons.empty() ? RelayValue(Pick(zone.words.weapons)) : Value();
        }
        return properties;
    }

    // Gives a value of the type that the call declares, but not always a sensible one: names that
    // the game knows are now and then replaced by any text, and numbers by extremes.
    RelayValue ValueFor(Arg argument) {
        switch (argument) {
            case Arg::Damage: return Float();
            // The offset from the start is not brought to length one, so handlers also see very
            // long directions.
            case Arg::Direction: return in.ConsumeBool() ? UP : Place() - zone.words.here;
            case Arg::Place: return Place();
            case Arg::Flag: return in.ConsumeBool();
            case Arg::Actor: return Actor();
            case Arg::Container:
                // The probability is drawn before the list is tested, so the same number of bytes
                // is used whether or not the zone has containers.
                return in.ConsumeProbability<float>() < 0.9f && !zone.words.containers.empty()
                           ? Pick(zone.words.containers)
                           : Number();
            case Arg::Contents: return Contents();
            case Arg::State: {
                static const std::vector<std::string> STATES{
                    EnemyStateManager::IDLE_STATE, EnemyStateManager::PATROL_STATE, EnemyStateManager::CHASE_STATE};
                return in.ConsumeProbability<float>() < 0.9f ? Pick(STATES) : Text();
            }
            case Arg::StartPoint: {
                const std::vector<std::string> points(RadiationController::START_POINTS.begin(),
                                                      RadiationController::START_POINTS.end());
                return in.ConsumeProbability<float>() < 0.9f ? Pick(points) : Text();
            }
            case Arg::Tag: {
                static const std::vector<std::string> TAGS{Tags::BLOOD,          Tags::CONCRETE, Tags::METAL,
                                                           Tags::WOOD,           Tags::SAND,     Tags::WATER,
                                                           Tags::PAPER,          Tags::PLASTIC,  Tags::SMALL_EXPLOSION,
                                                           Tags::MINE_EXPLOSION, Tags::UNTAGGED};
                return in.ConsumeProbability<float>() < 0.9f ? Pick(TAGS) : Text();
            }
            case Arg::Number: return Number();
        }
        // Every kind returns above. This line is for the compiler, which must allow for an enum
        // value without a name.
        return Value();
    }

    /// Mostly well formed, from the items of the game; sometimes not.
    std::string Contents() {
        // A quarter each for a string of this zone, one put together from items, the empty string
        // and any text. Without strings of the zone, the first case falls through to the second.
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                if (!zone.words.contents.empty()) return Pick(zone.words.contents);
                [[fallthrough]];
            case 1: {
                std::string contents;
                const int count = in.ConsumeIntegralInRange(0, 6);
                // The space between entries is left out half the time. Items "a" and "b" with the
                // numbers 2 and 3 give "a|2 b|3 " or, run together, "a|2b|3".
                for (int i = 0; i < count; ++i)
                    contents += Pick(zone.words.items) + "|" + std::to_string(Number()) + (in.ConsumeBool() ? " " : "");
                return contents;
            }
            case 2: return "";
            default: return Text();
        }
    }

    // Half the numbers come from the edges, where adding one or changing the sign overflows, and
    // which random bytes would seldom hit. The rest may be any integer.
    int Number() {
        constexpr std::array NUMBERS{
            0, 1, 2, 3, -1, 100, 1'000'001, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        if (in.ConsumeBool()) return NUMBERS.at(in.ConsumeIntegralInRange<size_t>(0, NUMBERS.size() - 1));
        return in.ConsumeIntegral<int>();
    }

    float Float() {
        // 3e38 is close to the largest float, so doubling it gives infinity, and 1e-40 is below
        // the smallest normal one.
        constexpr std::array FLOATS{0.0f, 1.0f, -1.0f, 0.5f, 25.0f, 100.0f, 1e6f, -1e6f, 3e38f, 1e-40f};
        if (in.ConsumeBool()) return FLOATS.at(in.ConsumeIntegralInRange<size_t>(0, FLOATS.size() - 1));
        // Anything between the lowest and the highest float, so neither infinity nor NaN comes
        // from here.
        return in.ConsumeFloatingPoint<float>();
    }

    /// Near the player, mostly.
    Vec3 Place() {
        // Within 30 units to each side of the start and from 5 below to 10 above it, where the
        // avatars and the infected can be hit. The other fifth can lie anywhere, far outside the
        // zone too.
        if (in.ConsumeProbability<float>() < 0.8f)
            return zone.words.here + Vec3{in.ConsumeFloatingPointInRange(-30.0f, 30.0f),
                                          in.ConsumeFloatingPointInRange(-5.0f, 10.0f),
                                          in.ConsumeFloatingPointInRange(-30.0f, 30.0f)};
        return {Float(), Float(), Float()};
    }

    Quat Rotation() {
        // Half are plain turns about the vertical axis. The others are four unrelated numbers,
        // which in general are no rotation of length one.
        if (in.ConsumeBool()) return Euler(0, in.ConsumeFloatingPointInRange(-360.0f, 360.0f), 0);
        return {Float(), Float(), Float(), Float()};
    }

    std::string Text() {
        if (in.ConsumeBool() && !zone.words.items.empty()) return Pick(zone.words.items);
        // Raw bytes, which may hold zeros and need not be valid UTF-8.
        return in.ConsumeRandomLengthString(MOST_TEXT);
    }

    RelayValue Value() {
        switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0: return in.ConsumeBool();
            case 1: return Number();
            case 2: return Float();
            case 3: return Text();
            case 4: return Place();
            default: return Rotation();
        }
    }

    RelayValues Values() {
        // From none to `MOST_VALUES`, so calls also arrive with too few arguments or too many.
        RelayValues values(in.ConsumeIntegralInRange(0, MOST_VALUES));
        for (RelayValue& value : values) value = Value();
        return values;
    }

    FuzzedZone& zone;
    FuzzedDataProvider in;
    // Game seconds that the steps of this input have let pass, kept by `Pass`.
    double passed = 0;
};

// Holds null until `LLVMFuzzerInitialize` fills it. `Play` uses the zone without a test, so the
// initialization must come first.
std::unique_ptr<FuzzedZone>& Zone() {
    static std::unique_ptr<FuzzedZone> zone;
    return zone;
}

/// Why the zone must be set up again; null while it can go on.
const char* WhyAnew(const FuzzedZone& zone) {
    // Asked before an input is played, so a zone that one input has ended is replaced before the
    // next needs it. A player who dies in input 200 brings `inputsDead` to 600 with input 799, and
    // the zone is renewed then, ahead of the limit of 1000.
    if (!zone.IsPlaying()) return "the client has left the zone";
    if (zone.inputs >= INPUTS_PER_ZONE) return "it has taken its share of inputs";
    if (zone.inputsDead >= INPUTS_AFTER_DEATH) return "its player has long been dead";
    return nullptr;
}

void Play(const uint8_t* data, size_t size) {
    std::unique_ptr<FuzzedZone>& zone = Zone();
    if (const char* why = WhyAnew(*zone)) {
        std::fprintf(stderr, "setting the zone up again, since %s\n", why);
        // The old game must be gone before the new one is built, as both would use the same
        // globals, such as `GameManager::instance`. The assignment alone would build the new one
        // first.
        zone.reset();
        zone = std::make_unique<FuzzedZone>();
    }
    Forger(*zone, data, size).Run();
    ++zone->inputs;
    // The input may have removed the player's avatar, so that is tested before the player is
    // looked for. Without one, the input counts as played dead.
    const Ref<PlayerController> player = AvatarSetup::Mine() ? FindLocalPlayer() : nullptr;
    if (player && !player->PlayerStats->isDead)
        HealFully();
    else
        ++zone->inputsDead;
}

} // namespace
} // namespace kelmar

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelmar::fuzz::WatchTheLog();
    // Built here and not with the first input, so that the slow setup is not counted as that
    // input's time. The log is watched already, so an error during the setup stops the run too.
    kelmar::Zone() = std::make_unique<kelmar::FuzzedZone>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelmar::Play(data, size);
    return 0;
}
