/*
 * Takes six players through matchmaking, a shared zone and the way home, and checks that they all
 * see the same world. Each member runs the same Expedition::Play and branches on its index: one
 * kills, one dies, two reach for the same chest. Meet, Barrier, Share, Await and Gather keep the
 * members in step and carry what they compare, so a step that one member skips would hold up the
 * others. Play keeps an expected stash beside the real one and compares them after setting out and
 * after the return.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "content/items/items.h"
#include "online/backend/backend_manager.h"
#include "online/lobby/relay_room.h"
#include "platform/animation/animator.h"
#include "platform/relay/relay_client.h"
#include "platform/storage/stored_settings.h"
#include "play/together/room_state.h"
#include "shelter/stash/shelter_stash.h"
#include "support/party_member.h"
#include "support/sound_log.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/movement/player_animator.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/ragdoll/ragdoll.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/exit_encounter.h"
#include "zone/game/game_manager.h"
#include "zone/loot/contents_string.h"
#include "zone/loot/generic_container.h"
#include "zone/world/door.h"

namespace kelmar {
namespace {

constexpr int PLAYERS = 6;
// Roles are member indices from 0 to 5. The two without a name have work too: 0 sets the meeting
// place, throws the m26 and opens the door, and 5 checks the room's player count and kills an
// infected.
constexpr int KILLER = 1;
constexpr int VICTIM = 2;
constexpr int LOOTER = 3;
constexpr int RIVAL = 4;

using Counts = std::map<std::string, int>;

Counts Stashed() {
    Counts counts;
    ForEachField(BackendManager::instance->PlayerData.shelterStashLoot, [&](std::string_view id, int count) {
        // Items with a count of zero are left out, so one that is used up compares equal to one
        // that was never there.
        if (count != 0) counts[std::string(id)] = count;
    });
    return counts;
}

/// Six strangers, from the shelter through the valley and back.
class Expedition : public PartyMember {
public:
    explicit Expedition(PartyPlayer& member) : PartyMember(member, Maps::Real) {}

    void Play() {
        Arrive();
        // A first start clears the stored outfit, so the choice is made in the shelter.
        if (Index() % 2 == 1) Use<StoredSettings>().SetString("Body Part Backpack", "none");
        const Counts atHome = Stashed();
        ASSERT_NO_FATAL_FAILURE(SetOut());
        Counts expected = atHome;
        // Erased and not lowered to zero, because Stashed leaves out empty counts and an entry of
        // 0 would not match.
        expected.erase("glock17");
        expected["mm9"] -= 30;
        expected["fuel"] -= BackendManager::instance->liveData->requiredSceneFuel.Scene_Encounter_01;
        EXPECT_EQ(Stashed(), expected);

        ASSERT_NO_FATAL_FAILURE(SeeEachOther());
        ASSERT_NO_FATAL_FAILURE(KillAndLoot());
        ASSERT_NO_FATAL_FAILURE(ShareTheWorld());
        // Read just before going home, when the looting is over. The victim brings nothing back,
        // and items that have no field in the stash are not counted.
        if (!Is(VICTIM))
            for (const auto& [id, amount] :
                 Totals(ShelterStash(player.Avatar().Get<PlayerStateManager>()).GetCurrentLoot()))
                if (FindField<int>(BackendManager::instance->PlayerData.shelterStashLoot, id)) expected[id] += amount;
        ASSERT_NO_FATAL_FAILURE(GoHome());
        EXPECT_EQ(Stashed(), expected);
        EXPECT_EQ(BackendManager::instance->PlayerData.playerStatistics.playersKilled, Is(KILLER) ? 1 : 0);
        EXPECT_EQ(BackendManager::instance->PlayerData.playerStatistics.safeReturns, Is(VICTIM) ? 0 : 1);
    }

private:
    void SetOut() {
        player.GiveWeapon("glock17", 0);
        player.GiveItem("mm9", 30);
        SearchInTurn();
        ASSERT_TRUE(RunUntil([] { return Use<RelayClient>().InRoom(); }, 3));
        // Only the last to join can expect to find all six in the room on entering; those before
        // it may see fewer.
        if (Is(PLAYERS - 1)) {
            EXPECT_EQ(Use<RelayClient>().CurrentRoom()->PlayerCount(), PLAYERS)
                << "the last joins during the countdown";
        }
        ASSERT_TRUE(AwaitGame("Scene_Encounter_01"));
        Meet("in the valley");
        ASSERT_EQ(FindAll<AvatarSetup>().size(), size_t{PLAYERS});
    }

    /// In a row at the first player's arrival, far from the infected.
    void LineUp() {
        if (Is(0)) party.Share("spot", ToJson(player.Feet()));
        // Members stand 2.5 apart along one axis, so index 5 is 12.5 from the shared spot. Having
        // no ground within 5 of its place makes a member's run fail.
        const Vec3 wanted = FromJson<Vec3>(party.Await("spot")) + Vec3{2.5f * static_cast<float>(Index()), 0, 0};
        player.PlaceAt(Use<Navigation>().NearestPoint(wanted, 5).value());
        Meet("lined up");
    }

    void SeeEachOther() {
        LineUp();
        player.Press(Key::W, 0.5);
        if (Is(LOOTER)) player.TakeStance(PlayerAnimator::POSE_CROUCH);
        if (Is(RIVAL)) player.TakeStance(PlayerAnimator::POSE_PRONE);
        Meet("moved");
        // Gather gives the values in order of index, the member's own included, so each one checks
        // all six avatars as it sees them.
        const std::vector<Json> outfits = party.Gather("outfits", AvatarSetup::Mine()->cosmetics);
        const std::vector<Json> places = party.Gather("places", ToJson(player.Avatar().Position()));
        // They differ because Play takes the backpack off members with an odd index.
        EXPECT_NE(outfits[0].Text(), outfits[1].Text());
        for (int other = 0; other < PLAYERS; ++other) {
            const AvatarSetup& avatar = *AvatarOf(other);
            EXPECT_EQ(Json(avatar.cosmetics).Text(), outfits[other].Text());
            EXPECT_LT(Distance(avatar.GetObject().Position(), FromJson<Vec3>(places[other])), 0.2f) << other;
            EXPECT_EQ(avatar.WeaponShooting->weapon->id, "glock17");
            const float headHeight =
                avatar.myCharacter->Get<RagdollSetup>()->head->Position().y - avatar.myCharacter->Position().y;
            // The height of the head tells which stance this member sees: about 0.35 lying down,
            // 1.05 crouched and 1.6 standing.
            EXPECT_NEAR(headHeight, other == RIVAL ? 0.35f : other == LOOTER ? 1.05f : 1.6f, 0.3f) << other;
        }
        // Nobody may stand up again until everyone has checked the stances.
        party.Barrier("seen");
        player.TakeStance(PlayerAnimator::POSE_UP);

        if (Is(0)) {
            player.GiveItem("m26", 1);
            player.AimAt(player.Avatar().Position() + player.Avatar().Forward() * 10.0f + UP * 6.0f);
            player.Press(Key::G, 1.6);
        }
        // All six wait for it to appear and then to go. The second wait alone would pass at once,
        // before anything was thrown.
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FindByName("m26(Clone)")); }, 6));
        EXPECT_TRUE(RunUntil([] { return !FindByName("m26(Clone)"); }, 10));
        Meet("thrown");
    }

    void KillAndLoot() {
        // Has to be there before the first shot, so that it can count the sounds of all of them.
        const SoundLog sounds(TheWorld());
        if (Is(KILLER)) {
            player.Press(Key::R);
            RunFor(4);
            player.RaiseWeapon();
            // Fires one magazine of 17 at most and stops once the victim's avatar is gone, so the
            // aim below always has a target.
            for (int shot = 0; shot < 17 && AvatarOf(VICTIM); ++shot) {
                player.AimAt(AvatarOf(VICTIM)->GetObject().Position() + UP * 0.3f);
                player.Press(MouseButton::Left);
                RunFor(0.6);
            }
        }
        Meet("shot");
        ASSERT_FALSE(AvatarOf(VICTIM));
        EXPECT_GT(sounds.Count(Load<Weapon>(std::string(Item::WEAPON_FOLDER) + "/glock17")->shotClose->name), 0);
        EXPECT_EQ(GameManager::newPlayerStatistics.playersKilled, Is(KILLER) ? 1 : 0);
        if (Is(VICTIM)) {
            EXPECT_TRUE(ui.Reads(Languages::Language->Watching + " " + NameOf(KILLER)));
        }

        const Ref<Lootable> crate = FindAll<Lootable>().back();
        // The contents show whose crate it is: the pistol and the 30 rounds that each member was
        // given in SetOut.
        EXPECT_EQ(Totals(crate->itemsInContainer), (Counts{{"glock17", 1}, {"mm9", 30}}));
        // Everyone has to have read the contents before the killer takes them.
        Meet("crate seen");
        if (Is(KILLER)) {
            RunFor(3);
            ASSERT_TRUE(PlaceBeside(player, *crate));
            ASSERT_TRUE(OpenByHand(*this, player, *crate));
            TakeEverything(*this, player);
        }
        Meet("crate looted");
        EXPECT_FALSE(crate);
    }

    void ShareTheWorld() {
        const std::vector<Ref<GenericContainer>> all = FindAll<GenericContainer>();
        const Ref<Lootable> chest =
            *std::ranges::find_if(all, [](const auto& each) { return !each->itemsInContainer.empty(); });
        // Chest and infected are chosen before the barrier, while nobody has touched them, so that
        // all members mean the same ones.
        const Ref<EnemyController> doomed = LivingInfected().at(0);
        party.Barrier("reaching for the chest");
        // Both go for the chest straight after the barrier, so their requests compete and only one
        // may win.
        if (Is(LOOTER) || Is(RIVAL)) Open(*chest);
        if (Is(0)) Find<Door>()->DoorInteract();
        if (Is(PLAYERS - 1)) Kill(*doomed);
        Meet("opened");

        const std::vector<Json> windows = party.Gather("windows", ui.IsShown("LootWindow"));
        EXPECT_EQ(std::ranges::count(windows, Json(true)), 1) << "of two who open one container, one gets it";
        if (ui.IsShown("LootWindow")) TakeEverything(*this, player);
        // Gives the last changes time to reach everyone before the worlds are compared.
        RunFor(2);
        Meet("looted");
        EXPECT_TRUE(!chest || chest->itemsInContainer.empty());
        EXPECT_FALSE(doomed);
        EXPECT_TRUE(Find<Door>()->IsOpen());
        EXPECT_GE(LivingInfected().size(), 99u);
        ExpectAgreement("containers", ContainersHere());
        ExpectAgreement("doors", DoorsHere());
        ExpectAgreement("infected", InfectedHere());
    }

    void GoHome() {
        // The dead member leaves by the button. The others are set 2 away from the exit at 60
        // degrees per index, so no two are put in the same place.
        if (Is(VICTIM))
            ui.Press("ExitButton");
        else
            player.PlaceAt(Find<ExitEncounter>()->GetObject().Position() +
                           Euler(0, 60.0f * static_cast<float>(Index()), 0) * FORWARD * 2.0f);
        ASSERT_TRUE(RunUntilScene("Scene_Shelter"));
        // Stays on for a while, so that a message about a lost connection has time to show up.
        RunFor(3);
        EXPECT_FALSE(ui.Reads(Languages::Language->Connection_lost));
    }
};

TEST(SixStrangers, AreMatchedPlayTheValleyAndBringHomeWhatTheyCarry) {
    PlayTogether(PLAYERS, [](PartyPlayer& member) { Expedition(member).Play(); });
}

// Every check stays as strict as before, with a delay of 0.075 and one packet in twenty lost.
TEST(SixStrangers, DoTheSameOverASlowLineThatLosesPackets) {
    PlayTogether(PLAYERS, [](PartyPlayer& member) { Expedition(member).Play(); }, {.delay = 0.075, .loss = 0.05f});
}

} // namespace
} // namespace kelmar
