/*
 * Manages the connection to the relay, the way into and out of rooms, and the pace of sending.
 * `Connect` asks for a token, `OnToken` opens the transport and sends the greeting, and a join
 * that is wanted before the client is ready waits in `join`. The events raised here are deferred,
 * so that listeners do not run inside the method that is still changing the state. `SendQueued`
 * writes streams and flushes at two separate rates, while messages that cannot wait are flushed at
 * once.
 */
#include "platform/backend/backend.h"
#include "platform/core/world.h"
#include "platform/relay/relay_client_state.h"

namespace kelmar {
namespace {

/// For the token and the connection together. Each fails sooner by itself, unless the player signs out meanwhile.
constexpr double CONNECT_SECONDS = 30;
/// Of silence, after which the relay may have given the master's part to another. Shorter than the relay waits, and
/// longer than a frame should ever take.
constexpr double STALL_SECONDS = 2;

/// True once in every tick of a rate. The ticks lie on one grid, so that streams go out as soon as they are written.
bool IsDue(double& next, double now, int perSecond) {
    // Lets a time that falls a hair short of a tick, through floating-point error, count as on it.
    constexpr double ROUNDING = 1e-6;
    if (now + ROUNDING < next) return false;
    // At 10 ticks a second and a time of 1.23, the next tick is (12 + 1) / 10 = 1.3. Missed ticks
    // are not made up for: a call at 1.75 returns true once and moves on to 1.8.
    next = (std::floor((now + ROUNDING) * perSecond) + 1) / perSecond;
    return true;
}

} // namespace

RelayTokenSource TokensFrom(Backend& backend) {
    // The backend is held by reference and must outlive the returned source.
    return [&backend](const std::function<void(std::optional<std::string>)>& answer) {
        backend.GetRelayToken(answer, [answer](const BackendError&) { answer(std::nullopt); });
    };
}

RelayClient::RelayClient(World& owner, std::unique_ptr<RelayTransport> carrier, RelayTokenSource tokenSource,
                         std::string version)
    : world(owner),
      transport(std::move(carrier)),
      tokens(std::move(tokenSource)),
      appVersion(std::move(version)),
      views(std::make_unique<ViewRegistry>(owner)) {
    world.At(Phase::Callbacks).Subscribe(this, &RelayClient::Deliver);
    world.At(Phase::Output).Subscribe(this, &RelayClient::SendQueued);
}

RelayClient::~RelayClient() = default;

bool RelayClient::Connect(std::string region, std::string userId) {
    if (IsConnected()) return false;
    state = State::Connecting;
    login = std::make_unique<Login>();
    login->hello = {std::move(region), appVersion, std::move(userId)};
    login->giveUpAt = world.Time().realNow + CONNECT_SECONDS;
    // The state and the login are set before this, as a source may answer within the call. The
    // answer is tied to this login, so a token that comes after `EndConnection` has freed it is
    // not used.
    tokens(WhileAlive(login.get(), [this](std::optional<std::string> token) { OnToken(std::move(token)); }));
    return true;
}

void RelayClient::OnToken(std::optional<std::string> token) {
    if (token) {
        login->hello.token = std::move(*token);
        transport->Open();
        // The greeting does not wait for the next send tick. A missing token or a refused send
        // falls through to the failure below.
        if (transport->Send(login->hello)) return transport->Flush();
    }
    EndConnection();
    Defer([this] { disconnected.Raise(DisconnectCause::Unreachable); });
}

void RelayClient::Disconnect() {
    if (!IsConnected()) return;
    // Queued before `EndConnection` forgets the room, and ahead of the event for the
    // disconnection.
    if (room) Defer([this] { leftRoom.Raise(); });
    EndConnection();
    Defer([this] { disconnected.Raise(DisconnectCause::ByClient); });
}

void RelayClient::EndConnection() {
    ClearRoom();
    transport->Close();
    state = State::Disconnected;
    login.reset();
    unconfirmedLeaves = 0;
    playersOnline = 0;
}

RelayTraffic RelayClient::Traffic() const {
    return transport->Traffic();
}

bool RelayClient::FindFriends(std::vector<std::string> userIds) {
    return state == State::Ready && transport->Send(request::FindFriends{std::move(userIds)});
}

bool RelayClient::CreateRoom(std::string name, RoomOptions options) {
    return !name.empty() && StartJoin({request::CreateRoom{{}, std::move(name), std::move(options)}});
}

bool RelayClient::JoinRoom(std::string name) {
    return StartJoin({request::JoinRoom{{}, std::move(name)}});
}

bool RelayClient::JoinRandomRoom(Properties wanted) {
    return StartJoin({request::JoinRandomRoom{{}, std::move(wanted)}});
}

bool RelayClient::StartJoin(Join wanted) {
    if (!IsConnected() || room || join) return false;
    join = std::make_unique<Join>(std::move(wanted));
    if (state == State::Ready) SendJoin();
    // `SendJoin` drops a join that the transport refuses, and then this is false. While the client
    // is still connecting, true only means that the join is waiting.
    return join != nullptr;
}

void RelayClient::SendJoin() {
    const auto send = [this](auto& request) {
        // Filled in at the time of sending, so a nickname that is set while the join waits still
        // counts.
        request.nickname = nickname;
        return transport->Send(request);
    };
    join->sent = std::visit(send, join->request);
    if (!join->sent) join.reset();
}

bool RelayClient::LeaveRoom() {
    if (!room && !join) return false;
    // A join that was never sent is simply forgotten: the relay knows nothing of it and has no
    // leave to confirm.
    if (room || join->sent) {
        transport->Send(request::LeaveRoom{});
        // The relay answers each leave with `Left`, and until then notices of the old room may
        // still arrive.
        ++unconfirmedLeaves;
    }
    // Giving up a join raises no event, since no room was entered.
    if (room) Defer([this] { leftRoom.Raise(); });
    ClearRoom();
    return true;
}

void RelayClient::ClearRoom() {
    join.reset();
    room.reset();
    localActor = NO_ACTOR;
    masterQuestions = 0;
    lastSerial = 0;
    roomScene.reset();
    sceneLoad = {};
    for (const Ref<NetworkView>& view : views->All()) views->DestroyInstantiated(*view);
}

bool RelayClient::SetMasterClient(int actorNumber) {
    if (!IsMasterClient() || actorNumber == localActor || !room->FindPlayer(actorNumber)) return false;
    transport->Send(request::SetMaster{actorNumber});
    // The app may be about to stand still, and until this arrives the room has no master.
    transport->Flush();
    // The local room changes at once, without waiting for the relay's answer.
    room->masterActor = actorNumber;
    return true;
}

// True means that the transport took the request, not that the relay agreed. Unlike
// `SetMasterClient`, this and the setters below leave the local room as it is.
bool RelayClient::SetRoomOpen(bool isOpen) {
    return IsMasterClient() && transport->Send(request::SetRoomOpen{isOpen});
}

bool RelayClient::SetRoomProperties(Properties changes, Properties expected) {
    return IsMasterClient() && transport->Send(request::SetRoomProperties{std::move(changes), std::move(expected)});
}

bool RelayClient::SetPlayerProperties(Properties changes, Properties expected) {
    return room && transport->Send(request::SetPlayerProperties{std::move(changes), std::move(expected)});
}

bool RelayClient::SetExpectedUsers(std::vector<std::string> users, std::optional<std::vector<std::string>> expected,
                                   bool broadcast) {
    return room && transport->Send(request::SetExpectedUsers{std::move(users), std::move(expected), broadcast});
}

bool RelayClient::LoadScene(int buildIndex) {
    if (!IsMasterClient() || roomScene == buildIndex || !BeginSceneLoad(buildIndex)) return false;
    transport->Send(request::LoadScene{buildIndex});
    // The others load while this peer does, however long its next frame takes.
    transport->Flush();
    Defer([this, buildIndex] {
        // By the time this runs, the room may have been left or another scene begun, and the event
        // would then name the wrong one.
        if (roomScene == buildIndex) roomSceneLoading.Raise(buildIndex);
    });
    return true;
}

bool RelayClient::BeginSceneLoad(int buildIndex) {
    const Ref<SceneLoad> started = world.Scenes().Load(buildIndex);
    // A load that does not start leaves `roomScene` as it was, so the same scene can be asked for
    // again.
    if (!started) return false;
    sceneLoad = started;
    hasNewObjects = true;
    roomScene = buildIndex;
    return true;
}

void RelayClient::DoubtMastership() {
    const double now = world.Time().realNow;
    // The exchange stands first because `||` may skip its right side, and `lastDelivery` has to
    // move on with every call. If the last call was at 10 and this one is at 12.5, the gap of 2.5
    // seconds counts as a stall.
    const bool stalled =
        now - std::exchange(lastDelivery, now) > STALL_SECONDS || transport->SilentSeconds() > STALL_SECONDS;
    // Alone, it stays the master whatever happens.
    if (!stalled || !IsMasterClient() || room->PlayerCount() == 1) return;
    // Until the relay answers, after all it sent before, this peer acts as master no more.
    ++masterQuestions;
    transport->Send(request::AskMaster{});
    transport->Flush();
}

void RelayClient::Defer(Action raise) {
    deferred.push_back({world.Time().frame, std::move(raise)});
}

void RelayClient::SendQueued() {
    const double now = world.Time().realNow;
    // Streams are written before the flush, so that they leave in the same frame when both ticks
    // fall together. At rates of 10 and 20, every stream tick is also a send tick. The room is
    // tested first, since `IsDue` uses up the tick that it reports.
    if (room && IsDue(nextSerialization, now, serializationRate)) SendStreams();
    if (IsDue(nextSend, now, sendRate)) transport->Flush();
}

} // namespace kelmar
