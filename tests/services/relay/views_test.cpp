/*
 * Checks the calls, objects and streamed values that travel through network views: who receives a
 * call, in which order, who may make it, and what becomes of objects when their owner leaves.
 * Peers call on the room's own view or on views of objects they instantiate, and the receiving
 * probes write what arrives into their peer's diary. News empties that diary, so a second look
 * after Settle shows only what came over the line. The last test measures how much of the line a
 * crowd of objects takes.
 */
#include "services/relay/relay_fixture.h"
#include "support/log_capture.h"

namespace kelmar::services {
namespace {

// The object must carry a NetworkView; the result is dereferenced unchecked.
NetworkView& ViewOf(const Ref<Object>& object) {
    return *object->Get<NetworkView>();
}

TEST_P(Relay, DeliversEachTargetToItsPeers) {
    Peer& master = Enter("A");
    Peer& sender = Enter("B");
    Peer& other = Enter("C");
    struct Case {
        To target;
        // Whether the sender hears its call inside Call itself, whether it hears it only after the
        // trip through the relay, and whether a peer that is neither sender nor master hears it.
        bool atOnce, later, toOther;
    };
    for (const Case& each : {Case{To::All, true, false, true},
                             {To::Others, false, false, true},
                             {To::Master, false, false, false},
                             {To::AllBuffered, true, false, true},
                             {To::OthersBuffered, false, false, true},
                             {To::AllViaServer, false, true, true},
                             {To::AllBufferedViaServer, false, true, true}}) {
        SCOPED_TRACE(EnumName(each.target));
        const Lines heard{fmt::format("2: {}", EnumName(each.target))};
        sender.View().Call("Say", each.target, EnumName(each.target));
        EXPECT_EQ(sender.News(), each.atOnce ? heard : Lines{});
        Settle();
        // The diary was emptied above, so a call that ran at once and then came back from the
        // relay as well would show up here.
        EXPECT_EQ(sender.News(), each.later ? heard : Lines{});
        EXPECT_EQ(other.News(), each.toOther ? heard : Lines{});
        // The master is among the receivers of every target, as the sender is not the master.
        EXPECT_EQ(master.News(), heard);
    }
    master.View().Call("Say", To::Master, "myself");
    // A master calling To::Master is its own receiver and hears it without a step.
    EXPECT_EQ(master.News(), Lines{"1*: myself"});

    sender.relay.LeaveRoom();
    Settle();
    EXPECT_EQ(master.News(), Lines{"gone B"});
    Peer& late = Connect("D");
    late.relay.JoinRoom("R");
    Settle();
    // Buffered calls on the room's view outlive the player who made them, and keep their order and
    // sender number.
    EXPECT_EQ(late.News(), (Lines{"joined", "2: AllBuffered", "2: OthersBuffered", "2: AllBufferedViaServer"}));
}

TEST_P(Relay, ARoomHasOneOrder) {
    for (const char* name : {"A", "B", "C"}) Enter(name);
    for (int round = 0; round < 100; ++round) {
        // Lengths grow from 0 to 1980 characters, so the order has to hold for short and long
        // calls alike. Three callers over 100 rounds make the 300 lines expected below.
        for (Peer& peer : peers) peer.View().Call("Say", To::AllViaServer, std::string(round * 20, 'x'));
        Step();
    }
    Settle();
    EXPECT_EQ(peers.front().diary.size(), 300u);
    for (Peer& peer : peers) EXPECT_TRUE(peer.diary == peers.front().diary);
}

TEST_P(Relay, RoomObjectsPassOnAndALeaversOwnGoWithTheirCalls) {
    Peer& a = Enter("A");
    Peer& b = Enter("B");
    // Only the master may make room objects.
    EXPECT_FALSE(b.relay.InstantiateRoomObject("Infected", {}, {}));
    const Ref<Object> avatar = a.relay.Instantiate("Avatar", {}, {}, {"avatar"});
    const Ref<Object> crate = a.relay.InstantiateRoomObject("Infected", {1, 2, 3}, Euler(0, 90, 0), {"crate"});
    const Ref<Object> removed = a.relay.InstantiateRoomObject("Infected", {}, {}, {"removed"});
    const Ref<Object> died = a.relay.InstantiateRoomObject("Infected", {}, {}, {"died"});
    EXPECT_EQ(a.News().size(), 4u);
    // Each object sends a buffered call with its own name, taken from its instantiation data, so
    // that the latecomer's diary tells whose calls were kept.
    for (const Ref<Object>& object : {avatar, crate, removed, died})
        ViewOf(object).Call("Act", To::OthersBuffered,
                            ValueAt<std::string>(ViewOf(object).InstantiationData(), 0).value());
    a.relay.Destroy(*removed);
    // Destroying the object directly, without asking the relay, must remove it for the others just
    // as well.
    died->Destroy();
    Step();
    Settle();
    // Four objects made and four calls. The removals add no line but leave only the avatar and the
    // crate.
    EXPECT_EQ(b.News().size(), 8u);
    ASSERT_EQ(b.Things().size(), 2u);
    EXPECT_FALSE(b.Things()[0]->view->IsMine() || b.Things()[1]->view->IsMine());

    a.relay.LeaveRoom();
    Settle();
    EXPECT_EQ(b.News(), (Lines{"gone A", "master 2"}));
    // The one who leaves loses the crate too, while for B it lives on under the new master.
    EXPECT_TRUE(a.Things().empty());
    ASSERT_EQ(b.Things().size(), 1u);
    EXPECT_TRUE(b.Things()[0]->view->IsMine());

    Peer& late = Connect("C");
    late.relay.JoinRoom("R");
    Settle();
    // Only the crate and its call are replayed. The calls of the avatar and of the two destroyed
    // objects went with them.
    EXPECT_EQ(late.News(), (Lines{"joined", "made crate owned by -1", "1*: crate"}));
    EXPECT_EQ(late.Things().at(0)->GetObject().Position(), Vec3(1, 2, 3));
    EXPECT_LT(Distance(late.Things().at(0)->GetObject().Forward(), RIGHT), 1e-3f);

    // The new master's values now drive the crate, so the right to stream has passed on together
    // with the object.
    b.Things()[0]->streamed = UP;
    RunUntil([&] { return late.Things().at(0)->streamed == UP; });
}

TEST_P(Relay, OnlyTheControllerRemovesUnlessTheTemplateAllowsIt) {
    Peer& master = Enter("A");
    Peer& owner = Enter("B");
    owner.relay.Instantiate("Avatar", {}, {});
    owner.relay.Instantiate("Mine", {}, {});
    Settle();
    // The master owns neither object. Its request removes "Mine", but the avatar must stay for
    // everyone, the master included.
    for (const Ref<Probe>& thing : master.Things()) master.relay.Destroy(thing->GetObject());
    Settle();
    for (Peer& peer : peers) {
        ASSERT_EQ(peer.Things().size(), 1u);
        EXPECT_EQ(peer.Things()[0]->GetObject().Name(), "Avatar(Clone)");
    }
}

TEST_P(Relay, DropsCallsThatDoNotFitTheirDeclaration) {
    Peer& master = Enter("A");
    Peer& owner = Enter("B");
    Peer& forger = Enter("C");
    owner.relay.Instantiate("Avatar", {}, {});
    Settle();
    NetworkView& view = *forger.Things().at(0)->view;
    // Takes arguments of any type and number, so that calls can be sent that do not fit the
    // declaration of Hurt.
    const auto hurt = [&view](const auto&... arguments) { view.Call("Hurt", To::Others, arguments...); };

    const LogCapture log;
    view.Call("Order", To::Others, "not the master");
    view.Call("Act", To::Others, "not the owner");
    view.Call("Unknown", To::Others);
    // The byte 0xff cannot occur in valid UTF-8.
    view.Call("Say", To::Others, "\xff");
    // Each of these nine calls breaks one thing: an int for a float, one argument too few, one too
    // many, a negative and a not-a-number amount, an actor who is not the caller, an int for a
    // Stance, an infinite vector, and UP where RIGHT is accepted.
    hurt(5, 3, Stance::Up, RIGHT);
    hurt(5.0f, 3, Stance::Up);
    hurt(5.0f, 3, Stance::Up, RIGHT, true);
    hurt(-5.0f, 3, Stance::Up, RIGHT);
    hurt(NAN, 3, Stance::Up, RIGHT);
    hurt(5.0f, 1, Stance::Up, RIGHT);
    hurt(5.0f, 3, 2, RIGHT);
    hurt(5.0f, 3, Stance::Up, Vec3(0, INFINITE, 0));
    hurt(5.0f, 3, Stance::Up, UP);
    // These two are valid. Zero is an allowed amount, and NO_ACTOR may stand in place of the
    // caller's own number.
    hurt(5.0f, 3, Stance::Crouched, RIGHT);
    hurt(0.0f, NO_ACTOR, Stance::Up, RIGHT);
    Settle();
    for (Peer* peer : {&master, &owner}) EXPECT_EQ(peer->News(), (Lines{"hurt 5 by 3 Crouched", "hurt 0 by -1 Up"}));
    // Four calls before the hurt series and nine in it make 13, and each of the two receivers logs
    // its own refusal.
    EXPECT_EQ(log.Count("dropped"), 2 * 13);

    // Being master does not replace ownership: Act is dropped even on the caller's own side.
    master.Things().at(0)->view->Call("Act", To::All, "the master is not the owner");
    owner.Things().at(0)->view->Call("Act", To::All, "mine");
    Settle();
    for (Peer& peer : peers) EXPECT_EQ(peer.News(), Lines{"2: mine"});
}

TEST_P(Relay, AHordeArrivesAtOnceAndFitsItsShareOfTheLine) {
    constexpr size_t HORDE = 300;
    Peer& master = Enter("A");
    Peer& peer = Enter("B");
    for (size_t i = 0; i < HORDE; ++i)
        ViewOf(master.relay.InstantiateRoomObject("Infected", {}, {})).Call("Order", To::Others, "Idle State");
    master.View().Call("Say", To::AllViaServer, "sent");
    // Runs the master alone, in tiny time steps, until its marker has come back. The whole horde
    // has then reached the relay before the peer's world runs again.
    while (master.diary.empty()) {
        clock.Advance(FRAME / 100);
        master.world.RunFrame();
    }
    int framesWithArrivals = 0;
    // Counts the steps in which the peer's diary grew. The exchange stores the new size and
    // returns the old one for the comparison.
    eachStep = [&, before = size_t{0}]() mutable {
        framesWithArrivals += std::exchange(before, peer.diary.size()) != peer.diary.size();
    };
    Settle();
    EXPECT_EQ(std::ranges::count(peer.diary, "1*: Idle State"), HORDE);
    EXPECT_LE(framesWithArrivals, GetParam() == Carrier::InProcess ? 1 : 20);

    // Each streams twice a second and gets a call every two seconds.
    constexpr int SECONDS = 4;
    const uint64_t before = peer.relay.Traffic().bytesIn;
    const std::vector<Ref<Probe>> horde = master.Things();
    for (int tick = 0; tick < 10 * SECONDS; ++tick) {
        for (size_t i = 0; i < HORDE; ++i) {
            // The index staggers the load evenly: on each tick 60 of the 300 stream and 15 make a
            // call. An empty optional means nothing to stream.
            horde[i]->streamed = (i + tick) % 5 == 0 ? std::optional(Vec3(tick)) : std::nullopt;
            if ((i + tick) % 20 == 0) horde[i]->view->Call("Order", To::Others, "Patrol State");
        }
        for (int frame = 0; frame < 6; ++frame) Step();
    }
    for (const Ref<Probe>& infected : horde) infected->streamed.reset();
    Settle();
    const uint64_t perSecond = (peer.relay.Traffic().bytesIn - before) / SECONDS;
    // A lower bound of two positions per object and second, so that the upper bound cannot be met
    // by sending nothing.
    EXPECT_GT(perSecond, 2 * HORDE * sizeof(Vec3));
    // Frames run faster than real time here, so a busy machine makes real sockets send some of it twice.
    EXPECT_LT(perSecond, GetParam() == Carrier::InProcess ? 20'000u : 32'000u);
    RecordProperty("bytesPerSecond", static_cast<int>(perSecond));
    // The last tick is 39 and each object streams once in any five ticks, so its last value is at
    // least 35. The bound of 34 leaves one tick to spare.
    for (const Ref<Probe>& infected : peer.Things()) EXPECT_GE(infected->streamed.value().x, 10 * SECONDS - 6);
}

} // namespace
} // namespace kelmar::services
