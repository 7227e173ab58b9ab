/*
 * Puts several players through the backend and the relay and checks what each sees of the others.
 * A script runs once for every player, who tells itself apart by Index(); Player brings it from
 * sign-in to a full room, after which player 0 mostly acts and the rest watch. Share, Await,
 * Gather and Barrier pass values and set the order between the players, and each player's world
 * advances through the frame callback that Player installs.
 */
#include "support/party.h"

#include <csignal>

#include <gtest/gtest.h>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/backend/backend.h"
#include "platform/core/build_settings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/relay/animator_sync.h"
#include "platform/relay/placement_sync.h"
#include "platform/relay/relay_client.h"
#include "platform/storage/device.h"

namespace kelmar {
namespace {

constexpr PartyOptions BAD_LINE{.delay = 0.15, .loss = 0.05f};

// Both layers start at weight 0, and just layer 1 is synchronised. Throw is parameter 1, the index
// that TimesTriggered is asked for later.
void BuildWalker(Object& root) {
    const std::vector<AnimatorParameter> parameters{{"Pose", ParameterKind::Int}, {"Throw", ParameterKind::Trigger}};
    const AnimatorLayer layer{.states = {{"Idle"}}, .weight = 0};
    root.Add<NetworkView>();
    root.Add<PlacementSync>();
    Object& model = root.AddChild("Model");
    model.Add<Animator>(MakeAsset(AnimatorController(parameters, {layer, layer})));
    AnimatorSync& sync = model.Add<AnimatorSync>();
    sync.parameters = {"Pose", "Throw"};
    sync.layers = {1};
}

/// Signs in at the backend and joins the party's room, whose master is player 0.
struct Player {
    // The members are made in the order of their declaration, each from those before it: the relay
    // takes its tokens from the backend. The frame callback holds this, so a Player has to stay
    // where it was made.
    explicit Player(PartyPlayer& me)
        : world(me.GetClock(), me.Index()),
          backend(world.Provide<Backend>(world, me.MakeBackendTransport(),
                                         BuildSettings::Read(Tables::BesideProgram()).titleId)),
          relay(world.Provide<RelayClient>(world, me.MakeRelayTransport(), TokensFrom(backend), "1")) {
        world.Provide<AnimationSystem>(world);
        world.GetResources().AddTemplate("Walker", BuildWalker);
        me.frame = [this] { world.RunFrame(); };

        const auto connect = [this](const SignInResult& account) {
            userId = account.playerTitleId;
            relay.Connect("eu", userId);
        };
        backend.SignInWithDevice({NewGuid()}, true, {}, connect, {});
        EXPECT_TRUE(me.RunUntil([this] { return relay.IsConnected(); }, 5));
        if (me.Index() == 0)
            relay.CreateRoom("Camp", {.publishUserIds = true});
        else
            relay.JoinRoom(*me.Await("room").AsString());
        EXPECT_TRUE(me.RunUntil([this] { return relay.InRoom(); }, 5));
        // Shared once player 0 is in the room, so the others, who wait for the name, can't try to
        // join before the room exists.
        if (me.Index() == 0) me.Share("room", relay.CurrentRoom()->name);
        EXPECT_TRUE(me.RunUntil([&] { return relay.CurrentRoom()->PlayerCount() == me.Count(); }, 5));
        me.Barrier("all in");
    }

    World world;
    Backend& backend;
    RelayClient& relay;
    std::string userId;
};

TEST(Party, PlayersMeetOnOneClockAndPlayOnWithoutTheMaster) {
    const auto script = [](PartyPlayer& me) {
        Player player(me);
        const Room& room = *player.relay.CurrentRoom();
        const std::vector<Json> ids = me.Gather("ids", player.userId);
        for (const RoomPlayer& each : room.players) EXPECT_EQ(std::ranges::count(ids, Json(each.userId)), 1);

        // Players rest from 0 to 5 s, and yet after the barrier their clocks have to read exactly
        // the same.
        me.RunFor(me.Index());
        me.Barrier("rested");
        const double now = me.GetClock().Now();
        for (const Json& time : me.Gather("time", now)) EXPECT_EQ(time.AsNumber(), now);

        if (me.Index() == 0) {
            me.CutRelay();
            EXPECT_TRUE(me.RunUntil([&] { return !player.relay.IsConnected(); }, 4));
            return;
        }
        ASSERT_TRUE(me.RunUntil([&] { return room.PlayerCount() == 5; }, 4));
        // The room must hold on to the lost player for more than 3.1 s and let go of it within 4;
        // then exactly one of the five who are left is master.
        EXPECT_GT(me.GetClock().Now() - now, 3.1);
        EXPECT_EQ(std::ranges::count(me.Gather("master", player.relay.IsMasterClient()), Json(true)), 1);
    };
    PlayTogether(6, script, BAD_LINE);
}

TEST(Party, WhateverGoesWrongForOnePlayerFailsTheTest) {
    const std::pair<PartyScript, std::string> cases[] = {
        {[](PartyPlayer&) { EXPECT_TRUE(false) << "a wrong value"; }, "a wrong value"},
        {[](PartyPlayer&) { FAIL() << "cannot go on"; }, "cannot go on"},
        {[](PartyPlayer&) { Log::Error("a defect"); }, "a defect"},
        {[](PartyPlayer&) { throw std::runtime_error("a surprise"); }, "a surprise"},
        {[](PartyPlayer&) { raise(SIGTERM); }, "crashed"},
        {[](PartyPlayer& me) { me.Await("never shared"); }, "player 1 waits for \"never shared\""},
        {[](PartyPlayer& me) { me.RunFor(11); }, "stuck at 10"}};
    // Player 1 goes wrong while player 0 heads for the barrier. Exactly one failure may come back,
    // so a vain wait of player 0 must not count as another, and even the raised signal must leave
    // this test running.
    for (const auto& each : cases) {
        const auto script = [&each](PartyPlayer& me) {
            if (me.Index() == 1) each.first(me);
            me.Barrier("end");
        };
        const std::vector<PartyFailure> failures = RunParty(2, script, {.maxSeconds = 10});
        ASSERT_EQ(failures.size(), 1u) << each.second;
        EXPECT_NE(failures[0].text.find(each.second), std::string::npos) << failures[0].text;
    }
}

TEST(PlacementSync, ACopyGlidesOnABadLineAndComesToRestInTheRightPlace) {
    constexpr float STEP = 0.05f;
    constexpr int STEPS = 1200;
    const auto script = [](PartyPlayer& me) {
        Player player(me);
        if (me.Index() == 0) player.relay.Instantiate("Walker", {}, {});
        me.RunFor(2);
        const Ref<Object> walker = player.world.FindByName("Walker(Clone)");
        ASSERT_TRUE(walker);

        int stalls = 0;
        for (int step = 1; step <= STEPS; ++step) {
            const float before = walker->Position().x;
            // Computed from the step number rather than added up, so no rounding gathers. The last
            // step gives 0.05 * 1200 = 60 m and 0.075 * 1200 = 90 degrees, which is the turn from
            // forward to RIGHT.
            if (me.Index() == 0) walker->SetPositionAndRotation(RIGHT * (STEP * step), Euler(0, 0.075f * step, 0));
            me.RunFrames(1);
            const float moved = walker->Position().x - before;
            ASSERT_GE(moved, 0);
            EXPECT_LT(moved, 2.5f * STEP) << step;
            stalls += moved < STEP / 2;
        }
        EXPECT_LT(stalls, STEPS / 10);
        me.RunFor(2);
        EXPECT_FLOAT_EQ(walker->Position().x, STEP * STEPS);
        EXPECT_LT(Distance(walker->Forward(), RIGHT), 1e-3f);

        if (me.Index() == 0) walker->SetPosition(UP * 500.0f);
        ASSERT_TRUE(me.RunUntil([&] { return walker->Position().y > 0; }, 2));
        // Checked as soon as the copy shows any height: a jump of 500 m has to arrive whole, not
        // glide.
        EXPECT_EQ(walker->Position(), UP * 500.0f);
        me.Barrier("seen");
    };
    PlayTogether(2, script, BAD_LINE);
}

TEST(AnimatorSync, NoTriggerAndNoChangeIsLost) {
    // Static, because EXPECT_EQ takes it by reference, which a lambda without captures can't do
    // with a plain local constant.
    static constexpr uint32_t THROWS = 20;
    const auto script = [](PartyPlayer& me) {
        Player player(me);
        if (me.Index() == 0) player.relay.Instantiate("Walker", {}, {});
        me.RunFor(1);
        const Ref<Animator> animator = player.world.Find<Animator>();
        ASSERT_TRUE(animator);
        for (uint32_t i = 1; i <= THROWS; ++i) {
            if (me.Index() == 0) animator->SetTrigger("Throw");
            me.RunFor(0.1);
        }
        if (me.Index() == 0) {
            animator->SetInt("Pose", 2);
            animator->SetLayerWeight(1, 0.75f);
        }
        me.RunFor(0.7);
        EXPECT_EQ(animator->GetInt("Pose"), 2);
        EXPECT_EQ(animator->GetLayerWeight(1), 0.75f);
        me.RunFor(3);
        // Exact in both directions: with half of the messages lost, no throw may go missing and
        // none may count twice.
        EXPECT_EQ(animator->TimesTriggered(1), THROWS);
    };
    PlayTogether(2, script, {.delay = 0.15, .loss = 0.5f});
}

} // namespace
} // namespace kelmar
