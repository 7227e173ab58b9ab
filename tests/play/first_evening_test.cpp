/*
 * Plays a new account's first session through the screens, from the welcome through trading and a
 * horde fight to the summary, then restarts the game and checks that the results lasted.
 * PlayTheEvening runs the steps in a fixed order, and later ones build on what earlier ones left.
 * Steps that earn or spend change `coins` and `fuel` by the amount expected, and ExpectBalances
 * holds these against both the backend and the screen.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shelter/cosmetics/item_card.h"
#include "support/backend_player.h"
#include "support/shelter_screens.h"
#include "support/signing_in.h"
#include "support/test_player.h"
#include "support/zone_game.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/clothes/cosmetics.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {
namespace {

/// A stranger's first session, played by what is on the screen and checked against the backend at every step.
class FirstEvening : public testing::Test {
protected:
    // Runs again after the restart, so it fills both optionals anew. The witness signs in after
    // the game and with the same device identifier, which gives it the game's account.
    void StartTheGame() {
        ASSERT_TRUE(SignInAsGuest(game, "Newcomer"));
        player.emplace(game);
        ASSERT_TRUE(player->WaitUntilInControl());
        // A second line to the same account.
        witness.emplace(TheWorld(), game.backend.NewTransport(), TestBackend::TITLE_ID);
        ASSERT_EQ(witness->SignInAsGuest(Use<Device>().identifier).error, 0);
    }

    UiPlayer& Ui() { return player->ui; }

    bool Appears(std::string_view what, double seconds = 10) {
        return game.RunUntil([&] { return Ui().IsShown(what); }, seconds, TestGame::LONG_FRAME);
    }

    void ExpectBalances() {
        EXPECT_EQ(witness->Balance("KC"), coins);
        EXPECT_EQ(witness->Stashed("fuel"), fuel);
        EXPECT_EQ(TextOf(Ui(), "CoinsBalance"), std::to_string(coins));
        EXPECT_EQ(TextOf(Ui(), "FuelBalance"), std::to_string(fuel));
        // Points have no expected count here; the screen only has to agree with the backend.
        EXPECT_EQ(TextOf(Ui(), "PointsBalance"), std::to_string(witness->Balance("KP")));
    }

    // For a tab's first visit, which brings up a message that has to be closed. Later visits call
    // OpenShelterTab directly, as WatchAnAdvert does for the trader.
    void OpenForTheFirstTime(ShelterTab tab) {
        OpenShelterTab(Ui(), tab);
        CloseMessage(Ui());
    }

    void DismissResult(const std::string& text) {
        ASSERT_TRUE(Appears(text));
        CloseMessage(Ui());
    }

    void WaitOutTheReward() {
        ASSERT_TRUE(Appears("RewardGrantedPanel"));
        game.RunFor(2.6, TestGame::LONG_FRAME);
    }

    void BeWelcomed() {
        EXPECT_TRUE(Ui().Reads("Welcome to KELMAR"));
        // The daily reward must wait until the welcome has been left with Start. Its first day
        // pays 200, which takes the coins from 1000 to 1200.
        EXPECT_FALSE(Ui().IsShown("DailyRewardPanel"));
        Ui().Press("Start");
        Ui().Press("Day1");
        coins += 200;
        WaitOutTheReward();
    }

    void TryThePistol() {
        OpenForTheFirstTime(ShelterTab::Expedition);
        OpenForTheFirstTime(ShelterTab::Equipment);
        TakeFromStash(Ui(), "glock17");
        TakeFromStash(Ui(), "mm9");
        CloseShelterMenu(Ui());

        game.RunFor(1);
        player->Press(Key::R);
        // A full magazine is 17, and the shot below leaves 16, while the stash on the backend
        // keeps its 120 rounds.
        ASSERT_TRUE(game.RunUntil([&] { return player->HeldWeapon().ammoCount == 17; }, 5));
        game.RunFor(1);
        player->RaiseWeapon();
        player->Press(MouseButton::Left);
        EXPECT_EQ(player->HeldWeapon().ammoCount, 16);
        // Practice is free.
        EXPECT_EQ(witness->Stashed("glock17"), 1);
        EXPECT_EQ(witness->Stashed("mm9"), 120);
    }

    void SellAndBuy() {
        OpenForTheFirstTime(ShelterTab::Trader);
        Ui().Press("SellTab");
        Trade(Ui(), "fuel", 1);
        DismissResult(Languages::Language->SuccessfulSale);
        Ui().Press("BuyTab");
        Trade(Ui(), "smallAxe");
        DismissResult(Languages::Language->SuccessfulPurchase);
        fuel -= 5;
        // One lot of fuel is 5 units at 20 each, and the axe costs 420. That makes 100 - 420 =
        // -320, so 1200 coins become 880.
        coins += 5 * 20 - 420;
        EXPECT_EQ(witness->Stashed("smallAxe"), 1);
    }

    void BuyAndWearAHat() {
        OpenForTheFirstTime(ShelterTab::Cosmetics);
        Ui().Press(Languages::Language->Hats);
        game.RunFrames(2);
        // The card is picked by the name of its cloth, and the press goes to that card's own
        // label. Without a match nothing is selected, and the purchase that follows cannot be the
        // hat.
        for (const Ref<ItemCard>& card : FindAll<ItemCard>())
            if (card->Cloth->name == "Hat A") Ui().Press(card->nameText->GetObject());
        Ui().Press("PurchaseButton");
        Ui().Press(Languages::Language->Confirm);
        DismissResult(Languages::Language->SuccessfulPurchase);
        coins -= 150;
        Ui().Press("EquipButton");
        CloseShelterMenu(Ui());
        game.RunFrames(2);
        EXPECT_TRUE(WearsTheHat());
    }

    static bool WearsTheHat() {
        const Asset<Mesh>& worn =
            AvatarSetup::Mine()->myCharacter->FindChild("Hats")->Get<SkinnedMeshRenderer>()->GetMesh();
        // Two empty meshes would compare equal, so the worn one must also be there.
        return worn && worn == Cosmetics::GetCloth("Hat A|Hat_A1")->mesh;
    }

    void WatchAnAdvert() {
        OpenShelterTab(Ui(), ShelterTab::Trader);
        Ui().Press("ExtraCoinsButton");
        Ui().Press("WatchAdvertButton");
        coins += 150;
        WaitOutTheReward();
    }

    void FightAHordeToTheDeath() {
        StartHorde(Ui());
        ASSERT_TRUE(game.RunUntilScene("Scene_Horde_01"));
        ASSERT_TRUE(player->WaitUntilInControl());
        ASSERT_TRUE(game.RunUntil([] { return LivingInfected().size() >= 2; }, 90, TestGame::LONG_FRAME));
        // The list is fetched afresh for each kill. These two are the kills that ReadTheSummary
        // expects to read.
        for (int i = 0; i < 2; ++i) Kill(*LivingInfected().front());
        KillLocalPlayer();
        ASSERT_TRUE(Appears("ExitButton"));
        Ui().Press("ExitButton");
        ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
        // The trip costs one unit of fuel even though the survivor died on it.
        fuel -= 1;
    }

    void ReadTheSummary() {
        ASSERT_TRUE(Appears("GameSummary"));
        // The amount is not predicted but kept, to be compared again after the restart. The
        // account started at zero, so its total is also what the summary shows as gained.
        experience = BackendManager::instance->PlayerData.playerStatistics.playerExperience;
        EXPECT_GT(experience, 0);
        EXPECT_EQ(TextOf(Ui(), "ExperienceGained"), fmt::format("+ {} XP", experience));
        EXPECT_TRUE(Ui().Reads(Languages::Language->InfectedKilled + ":  2\n"));
        Ui().Press("CloseSummaryButton");
    }

    void PlayTheEvening() {
        using Evening = FirstEvening;
        for (const auto step :
             {&Evening::BeWelcomed, &Evening::TryThePistol, &Evening::SellAndBuy, &Evening::BuyAndWearAHat,
              &Evening::WatchAnAdvert, &Evening::FightAHordeToTheDeath, &Evening::ReadTheSummary}) {
            (this->*step)();
            ExpectBalances();
            // Stops after the first step with any failure, even a non-fatal one, since the
            // following steps would start from a wrong state.
            ASSERT_FALSE(HasFailure());
        }
    }

    // Declared ahead of the player and the witness, which are built from it, so that it is
    // destroyed after them.
    TestGame game;
    std::optional<TestPlayer> player;
    std::optional<BackendPlayer> witness;
    // Coins and fuel start at what a new account is given.
    int coins = 1000;
    int fuel = 20;
    int experience = 0;
};

TEST_F(FirstEvening, GoesFromTheWelcomeToTheSummaryAndSurvivesARestart) {
    ASSERT_NO_FATAL_FAILURE(StartTheGame());
    ASSERT_NO_FATAL_FAILURE(PlayTheEvening());

    // The witness holds a transport from this game's backend, so it goes before the restart, and
    // StartTheGame makes another.
    witness.reset();
    game.Restart();
    ASSERT_NO_FATAL_FAILURE(StartTheGame());
    game.RunFor(3, TestGame::LONG_FRAME);
    EXPECT_TRUE(Use<Input>().IsMouseCaptured()) << "no welcome, reward or summary comes twice";
    ExpectBalances();
    EXPECT_EQ(TextOf(Ui(), "Nickname"), "Newcomer");
    EXPECT_EQ(BackendManager::instance->PlayerData.playerStatistics.playerExperience, experience);
    EXPECT_TRUE(WearsTheHat());
    OpenShelterTab(Ui(), ShelterTab::Equipment);
    // Taking both out shows that the bought axe was kept and that practising did not use up the
    // pistol.
    for (const char* id : {"smallAxe", "glock17"}) TakeFromStash(Ui(), id);
}

} // namespace
} // namespace kelmar
