/*
 * Checks the bookkeeping between three places: the stash as the backend data mirrors it, the
 * backpack and hands, and the text buffer that carries a loadout into an expedition. Items taken
 * in the shelter stay counted in the mirror; arrival deducts them, and the way home adds what was
 * brought.
 */
#include "shelter/stash/shelter_stash.h"

#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "content/items/items.h"
#include "online/backend/backend_manager.h"
#include "support/test_player.h"
#include "survivor/avatar/my_player.h"
#include "survivor/movement/player_state_manager.h"

namespace kelmar {
namespace {

class Stash : public testing::Test, protected ShelterGame {
protected:
    static BackendData::Loot& Mirror() { return BackendManager::instance->PlayerData.shelterStashLoot; }

    void Stock(const Json& counts) {
        BackendManager::instance->UploadNewLoot(FromJson<BackendData::Loot>(counts));
        RunFrames(2);
    }

    // A new object on every call, so whatever lasts between calls has to live outside it.
    ShelterStash Open() const { return ShelterStash(player.Avatar().Get<PlayerStateManager>()); }
};

TEST_F(Stash, HandsOutNoMoreThanIsLeftBesideWhatIsCarried) {
    Stock(Json::Object({{"ak47", 2}, {"food", 1}}));
    for (int take = 0; take < 3; ++take) {
        // Asks for 99 in each of three rounds but ends up with both rifles and the one food.
        Open().EquipItem(content::LoadItem("ak47"), 99, false);
        Open().EquipItem(content::LoadItem("food"), 99, false);
        RunFor(1.5);
    }
    EXPECT_EQ(Open().GetCurrentLoot(), "food|1 ak47|1 ak47|1 ");
    // Carrying the rifles does not lower the stored count yet.
    EXPECT_EQ(Mirror().ak47, 2);
}

TEST_F(Stash, GivesUpOnArrivalOnlyWhatItHoldsAndWhatFits) {
    Stock(Json::Object({{"food", 2}, {"wire", 50}}));
    const BackendData::Loot before = Mirror();
    const int stack = content::LoadItem("wire")->maxStackSize;
    // Two slots: food takes one and wire the other. The second wire entry can add just one piece
    // to the stack of stack - 1, so two of its three are left behind and stay in the stash.
    Inventory::instance->space = 2;
    // The second rifle and some of the food were sold after they had been taken out.
    ShelterStash::Buffer = fmt::format("food|5 wire|{} wire|3 ak47|1 ", stack - 1);
    // The flag is global, so it is set back right after the arrival.
    GlobalSettings::isShelter = false;
    Open().EquipLoot();
    GlobalSettings::isShelter = true;
    RunFrames(2);

    EXPECT_EQ(Open().GetCurrentLoot(), fmt::format("food|2 wire|{} ", stack));
    EXPECT_EQ(Mirror().food, 0);
    EXPECT_EQ(Mirror().wire, 50 - stack);
    EXPECT_EQ(Mirror().fuel, before.fuel - BackendManager::instance->liveData->requiredSceneFuel.Scene_Encounter_01);
    EXPECT_TRUE(ShelterStash::Buffer.empty());
}

TEST_F(Stash, StoresWhatASurvivorCarriesAndPaysTheDeadOnlyInExperience) {
    player.GiveItem("food", 2);
    player.GiveWeapon("m416", 17);
    const int experience = 2 * content::LoadItem("food")->xp + content::LoadItem("m416")->xp;

    // The dead go first: nothing is stored then, so the same goods are still carried when the
    // survivor's turn comes. The experience is equal both times, and the 17 loaded rounds are
    // stored as an entry apart from the rifle.
    for (const bool dead : {true, false}) {
        MyPlayer::isDead = dead;
        const GameSummary::LootExperience result = Open().StoreLoot();
        RunFrames(2);
        EXPECT_EQ(result.loot, dead ? "" : "food|2 m416|1 mm556|17 ");
        EXPECT_EQ(result.experience, experience);
        EXPECT_EQ(Mirror().mm556, dead ? 0 : 17);
    }
}

} // namespace
} // namespace kelmar
