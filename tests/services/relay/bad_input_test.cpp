/*
 * Confronts the relay, and the peers behind it, with clients that break the rules. An Intruder
 * sends requests or raw bytes unchecked, while honest Peers stand by and keep a diary of what
 * reaches them. Most tests therefore check two things: that the offender is cut off or ignored,
 * and that the others' diaries show nothing but its leaving. Limits are lowered at the start of a
 * test so that a few messages exceed them. Some steps depend on the eachStep hook, which runs
 * while the test waits and has to be cleared when it is no longer wanted.
 */
#include <thread>

#include <unistd.h>

#include "platform/core/fatal_error.h"
#include "services/relay/enet_link.h"
#include "services/relay/relay_fixture.h"
#include "support/log_capture.h"

namespace kelmar::services {
namespace {

TEST_P(Relay, AdmitsAUserOnlyWithItsOwnUnusedToken) {
    Peer& honest = Enter("A");
    const std::string used = tokens.Issue("B");
    // Redeemed here, so the token is genuine but spent.
    tokens.Redeem(used);
    // A guessed token, a spent one, a good one issued to someone else, and no greeting at all.
    const RelayRequest attempts[] = {request::Hello{"eu", "1", "A", "guessed"}, request::Hello{"eu", "1", "B", used},
                                     request::Hello{"eu", "1", "A", tokens.Issue("B")}, request::JoinRoom{"B", "R"}};
    for (const RelayRequest& attempt : attempts) {
        Intruder& intruder = OpenLine();
        intruder.Send(attempt);
        // Sent straight after the failed greeting, to show that it does not slip through before
        // the line is closed.
        intruder.Send(request::JoinRoom{"B", "R"});
        RunUntil([&] { return intruder.cause.has_value(); });
        EXPECT_EQ(intruder.cause, DisconnectCause::NotAuthenticated);
    }

    Intruder& silent = OpenLine();
    // Each step passes the whole time allowed for a greeting, so a line that says nothing runs out
    // of it.
    eachStep = [this] { clock.Advance(limits.helloSeconds); };
    RunUntil([&] { return silent.cause.has_value(); });
    // Otherwise the clock would keep racing through the rest of the test.
    eachStep = {};
    EXPECT_EQ(silent.cause, DisconnectCause::NotAuthenticated);
    EXPECT_EQ(honest.News(), Lines{});

    // With a valid token of its own, a second connection of the same user takes the place of the
    // first.
    Connect("A");
    RunUntil([&] { return !honest.relay.IsConnected(); });
    EXPECT_EQ(honest.News(), (Lines{"left", "disconnected Replaced"}));
}

TEST_P(Relay, DropsOnlyTheClientThatSendsSomethingMalformedOrTooMuch) {
    limits.objectsPerPlayer = 3;
    limits.bufferedBytesPerPlayer = 4000;
    limits.burstBytes = 30'000;
    limits.bytesPerSecond = 1000;
    Peer& honest = Enter("A");
    const RemoteCall call{honest.View().Id(), CallId("Say"), {"forged"}};
    // A valid packet, from which the malformed ones are made.
    const std::string sound = Encode(request::Call{To::Others, call}).value().bytes;
    // Two of these fit into the 4000 buffered bytes and the third does not. Forty make over 60,000
    // bytes, twice the burst allowed.
    const RemoteCall bulky{{ViewId::SCENE, 7}, 0, {std::string(1500, 'x')}};

    using Attack = std::function<void(const Intruder&)>;
    // The attacks hold copies of their packets, as they run long after these helpers have
    // returned.
    const auto bytes = [](const std::string& packet) -> Attack { return [=](auto& x) { x.SendBytes(packet); }; };
    const auto repeat = [](int times, const RelayRequest& request) -> Attack {
        return [=](auto& x) {
            for (int i = 0; i < times; ++i) x.Send(request);
        };
    };
    // Some packets begin with the valid call and go wrong after it. The honest peer's diary must
    // not show that call either, so a packet counts as a whole or not at all.
    const std::pair<const char*, Attack> attacks[] = {
        {"an unknown message", bytes(sound + "\x7f")},
        {"a cut message", bytes(sound + sound.substr(0, sound.size() - 1))},
        {"a list longer than its packet", bytes("\x05\x1f")},
        {"an endless number", bytes("\x0a\xff\xff\xff\xff\xff\xff")},
        {"an unknown target", bytes(sound.substr(0, 1) + "\x07" + sound.substr(2))},
        {"a second greeting", repeat(1, request::Hello{"eu", "1", "Y", tokens.Issue("Y")})},
        {"a second room", repeat(1, request::CreateRoom{"X", "other"})},
        {"a property that is no number", repeat(1, request::SetPlayerProperties{{{"key", NAN}}})},
        {"too many properties", repeat(1, request::SetPlayerProperties{{{"key", std::string(3000, 'x')}}})},
        {"too many buffered calls", repeat(3, request::Call{To::OthersBuffered, bulky})},
        {"a flood", repeat(40, request::Call{To::Others, bulky})},
        {"a flood of answers", repeat(200, request::FindFriends{Lines(MAX_LIST_LENGTH, "A")})},
        {"too many objects", [](auto& x) {
             // Four objects where three are allowed.
             for (int serial = 0; serial < 4; ++serial) x.Send(request::Instantiate{{{x.actor, serial}, "Avatar"}});
         }}};
    for (const auto& [name, attack] : attacks) {
        // A new intruder for each attack, since the last one has been disconnected.
        Intruder& intruder = Intrude();
        attack(intruder);
        Settle();
        EXPECT_EQ(intruder.cause, DisconnectCause::BadInput) << name;
        EXPECT_EQ(honest.News(), Lines{"gone X"}) << name;
    }
    // The objects that were admitted before the limit struck went away with their owner.
    EXPECT_TRUE(honest.Things().empty());

    // An honest client refuses what the relay would not take, and stays.
    honest.View().Call("Say", To::All, std::string(MAX_REQUEST_BYTES, 'x'));
    honest.View().Call("Say", To::AllViaServer, "still here");
    Settle();
    // Only the second call appears. The oversized one was not even carried out locally, although
    // To::All includes the caller.
    EXPECT_EQ(honest.News(), Lines{"1*: still here"});
}

TEST_P(Relay, ForgedRequestsChangeNothing) {
    Peer& master = Enter("A");
    Peer& witness = Enter("B");
    const ViewId avatar = master.relay.Instantiate("Avatar", {}, {})->Get<NetworkView>()->Id();
    const ViewId infected = master.relay.InstantiateRoomObject("Infected", {}, {})->Get<NetworkView>()->Id();
    Intruder& intruder = Intrude();
    const int x = intruder.actor;
    // Takes whatever the relay passes on, with no check of its own.
    Intruder& eavesdropper = Intrude("Y");

    const LogCapture log;
    // Attempts to act as master, to destroy or steer what others control, and to use a view under
    // actor 1's number.
    const RelayRequest forgeries[] = {
        request::SetMaster{x}, request::SetRoomOpen{false}, request::SetRoomProperties{{{"Scene", 0}}},
        request::SetExpectedUsers{{"friend"}}, request::LoadScene{ZONE_SCENE}, request::Destroy{avatar},
        request::Destroy{infected}, request::Destroy{master.View().Id()}, request::Stream{{avatar, 0, {UP}, true}},
        request::Stream{{infected, 0, {UP}, true}}, request::Stream{{master.View().Id(), 0, {UP}, true}},
        request::Call{To::Others, {{1, 99}, CallId("Say"), {"no such view"}}},
        request::Instantiate{{{1, 99}, "Avatar"}},
        request::Instantiate{{.view = {x, 1}, .path = "Infected", .isRoomObject = true}},
        // These five pass the relay, which knows no templates.
        request::Instantiate{{{x, 2}, "Infected"}}, request::Instantiate{{{x, 3}, "../../etc/passwd"}},
        request::Instantiate{{{x, 4}, "Local"}}, request::Instantiate{{{x, 5}, "Avatar", Vec3(NAN)}},
        request::Instantiate{{.view = {x, 6}, .path = "Avatar", .data = {"unknown record"}}}};
    for (const RelayRequest& forgery : forgeries) intruder.Send(forgery);
    Settle();
    // Five instantiations get through the relay, and each of the two honest peers drops them
    // itself: ten lines in the log.
    EXPECT_EQ(log.Count("dropped the instantiation"), 2 * 5);
    for (Peer* peer : {&master, &witness}) {
        EXPECT_EQ(peer->News(), Lines{});
        // The avatar and the infected from the start, neither destroyed nor joined by others.
        EXPECT_EQ(peer->Things().size(), 2u);
        for (const Ref<Probe>& probe : peer->world.FindAll<Probe>()) EXPECT_FALSE(probe->streamed);
    }
    EXPECT_EQ(eavesdropper.streams, 0) << "the relay passed on a stream from one who does not control the view";
    // The counter-check: a stream from the one in control does arrive, so the zero above does not
    // come from an eavesdropper that hears nothing.
    master.Things().at(0)->streamed = UP;
    RunUntil([&] { return eavesdropper.streams > 0; });
    master.Things().at(0)->streamed.reset();

    // A newcomer learns the room from the relay, so this looks at the relay's own record and not
    // at what the earlier peers believe.
    const Room& room = *Enter("C").relay.CurrentRoom();
    EXPECT_TRUE(room.masterActor == 1 && room.properties.empty() && room.expectedUsers.empty());
}

TEST_P(Relay, APeerReadsAStreamOnlyFromWhoControlsTheView) {
    Peer& master = Enter("A");
    Peer& owner = Enter("B");
    Peer& witness = Enter("C");
    const ViewId avatar = owner.relay.Instantiate("Avatar", {}, {})->Get<NetworkView>()->Id();
    const ViewId infected = master.relay.InstantiateRoomObject("Infected", {}, {})->Get<NetworkView>()->Id();
    Settle();
    // A sender is its actor number and whether it was master when it sent.
    struct Case {
        ViewId view;
        MessageInfo from;
        bool read;
    };
    const int third = witness.relay.LocalActor();
    // Actor 2 made the avatar, and the room object belongs to the master, actor 1. Being master is
    // not enough for the avatar, and the third player controls neither.
    for (const Case& each : {Case{avatar, {third, false}, false},
                             {avatar, {1, true}, false},
                             {infected, {third, false}, false},
                             {avatar, {2, false}, true},
                             {infected, {1, true}, true}}) {
        const std::vector<Ref<Probe>> things = witness.Things();
        const auto found =
            std::ranges::find_if(things, [&](const Ref<Probe>& one) { return one->view->Id() == each.view; });
        ASSERT_NE(found, things.end());
        const Ref<Probe> thing = *found;
        // Clears what an earlier case left, so that only this stream can set it.
        thing->streamed.reset();
        // Put in behind the relay, which would have stopped some of these, so it is the peer's own
        // check that decides.
        witness.tap->forged.emplace_back(notice::Streamed{each.from, {each.view, 0, {UP}, false}});
        Settle();
        EXPECT_EQ(thing->streamed == UP, each.read) << each.from.sender << (each.from.senderWasMaster ? "*" : "");
    }
}

TEST_P(Relay, BoundsRoomsAndConnections) {
    limits.rooms = 1;
    limits.connectionsPerAddress = 2;
    limits.bufferedBytesPerRoom = 100;
    Peer& a = Enter("A");
    Peer& b = Connect("B");
    // Uses up the 100 bytes that the room may buffer. From then on it counts as full for anyone
    // who wants to join.
    a.View().Call("Say", To::OthersBuffered, std::string(100, 'x'));
    b.relay.CreateRoom("second", {});
    Settle();
    b.relay.JoinRoom("R");
    Settle();
    EXPECT_EQ(b.News(), (Lines{"not created TooManyRooms", "not joined RoomFull"}));

    // The third connection from one address, where two are allowed.
    Peer& third = AddPeer("C");
    third.relay.Connect("eu", "C");
    RunUntil([&] { return !third.diary.empty(); });
    EXPECT_EQ(third.News(), Lines{"disconnected ServerFull"});

    // A room ends with its last player.
    a.relay.LeaveRoom();
    Settle();
    // The same request as before, which now fits the limit of one room.
    b.relay.CreateRoom("second", {});
    Settle();
    EXPECT_TRUE(b.relay.InRoom());
}

TEST_P(Relay, GivesUpAVanishedPeerButNotABusyOne) {
    Peer& busy = Enter("A");
    std::optional<Cable> cable;
    std::unique_ptr<ClientLink> link;
    if (GetParam() == Carrier::Loopback) {
        // Runs the connection through a cable that the test can stop. With other carriers the link
        // stays empty and the peer simply goes away further down.
        link = std::make_unique<EnetLink>("127.0.0.1", cable.emplace(Port()).Port());
        // Without pumping nothing passes through the cable.
        eachStep = [&] { cable->Pump(); };
        // Junk on the line, an oversized datagram and one that is no packet, must not keep the
        // connection from working.
        cable->Inject(std::string(9000, 'x'));
        cable->Inject("\x8f\xff\x01\x02 not a packet");
    }
    Peer& vanishing = AddPeer("B", "1", std::move(link));
    vanishing.relay.Connect("eu", "B");
    vanishing.relay.JoinRoom("R");
    // Instantiate returns null until the room has been joined, so this repeats it at each step.
    RunUntil([&] { return vanishing.relay.Instantiate("Avatar", {}, {}) != nullptr; });
    Settle();
    // Later checks then see only what follows from the peer's disappearance.
    ClearDiaries();

    if (cable) {
        // The cable goes dead in both directions, without a goodbye.
        eachStep = {};
        // No step runs in these five seconds, so A is as silent as a game that is busy loading. A
        // must still be connected afterwards.
        std::this_thread::sleep_for(std::chrono::seconds(5));
        RunUntil([&] { return !vanishing.relay.IsConnected(); });
        EXPECT_EQ(vanishing.News(), (Lines{"left", "disconnected ConnectionLost"}));
    }
    // Removes the vanishing peer, the last one added. The reference to it must not be used after
    // this.
    peers.pop_back();
    RunUntil([&] { return !busy.diary.empty(); });
    EXPECT_EQ(busy.News(), Lines{"gone B"});
    EXPECT_TRUE(busy.Things().empty());
}

TEST(ServedRelay, SaysWhyItCannotBeReachedOrListen) {
    const SystemClock clock;
    TestTokens tokens;
    auto server = std::make_unique<EnetRelayServer>(clock, tokens, "127.0.0.1", 0);
    // The port is taken by the first server.
    EXPECT_THROW(EnetRelayServer(clock, tokens, "127.0.0.1", server->Port()), FatalError);

    EnetLink link("127.0.0.1", server->Port());
    // Polls in real time and, after 20 seconds without an event, gives up with a default one
    // instead of hanging.
    const auto next = [&] {
        for (const double end = clock.Now() + 20; clock.Now() < end; usleep(1000))
            if (std::optional<LinkEvent> event = link.Receive()) return *event;
        return LinkEvent();
    };
    link.Open();
    link.Send({Encode(request::Hello{"eu", "1", "A", tokens.Issue("A")}).value()});
    // An answer to the greeting proves that the link was up before the server goes.
    EXPECT_TRUE(std::holds_alternative<Packet>(next()));
    server.reset();
    // A server that shuts down says so, which sets this apart from a lost connection.
    EXPECT_EQ(std::get<DisconnectCause>(next()), DisconnectCause::ServerStopped);
    // The same link can be opened again, but now nobody listens on the port.
    link.Open();
    EXPECT_EQ(std::get<DisconnectCause>(next()), DisconnectCause::Unreachable);
}

TEST(RelayWire, RefusesEveryCutOfAMessageAndSurvivesEveryChangedByte) {
    // Letters of more than one byte and numbers at the ends of their ranges, to reach the less
    // common paths of the encoding.
    Room room{{{{"Scene", 2}}, {"Scene"}}, "R", {{1, "Анна", "id", {{"Weapon", "Axe"}}}}, 1};
    const RelayValues values{true, INT_MIN, -0.5f, "text", Vec3(1, 2, 3)};
    for (const RelayNotice& sample : {RelayNotice(notice::Joined{room, 1}),
                                      RelayNotice(notice::Called{{INT_MAX, true}, {{2, 300}, UINT32_MAX, values}})}) {
        const std::string bytes = Encode(sample).value().bytes;
        // Decoding and encoding again must give the same bytes.
        EXPECT_EQ(Encode(DecodeNotices(bytes).value().at(0)).value().bytes, bytes);
        for (size_t at = 0; at < bytes.size(); ++at) {
            // Starts at length 0, so an empty packet is refused too.
            EXPECT_FALSE(DecodeNotices(bytes.substr(0, at))) << at;
            for (int value = 0; value < 256; ++value) {
                std::string changed = bytes;
                changed[at] = static_cast<char>(value);
                // The result is ignored, since a changed byte may well give another valid message.
                // What matters is that decoding returns at all, for requests as well as notices.
                DecodeNotices(changed);
                DecodeRequests(changed);
            }
        }
    }
    const auto decoded = DecodeNotices(Encode(notice::Called{{}, {{}, 0, values}}).value().bytes);
    EXPECT_EQ(std::get<notice::Called>(decoded.value().at(0)).call.arguments, values);
    // One byte over the limit is enough for a refusal.
    EXPECT_FALSE(DecodeRequests(std::string(MAX_REQUEST_BYTES + 1, '\x04')));
}

} // namespace
} // namespace kelmar::services
