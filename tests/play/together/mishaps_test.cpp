/*
 * Disturbs a shared expedition in four ways and checks what the peers have left: the master
 * leaves, a line is cut, a player stands still, and one peer sends calls that are not its to send.
 * The scripts run on all peers and branch on the player's index, with Meet and Barrier ordering
 * the steps between them. State is compared as text from ContainersHere and InfectedHere, and
 * Gather collects each peer's view of whether it is master, of which exactly one must say yes.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "online/lobby/relay_room.h"
#include "platform/relay/relay_client.h"
#include "play/together/room_state.h"
#include "support/arena.h"
#include "support/party_member.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/player/player_controller.h"
#include "zone/game/exit_encounter.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/infected/enemy_controller.h"
#include "zone/loot/generic_container.h"
#include "zone/loot/item_loot_sync.h"

namespace kelmar {
namespace {

constexpr PartyOptions SLOW_LINE{.delay = 0.075};

// One case of the suite below: the name becomes the test's suffix, and the condition is polled by
// player 0 alone. It is a plain function pointer, so the lambdas given for it cannot capture
// anything.
struct Departure {
    const char* name;
    /// When the first player, who is the master, goes.
    bool (*isDue)();
};

class MasterLeaves : public testing::TestWithParam<Departure> {};

TEST_P(MasterLeaves, AndTheOthersPlayOnWithEverythingMadeOnce) {
    // A constant expression, so the script can use it without a capture. Player 0 comes on top of
    // these, which makes five at the start.
    constexpr int STAYING = 4;
    const auto script = [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena);
        me.Arrive();
        me.SearchInTurn();
        if (me.Is(0)) {
            ASSERT_TRUE(me.RunUntil(GetParam().isDue, 60));
            Use<RelayClient>().Disconnect();
            // The player who left ends its script here and takes part in none of the meetings or
            // comparisons that follow.
            return;
        }
        ASSERT_TRUE(me.AwaitGame("Scene_Encounter_01"));
        me.Meet("playing");
        me.RunFor(2);
        // Five avatars would mean that the departed player's is still there, or that one of the
        // others was made twice.
        EXPECT_EQ(FindAll<AvatarSetup>().size(), size_t{STAYING});
        EXPECT_EQ(LivingInfected().size(), size_t{arena::INFECTED});
        // Without this, peers that all had no loot would agree on an empty text and pass.
        EXPECT_NE(ContainersHere().Text(), Json("").Text());
        me.ExpectAgreement("containers", ContainersHere());
        me.ExpectAgreement("infected", InfectedHere());
        const std::vector<Json> masters = member.Gather("masters", Use<RelayClient>().IsMasterClient());
        EXPECT_EQ(std::ranges::count(masters, Json(true)), 1);
    };
    PlayTogether(STAYING + 1, script, SLOW_LINE);
}

// The departures run from the full room to the running game, so the master's role changes hands at
// a different stage of the setup in each. The literal 5 in two of the conditions is STAYING plus
// the leaver and has to change together with it.
INSTANTIATE_TEST_SUITE_P(
    Together, MasterLeaves,
    testing::Values(
        Departure{"InTheCountdown",
                  [] { return Use<RelayClient>().InRoom() && Use<RelayClient>().CurrentRoom()->PlayerCount() == 5; }},
        Departure{"AsTheLoadBegins", [] { return RelayRoom::room->isGameLoaded; }},
        Departure{"AsTheZoneAppears", [] { return TheWorld().Scenes().ActiveName() == "Scene_Encounter_01"; }},
        Departure{"BehindTheLoadingScreen",
                  [] { return !GlobalSettings::isShelter && FindAll<AvatarSetup>().size() == 5; }},
        Departure{"InMidGame", [] { return GameManager::instance->isGameStarted; }}),
    [](const auto& each) { return each.param.name; });

// Gives the first container found that holds something, or an empty reference if none does.
// Callers use the result without a check, so the arena must hold loot. Peers that call it
// separately rely on finding the same container first.
Ref<Lootable> FullChest() {
    for (const Ref<GenericContainer>& chest : FindAll<GenericContainer>())
        if (!chest->itemsInContainer.empty()) return chest;
    return {};
}

TEST(Mishaps, APeerThatLosesItsLineIsToldSoInTheShelterAndFreesItsContainer) {
    PlayTogether(4, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena);
        ASSERT_NO_FATAL_FAILURE(me.SetOffOnExpedition());
        // Chosen before anyone opens it, so that players 0 and 1 mean the same chest even if its
        // contents change later.
        const Ref<Lootable> chest = FullChest();
        if (me.Is(0)) Open(*chest);
        me.Meet("opened");
        if (me.Is(0)) {
            // The line goes while player 0 still has the chest open, so it never gets to close it
            // in the ordinary way.
            member.CutRelay();
            ASSERT_TRUE(me.RunUntilScene("Scene_Shelter"));
            me.RunFor(3);
            EXPECT_TRUE(me.ui.Reads(Languages::Language->Connection_lost));
        }
        me.Meet("gone");
        if (me.Is(1)) {
            Open(*chest);
            // The window can only open for player 1 if the chest no longer counts as in use by the
            // player who vanished.
            EXPECT_TRUE(me.RunUntil([&] { return me.ui.IsShown("LootWindow"); }, 1));
        }
        me.Meet("looted");
        // The ordinary ways home say nothing of a lost line.
        if (me.Is(2) || me.Is(3)) {
            // Player 2 goes home by the exit and player 3 by dying, so both ordinary ways are
            // covered in one run.
            if (me.Is(2)) me.player.PlaceAt(Find<ExitEncounter>()->GetObject().Position());
            if (me.Is(3)) {
                KillLocalPlayer();
                ASSERT_TRUE(me.RunUntil([&] { return me.ui.IsShown("ExitButton"); }, 5));
                me.ui.Press("ExitButton");
            }
            ASSERT_TRUE(me.RunUntilScene("Scene_Shelter"));
            me.RunFor(3);
            EXPECT_FALSE(me.ui.Reads(Languages::Language->Connection_lost));
        }
        member.Barrier("over");
    });
}

// A phone in a tunnel, or a process held by the system: a member first, then the master, each while an air drop
// falls due.
TEST(Mishaps, APlayerWhoStandsStillPlaysOnWithEverythingMadeOnce) {
    constexpr int PLAYERS = 4;
    constexpr double STILL_SECONDS = 8;
    PlayTogether(PLAYERS, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena);
        ASSERT_NO_FATAL_FAILURE(me.SetOffOnExpedition());
        for (const bool isMaster : {false, true}) {
            const std::vector<Json> masters = member.Gather("masters", Use<RelayClient>().IsMasterClient());
            // The position in the gathered list serves as the player's index. If the list reads
            // false, false, false, true, the master is 3, and the member chosen to stand still is
            // (3 + 1) % 4 = 0.
            const auto master = static_cast<int>(std::ranges::find(masters, Json(true)) - masters.begin());
            const int still = isMaster ? master : (master + 1) % PLAYERS;
            GameEventManager::instance->RequestAirDrop(1);
            if (me.Is(still))
                member.StandStill(STILL_SECONDS);
            else
                me.RunFor(STILL_SECONDS);
            me.Meet(isMaster ? "the master is back" : "the member is back");

            EXPECT_FALSE(GlobalSettings::isShelter);
            EXPECT_EQ(FindAll<AvatarSetup>().size(), size_t{PLAYERS});
            me.ExpectAgreement("containers", ContainersHere());
            me.ExpectAgreement("infected", InfectedHere());
            const std::vector<Json> after = member.Gather("masters after", Use<RelayClient>().IsMasterClient());
            EXPECT_EQ(std::ranges::count(after, Json(true)), 1);
            // Looks at the player who was master before the pause. After a member's pause it must
            // still be master, and after its own pause the role must have passed to another, so
            // the expected text is true in the first pass and false in the second.
            EXPECT_EQ(after.at(static_cast<size_t>(master)).Text(), Json(!isMaster).Text());
        }
        member.Barrier("over");
    });
}

// Sends the other peers calls about objects that the local player does not own, or with arguments
// that do not fit. It needs a living infected and a filled container, since both are used
// unchecked.
void Forge(int victim) {
    // Takes arguments of any type, so a call can also carry a wrong one, such as the text "50"
    // where the other damage calls carry a number.
    const auto send = [](const Component& target, std::string_view call, const auto&... arguments) {
        target.GetObject().Get<NetworkView>()->Call(call, To::Others, arguments...);
    };
    const AvatarSetup& avatar = *PartyMember::AvatarOf(victim);
    const int self = Use<RelayClient>().LocalActor();
    const int other = avatar.PV->OwnerActor();
    send(avatar, "RPC_UseRagdoll", 10.0f, UP, false);
    send(avatar, "RPC_SetProneState");
    // The three damage calls each differ in one respect: this one names the victim's own actor
    // instead of the sender, the next has an amount that is not a number, and the last has text
    // for an amount.
    send(avatar, "RPC_TakeDamage", 50.0f, UP, false, other, false);
    send(avatar, "RPC_TakeDamage", NAN, UP, false, self, false);
    send(avatar, "RPC_TakeDamage", "50", UP, false, self, false);
    Use<RelayClient>().Destroy(avatar.GetObject());

    const EnemyController& infected = *LivingInfected().at(0);
    // Subtracting a negative amount would raise the health, which the comparison of infected would
    // show.
    send(infected, "RPC_TakeDamage", -50.0f, UP, false, self, false);
    send(infected, "RPC_SetTargetPlayer", other);
    send(infected, "RPC_SwitchState", "ChaseState");

    const int chest = FullChest()->refNumber;
    send(*Find<ItemLootSync>(), "RPC_InitContainer", "awp|1 ", chest);
    send(*Find<ItemLootSync>(), "RPC_CloseContainer", "awp|1 ", chest);
    send(*Find<ItemLootSync>(), "RPC_DestroyContainer", chest);
    send(*GameEventManager::instance, "RPC_InstantiatePlayerDropCrate", "awp|1 ", arena::START, other);
    send(*RelayRoom::room, "RPC_CreatePlayer");
}

TEST(Mishaps, ForgedCallsChangeNothing) {
    PlayTogether(4, [](PartyPlayer& member) {
        PartyMember me(member, PartyMember::Maps::Arena);
        ASSERT_NO_FATAL_FAILURE(me.SetOffOnExpedition());
        const auto state = [] {
            return fmt::format("{} {} {} {}", ContainersHere().Text(), InfectedHere().Text(), Health(),
                               FindAll<AvatarSetup>().size());
        };
        // Taken on each peer before player 3 sends anything, so the sender, the victim and the two
        // bystanders are all compared with their own earlier state.
        const std::string before = state();
        if (me.Is(3)) Forge(1);
        me.Meet("forged");
        EXPECT_EQ(state(), before);
        // The state text holds health but neither chasing nor pose, so the calls that aim at those
        // need their own checks here and below.
        EXPECT_FALSE(LivingInfected().at(0)->isChasing);
        EXPECT_EQ(me.player.Controller().poseIndex, 0);
        member.Barrier("over");
    });
}

} // namespace
} // namespace kelmar
