/*
 * Runs one script on several peers of a room at once and checks that they share the same zone,
 * also when the master leaves or falls silent. Each script builds a Peer, waits for the game and
 * then branches on the player's index. Barrier lines the peers up and Gather exchanges their
 * answers, so those still playing must all reach these calls. Containers and Infected turn the
 * state of a zone into text for that comparison.
 */
#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "common/tools/development_aids.h"
#include "online/lobby/relay_lobby.h"
#include "platform/relay/relay_client.h"
#include "shelter/windows/loot.h"
#include "support/party_game.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/player/player_controller.h"
#include "survivor/ragdoll/ragdoll.h"
#include "zone/game/authority.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/game/layers.h"
#include "zone/horde/horde_mode.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_health.h"
#include "zone/loot/car_container.h"
#include "zone/loot/dynamic_container.h"
#include "zone/loot/item_loot_sync.h"

namespace kelmar {
namespace {

// A delay of 0.1 seconds lasts three frames of 1/30, so peers act on news that is some frames old
// and their requests can cross.
const PartyOptions SLOW_LINE{.delay = 0.1, .frameSeconds = 1.0 / 30};

/// One peer of a room in the arena, of which player 0 is the first master.
class Peer {
public:
    Peer(PartyPlayer& me, GameMode::Mode mode) : party(me) {
        player.EnterShelter(fmt::format("Peer{}", me.Index()));
        arena::Install(TheWorld().Scenes());
        RelayLobby::ConnectToMasterServer("eu");
        if (me.Index() == 0) {
            Relay().CreateRoom("Arena", {.properties = {{RelayLobby::GAME_MODE, std::string(EnumName(mode))},
                                                        {RelayLobby::SCENE_KEY, mode == GameMode::Mode::Horde ? 3 : 2},
                                                        {RelayLobby::INITIAL_HORDE_LEVEL, 1}}});
            EXPECT_TRUE(me.RunUntil([] { return Relay().InRoom(); }, 5));
        }
        // Peers enter one at a time: everyone meets at each turn, and a peer reaches the next only
        // after its own wait to be in the room. Player 1 thus joins before player 2, which fits
        // the index plus one that the tests pass to FindAvatarOf.
        for (int turn = 1; turn < me.Count(); ++turn) {
            me.Barrier(fmt::format("join {}", turn));
            if (turn != me.Index()) continue;
            Relay().JoinRoom("Arena");
            EXPECT_TRUE(me.RunUntil([] { return Relay().InRoom(); }, 5));
        }
    }

    static RelayClient& Relay() { return Use<RelayClient>(); }

    [[nodiscard]] bool WaitForStart() const {
        return party.RunUntil([] { return GameManager::instance && GameManager::instance->isGameStarted; }, 60);
    }

    // Null answers are skipped, so the comparison still works after a peer has left its script.
    void ExpectAgreement(const std::string& what, const std::string& mine) const {
        for (const Json& theirs : party.Gather(what, mine))
            if (!theirs.IsNull()) {
                EXPECT_EQ(*theirs.AsString(), mine) << what;
            }
    }

    // The order of these members matters: the game is built from the party and the player from the
    // game.
    PartyPlayer& party;
    PartyGame game{party};
    TestPlayer player{game};
};

// Writes a line per container, such as "7 ak47|1 free"; the format has no space before the last
// word because a list of items ends in one. The containers are not sorted, so their order has to
// match between peers too.
std::string Containers() {
    std::string all;
    for (const Ref<Lootable>& container : FindAll<Lootable>()) {
        const Ref<CarContainer> car = container.As<CarContainer>();
        all += fmt::format("{} {}{}{}\n", container->refNumber, container->itemsInContainer,
                           container->GetObject().IsOnLayer(Layers::interactableMask) ? "free" : "held",
                           car && car->alarmActive ? " armed" : "");
    }
    return all;
}

// The height scale is included so that peers must also agree on the size of each infected.
std::string Infected() {
    std::string all;
    for (const Ref<EnemyController>& infected : LivingInfected())
        all += fmt::format("{} {} {}\n", infected->GetObject().Name(), infected->GetObject().LocalScale().y,
                           infected->EnemyHealth->currentHealth);
    return all;
}

// Searches inactive objects too, as the window is also asked about on peers that have nothing
// open.
Loot& Window() {
    return *Find<Loot>(Search::IncludeInactive);
}

TEST(ZoneTogether, OneOfTwoGetsAContainerAndALeaversIsFreed) {
    const auto script = [](PartyPlayer& me) {
        Peer peer(me, GameMode::Mode::Expedition);
        ASSERT_TRUE(peer.WaitForStart());
        peer.ExpectAgreement("as filled", Containers());

        const Ref<GenericContainer> chest = Find<GenericContainer>();
        const std::map<std::string, int> contents = Totals(chest->itemsInContainer);
        const bool competes = me.Index() == 1 || me.Index() == 2;
        // Players 1 and 2 ask at the same moment, and exactly one of the four peers may end up
        // with a container in its window.
        if (competes) Open(*chest);
        me.RunFor(1);
        const std::vector<Json> opened = me.Gather("opened", static_cast<bool>(Window().itemLootFocus));
        EXPECT_EQ(std::ranges::count(opened, Json(true)), 1);

        // Only its holder can write to it or remove it.
        if (me.Index() == 3) {
            Find<ItemLootSync>()->CloseContainer("ak47|1 ", chest->refNumber);
            Find<ItemLootSync>()->DestroyContainer(chest->refNumber);
            Find<ItemLootSync>()->InitContainer("ak47|1 ", chest->refNumber);
        }
        me.RunFor(1);
        ASSERT_TRUE(chest);
        EXPECT_EQ(Totals(chest->itemsInContainer), contents);

        while (Window().itemLootFocus) Window().Take();
        // The loop has run only for the one who got the chest; once emptied, it must vanish for
        // all four.
        me.RunFor(1);
        EXPECT_FALSE(chest);

        const Ref<GenericContainer> second = Find<GenericContainer>();
        if (me.Index() == 3) Open(*second);
        me.RunFor(1);
        EXPECT_TRUE(second->isOpen);
        // Player 3 leaves with the container still open, and the others wait up to 8 seconds for
        // it to be free again.
        if (me.Index() == 3) return;
        ASSERT_TRUE(me.RunUntil([&] { return second->GetObject().IsOnLayer(Layers::interactableMask); }, 8));
        peer.ExpectAgreement("afterwards", Containers());
    };
    PlayTogether(4, script, SLOW_LINE);
}

TEST(ZoneTogether, TheStartHappensOnceThoughTwoMastersLeave) {
    const auto script = [](PartyPlayer& me) {
        Peer peer(me, GameMode::Mode::Expedition);
        ASSERT_TRUE(me.RunUntil([] { return static_cast<bool>(TheWorld().Scenes().CurrentLoad()); }, 10));
        if (me.Index() == 0) {
            // Having sent the others into the zone, and before filling it.
            TheWorld().Scenes().CurrentLoad()->allowActivation = false;
            me.RunFor(2);
            return;
        }
        ASSERT_TRUE(
            me.RunUntil([] { return !GlobalSettings::isShelter && FindLocalAvatar() && Find<ItemLootSync>(); }, 15));
        // The second falls silent just before it would spawn the infected and start the countdown.
        me.RunFor(10);
        if (me.Index() == 1) {
            me.CutRelay();
            me.RunFor(5);
            return;
        }
        ASSERT_TRUE(peer.WaitForStart());
        // A start repeated by the next master would give more, and one that was lost would give
        // fewer.
        EXPECT_EQ(std::ssize(LivingInfected()), arena::INFECTED);
        for (const Ref<Lootable>& container : FindAll<Lootable>()) EXPECT_NE(container->itemsInContainer, "");
        peer.ExpectAgreement("containers", Containers());
        peer.ExpectAgreement("infected", Infected());
    };
    PlayTogether(4, script, SLOW_LINE);
}

TEST(ZoneTogether, AHordeIsSharedAndOutlivesItsMaster) {
    const auto script = [](PartyPlayer& me) {
        Peer peer(me, GameMode::Mode::Horde);
        ASSERT_TRUE(peer.WaitForStart());
        const HordeMode& horde = *GameEventManager::instance->hordeMode;
        ASSERT_TRUE(me.RunUntil([] { return !LivingInfected().empty(); }, 27));
        me.Barrier("spawned");

        const Ref<EnemyController> first = LivingInfected().front();
        if (me.Index() == 1) first->TakeDamage(30, FORWARD, false, true, false);
        if (me.Index() == 2) {
            // These calls go straight to the other peers from one who is not the master. They must
            // have no effect: the last infected does not chase, and the kill target is 5, not the
            // 1 sent here.
            NetworkView& view = *LivingInfected().back()->GetObject().Get<NetworkView>();
            view.Call("RPC_TakeDamage", To::Others, -50.0f, FORWARD, false, 3, false);
            view.Call("RPC_TakeDamage", To::Others, 50.0f, FORWARD, false, 1, false);
            view.Call("RPC_SwitchState", To::Others, "Chase State");
            GameEventManager::instance->GetObject().Get<NetworkView>()->Call("RPC_SetRoundParameters", To::Others, 1,
                                                                             1);
        }
        me.RunFor(3);
        // Player 1 did the damage, and index 1 is number 2 in the room.
        EXPECT_EQ(first->targetPlayer, FindAvatarOf(2));
        EXPECT_FALSE(LivingInfected().back()->isChasing);
        EXPECT_EQ(horde.killsTarget, 5);
        peer.ExpectAgreement("infected", Infected());
        const Vec3 position = first->GetObject().Position();
        // Entry 0 is the master's answer; the slow line lets the other copies lag, but by less
        // than 2.
        EXPECT_LT(Distance(FromJson<Vec3>(me.Gather("position", ToJson(position))[0]), position), 2);

        if (me.Index() == 1)
            for (const Ref<EnemyController>& infected : LivingInfected()) Kill(*infected);
        me.RunFor(1);
        EXPECT_EQ(GameManager::newPlayerStatistics.zombiesKilled, me.Index() == 1 ? 5 : 0);
        EXPECT_EQ(horde.round, 2);

        // The master is silent when the second round falls due, and is given up only afterwards.
        me.RunFor(22.5);
        // By now 23.5 seconds have passed since the kills. The two that stay run 7 more, in which
        // the second round must be spawned exactly once, as 6 infected.
        if (me.Index() == 0) {
            me.CutRelay();
            me.RunFor(5);
            return;
        }
        me.RunFor(7);
        EXPECT_EQ(LivingInfected().size(), 6u);
        EXPECT_EQ(horde.killsTarget, 6);
        me.Barrier("second round");

        if (me.Index() == 2) {
            for (const Ref<EnemyController>& infected : LivingInfected()) Kill(*infected);
            TestPlayer::GiveItem("fuel", 2);
            KillLocalPlayer();
        }
        me.RunFor(1);
        std::vector<int> crates;
        for (const Ref<DynamicContainer>& crate : FindAll<DynamicContainer>()) crates.push_back(crate->refNumber);
        // Both remaining peers must list the same four crates in the same order, so a number that
        // is missing or was given twice fails.
        EXPECT_EQ(crates, (std::vector{1'000'001, 1'000'002, 1'000'003, 100'003}));
        me.Barrier("done");
    };
    PlayTogether(3, script, SLOW_LINE);
}

TEST(ZoneTogether, TheDeadWatchAFriendOrElseTheirKiller) {
    // The roles are player indexes, so avatarOf adds 1 for the number in the room: FRIEND, which
    // is 3, has number 4.
    enum Role { KILLER, BEFRIENDED, LONER, FRIEND, BETRAYED };
    const auto script = [](PartyPlayer& me) {
        Peer peer(me, GameMode::Mode::Expedition);
        ASSERT_TRUE(peer.WaitForStart());
        const auto avatarOf = [](Role role) { return FindAvatarOf(role + 1)->Get<AvatarSetup>(); };
        // A name tag is all that marks a friend.
        if (me.Index() == BEFRIENDED) avatarOf(FRIEND)->playerNameTagObj = TheWorld().Create("Tag");
        if (me.Index() == BETRAYED) avatarOf(KILLER)->playerNameTagObj = TheWorld().Create("Tag");
        // The tags have to be in place before anyone dies, as they decide who is watched.
        me.Barrier("ready");
        if (me.Index() == KILLER)
            for (const Role victim : {BEFRIENDED, LONER, BETRAYED})
                avatarOf(victim)->GetObject().Get<PlayerController>()->TakeDamage(100, {}, false, true, false);

        me.RunFor(4);
        if (me.Index() == BEFRIENDED || me.Index() == LONER) {
            // The camera first stays on a ragdoll, and two seconds later it must have moved to the
            // head of a player who is still alive.
            EXPECT_TRUE(Find<CameraFollow>()->target->GetInParents<Ragdoll>());
            me.RunFor(2);
            // LONER has tagged no one and so gets the killer, shown as Peer0, while BEFRIENDED
            // gets the friend, Peer3.
            const Role watched = me.Index() == LONER ? KILLER : FRIEND;
            EXPECT_EQ(Find<CameraFollow>()->target, avatarOf(watched)->myCharacter->Get<RagdollSetup>()->head);
            EXPECT_TRUE(peer.player.ui.Reads(fmt::format("Peer{}", static_cast<int>(watched))));
            EXPECT_FALSE(FindByName("Tag"));
        }
        if (me.Index() == BETRAYED) {
            me.RunFor(2);
            // A friend who killed is never watched, and no one else is about.
            EXPECT_TRUE(Find<CameraFollow>()->target->GetInParents<Ragdoll>());
            EXPECT_FALSE(FindByName("Tag"));
        }
        me.Barrier("seen");
    };
    PlayTogether(5, script, SLOW_LINE);
}

} // namespace
} // namespace kelmar
