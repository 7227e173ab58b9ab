/*
 * Drives several peers against one relay and checks what each is told about connecting, matching,
 * reserved places, properties, master handover, leaving and scene loads. A test makes peers, calls
 * their relay, lets Settle or RunUntil carry the traffic, then compares diaries. News hands over a
 * peer's diary lines and empties it, so each comparison covers only what came since the last one.
 * Checks made before any step see the peer's own state alone, while those after it also see what
 * the relay answered. Actor numbers follow the order of entry, and a star after the number marks a
 * call made by the master.
 */
#include "services/relay/relay_fixture.h"

namespace kelmar::services {
namespace {

TEST_P(Relay, AJoinAskedForWhileConnectingWaitsAndTakesTheNickname) {
    Peer& host = Enter("A");
    Peer& guest = AddPeer("B");
    // Before Connect a join is refused on the spot with false and leaves no line in the diary.
    // Once Connect has been called the same join is accepted, though no step has run yet.
    EXPECT_FALSE(guest.relay.JoinRoom("R"));
    guest.relay.Connect("eu", "B");
    EXPECT_TRUE(guest.relay.IsConnected());
    EXPECT_TRUE(guest.relay.JoinRoom("R"));
    EXPECT_EQ(guest.News(), Lines{});

    RunUntil([&] { return guest.relay.InRoom() && !host.diary.empty(); });
    EXPECT_EQ(guest.News(), (Lines{"connected", "joined"}));
    // The nickname given to Connect after the peer was made has reached the host with the join.
    EXPECT_EQ(host.News(), Lines{"entered B"});
    EXPECT_EQ(guest.relay.CurrentRoom()->players.at(0).nickname, "A");
    // The user id is blank here. The room "right" in the next test is created with publishUserIds
    // and does show it.
    EXPECT_EQ(guest.relay.CurrentRoom()->players.at(0).userId, "");
    EXPECT_EQ(guest.relay.LocalActor(), 2);
    EXPECT_TRUE(host.relay.IsMasterClient() && !guest.relay.IsMasterClient());
}

TEST_P(Relay, MatchesOnlyOpenVisibleRoomsByTheirLobbyProperties) {
    const Properties solo{{"Squad", 1}, {"Mode", "Expedition"}};
    const auto create = [&](const std::string& name, RoomOptions options) {
        // Each room gets a creator of its own, named like the room, who stays inside and so keeps
        // it alive for the later checks.
        Connect(name).relay.CreateRoom(name, std::move(options));
        Settle();
    };
    // Each of these five rooms misses the search for solo by one thing only. Here it is the value:
    // Squad is 2 where 1 is asked for.
    create("pairs", {{{"Squad", 2}, {"Mode", "Expedition"}}, {"Squad", "Mode"}});
    // Has both wanted values but offers only Squad to the lobby, so a search that also names Mode
    // must not find it.
    create("unlisted", {solo, {"Squad"}});
    create("hidden", {.properties = solo, .lobbyKeys = {"Squad", "Mode"}, .isVisible = false});
    create("closed", {.properties = solo, .lobbyKeys = {"Squad", "Mode"}, .isOpen = false});
    // One place, and the creator already fills it.
    create("full", {.properties = solo, .lobbyKeys = {"Squad", "Mode"}, .maxPlayers = 1});

    Peer& seeker = Connect("S");
    // Asking by name tells the reasons apart, where the random search only says that nothing
    // matched. A hidden room still occupies its name, so creating another "hidden" fails.
    const std::pair<Action, std::string> refusals[] = {
        {[&] { seeker.relay.JoinRandomRoom(solo); }, "not matched NoMatch"},
        {[&] { seeker.relay.JoinRoom("closed"); }, "not joined RoomClosed"},
        {[&] { seeker.relay.JoinRoom("full"); }, "not joined RoomFull"},
        {[&] { seeker.relay.JoinRoom("absent"); }, "not joined NoSuchRoom"},
        {[&] { seeker.relay.CreateRoom("hidden", {}); }, "not created NameTaken"}};
    for (const auto& [ask, answer] : refusals) {
        ask();
        Settle();
        EXPECT_EQ(seeker.News(), Lines{answer});
    }

    create("right", {.properties = solo, .lobbyKeys = {"Squad", "Mode"}, .publishUserIds = true});
    // The creator was added last, so it is at the back of peers. Creating a room also joins it,
    // which gives two lines in this order.
    EXPECT_EQ(peers.back().News(), (Lines{"created", "joined"}));
    seeker.relay.JoinRandomRoom(solo);
    Settle();
    ASSERT_TRUE(seeker.relay.InRoom());
    EXPECT_EQ(seeker.relay.CurrentRoom()->name, "right");
    EXPECT_EQ(seeker.relay.CurrentRoom()->properties, solo);
    EXPECT_EQ(seeker.relay.CurrentRoom()->players.at(0).userId, "right");
}

TEST_P(Relay, RegionsAndVersionsKeepPlayersApart) {
    Peer& leader = Enter("A");
    Peer& member = Connect("B");
    // C differs from A only in region, D only in version. Either difference is enough to make room
    // R and player A invisible.
    for (Peer* stranger : {&Connect("C", "us"), &Connect("D", "eu", "2")}) {
        stranger->relay.JoinRoom("R");
        stranger->relay.FindFriends({"A"});
        Settle();
        EXPECT_EQ(stranger->News(), Lines{"not joined NoSuchRoom"});
        EXPECT_FALSE(stranger->friends.at(0).isOnline);
        // The stranger counts itself and nobody else.
        EXPECT_EQ(stranger->relay.PlayersOnline(), 1);
    }
    member.relay.FindFriends({"A", "B"});
    Settle();
    EXPECT_EQ(member.friends.at(0).roomName, "R");
    // A friend who is connected but in no room is online with an empty room name.
    EXPECT_TRUE(member.friends.at(1).isOnline && member.friends.at(1).roomName.empty());
    // A and B make two; C and D are still connected and must not be counted.
    RunUntil([&] { return leader.relay.PlayersOnline() == 2; });
}

// Four places: A holds one, B enters on the one kept for "backend-B", D takes the free one, and
// the last stays kept for C. E is therefore turned away with only three players inside.
TEST_P(Relay, KeepsAPlaceUnderEitherId) {
    Peer& leader = Connect("A");
    const Lines expected{"backend-B", "C"};
    leader.relay.CreateRoom("R", {.maxPlayers = 4, .expectedUsers = expected});
    Settle();
    Peer& member = Enter("B");
    Peer& stranger = Enter("D");
    Peer& tooMany = Connect("E");
    tooMany.relay.JoinRoom("R");
    // Neither caller is the master. D gives the right comparison but is not on the list, and B is
    // on the list but compares with a stale one, so the list must survive both requests.
    stranger.relay.SetExpectedUsers({}, expected);
    member.relay.SetExpectedUsers({"C"}, Lines{"stale"});
    Settle();
    EXPECT_EQ(tooMany.News(), Lines{"not joined RoomFull"});
    EXPECT_EQ(leader.relay.CurrentRoom()->expectedUsers, expected);

    member.relay.SetExpectedUsers({"C"}, expected);
    Settle();
    EXPECT_EQ(stranger.relay.CurrentRoom()->expectedUsers, Lines{"C"});
    // C gets the place that was refused to E, which brings the count to A, B, D and C.
    EXPECT_EQ(Enter("C").relay.CurrentRoom()->PlayerCount(), 4);
}

TEST_P(Relay, SetsPropertiesOnlyWhileTheExpectedOnesHold) {
    Peer& a = Enter("A");
    Peer& b = Enter("B");
    a.relay.SetRoomProperties({{"Drops", 1}});
    // The second argument is a condition on the current values. Drops goes from 1 to 2 here, so
    // the next call, which still expects 1, changes nothing and is not announced.
    a.relay.SetRoomProperties({{"Drops", 2}}, {{"Drops", 1}});
    a.relay.SetRoomProperties({{"Drops", 3}}, {{"Drops", 1}});
    Settle();
    b.relay.SetPlayerProperties({{"Weapon", "Knife"}});
    // Setting an equal value is still announced, hence two lines for B. The Axe is refused because
    // Weapon is Knife, not None.
    b.relay.SetPlayerProperties({{"Weapon", "Knife"}});
    b.relay.SetPlayerProperties({{"Weapon", "Axe"}}, {{"Weapon", "None"}});
    Settle();
    for (Peer* peer : {&a, &b})
        EXPECT_EQ(peer->News(), (Lines{"room properties", "room properties", "properties of B", "properties of B"}));
    // C enters after the changes and must find the same values as those who saw them happen.
    for (Peer* peer : {&a, &b, &Enter("C")}) {
        EXPECT_EQ(peer->relay.CurrentRoom()->properties.Get<int>("Drops"), 2);
        EXPECT_EQ(peer->relay.CurrentRoom()->FindPlayer(2)->properties.Get<std::string>("Weapon"), "Knife");
    }
}

TEST_P(Relay, HandsTheMastersRoleOverWithoutAnOverlap) {
    Peer& a = Enter("A");
    Peer& b = Enter("B");
    Peer& c = Enter("C");
    a.View().Call("Order", To::All, "last");
    EXPECT_TRUE(a.relay.SetMasterClient(3));
    // The old master gives up the role and the room's view within the call, before the heir has
    // heard of it. For a moment there may be no master, but never two.
    EXPECT_FALSE(a.relay.IsMasterClient() || a.View().IsMine());
    // Order needs the master's role, so this call is dropped at its source and not even A hears
    // it.
    a.View().Call("Order", To::All, "too late");
    Settle();
    for (Peer& peer : peers) EXPECT_EQ(peer.News(), (Lines{"1*: last", "master 3"}));
    EXPECT_TRUE(c.View().IsMine());

    // The heir leaves while the role is on its way to it.
    b.relay.Disconnect();
    // C has not yet been told that B is gone, so it offers the role to an actor who can no longer
    // take it.
    c.relay.SetMasterClient(2);
    RunUntil([&] { return a.relay.CurrentRoom()->PlayerCount() == 2; });
    Settle();
    // Exactly one of the two is master, whichever it is, and the next line checks that both name
    // the same one.
    EXPECT_NE(a.relay.IsMasterClient(), c.relay.IsMasterClient());
    EXPECT_EQ(a.relay.CurrentRoom()->masterActor, c.relay.CurrentRoom()->masterActor);
}

TEST_P(Relay, LeavingCountsAtOnceAndOnlyItsCallbacksComeLater) {
    Peer& a = Enter("A");
    Peer& b = Enter("B");
    const Ref<Object> avatar = b.relay.Instantiate("Avatar", {}, {});
    // Still under way when B leaves, so B must not hear it. B's own "bye" was sent before leaving
    // and must reach A.
    a.View().Call("Say", To::Others, "in flight");
    b.View().Call("Say", To::Others, "bye");
    b.relay.LeaveRoom();
    EXPECT_FALSE(b.relay.InRoom() || avatar->Get<NetworkView>()->IsMine());
    EXPECT_TRUE(avatar->IsAwaitingDestruction());
    // Outside a room a call does not run locally either, although To::All normally does so at
    // once.
    b.View().Call("Say", To::All, "outside");

    // A join that is given up leaves no trace either, and the next one works.
    b.relay.CreateRoom("given up", {});
    b.relay.LeaveRoom();
    b.relay.CreateRoom("own", {});
    EXPECT_EQ(b.News(), Lines{});
    Settle();
    // The abandoned room gives neither "created" nor "joined"; the two lines belong to "own".
    EXPECT_EQ(b.News(), (Lines{"left", "created", "joined"}));
    EXPECT_EQ(b.relay.CurrentRoom()->name, "own");
    EXPECT_EQ(a.News(), (Lines{"2: bye", "gone B"}));

    b.relay.LeaveRoom();
    b.relay.JoinRoom("R");
    Settle();
    ClearDiaries();
    a.relay.Disconnect();
    EXPECT_FALSE(a.relay.IsConnected() || a.relay.InRoom());
    EXPECT_EQ(a.News(), Lines{});
    // Connects again before the callbacks of the disconnect have been given. They must still come
    // first, in the order left, disconnected, connected.
    a.relay.Connect("us", "A");
    // Reads diary.size() because News would empty the diary on every pass of the wait.
    RunUntil([&] { return b.relay.IsMasterClient() && a.diary.size() == 3; });
    EXPECT_EQ(a.News(), (Lines{"left", "disconnected ByClient", "connected"}));
}

// The call has to be delivered ahead of the news that its sender is gone, and still carries the
// star of the master A was when it sent it.
TEST_P(Relay, WhatWasSentBeforeDisconnectingStillArrives) {
    Peer& a = Enter("A");
    Peer& b = Enter("B");
    a.View().Call("Say", To::Others, "last words");
    a.relay.Disconnect();
    RunUntil([&] { return b.relay.IsMasterClient(); });
    EXPECT_EQ(b.News(), (Lines{"1*: last words", "gone A", "master 2"}));
}

TEST_P(Relay, HoldsMessagesWhileTheRoomsSceneLoads) {
    Peer& a = Enter("A");
    Peer& slow = Enter("B");
    // Only the master may load the room's scene, and not a second time while a load is running.
    EXPECT_FALSE(slow.relay.LoadScene(ZONE_SCENE));
    EXPECT_TRUE(a.relay.LoadScene(ZONE_SCENE));
    EXPECT_FALSE(a.relay.LoadScene(ZONE_SCENE));
    RunUntil([&] { return !slow.diary.empty(); });
    // Keeps B's load from finishing. Its progress then stays at 0.9 until activation is allowed,
    // so B is held in the middle of loading for as long as the test needs.
    slow.world.Scenes().CurrentLoad()->allowActivation = false;
    RunUntil([&] { return a.world.Scenes().ActiveIndex() == ZONE_SCENE; });
    EXPECT_EQ(a.News(), (Lines{"loading 2", "loaded"}));

    a.world.FindByName("Door")->Get<NetworkView>()->Call("Say", To::OthersBuffered, "door");
    a.View().Call("Say", To::AllViaServer, "driver");
    // A hears "driver" only once the relay has passed it on, so by then both calls have been sent
    // on their way. B must still show nothing but the start of its load.
    RunUntil([&] { return !a.diary.empty() && slow.world.Scenes().CurrentLoad()->Progress() == 0.9f; });
    EXPECT_EQ(slow.News(), Lines{"loading 2"});
    slow.world.Scenes().CurrentLoad()->allowActivation = true;
    Settle();
    EXPECT_EQ(slow.News(), (Lines{"loaded", "1*: door", "1*: driver"}));

    Peer& late = Connect("C");
    late.relay.JoinRoom("R");
    Settle();
    // A latecomer loads the scene before it is given the buffered call, whose view is on the Door.
    // "driver" was not buffered and is gone.
    EXPECT_EQ(late.News(), (Lines{"joined", "loading 2", "loaded", "1*: door"}));
}

} // namespace
} // namespace kelmar::services
