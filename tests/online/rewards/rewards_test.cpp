/*
 * Claims daily rewards and watches adverts through the game's own screens, then compares the
 * player's coins and fuel with the amounts in the backend's reward table. The daily tests move
 * from one day to the next by advancing the clock and restarting the game. The advert tests share
 * a fixture that holds one running game and its two house networks. They set what each network can
 * supply, watch adverts and look at the fuel gained and at how often each network was shown. The
 * order of those steps matters, since the networks alternate and may hold an advert loaded
 * earlier.
 */
#include <gtest/gtest.h>

#include "common/hints/tutorial.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/messages/message_element.h"
#include "common/widgets/colors.h"
#include "online/adverts/ads_manager.h"
#include "online/backend/backend_manager.h"
#include "online/rewards/rewards_manager.h"
#include "services/adverts/house_advert.h"
#include "services/adverts/house_networks.h"
#include "support/shelter_screens.h"
#include "support/signing_in.h"
#include "support/test_player.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

using services::AdvertSupply;

constexpr double DAY = 24 * 3600;
constexpr double THROTTLE_SECONDS = 4;

BackendManager& Server() {
    return *BackendManager::instance;
}

// Amounts come from the backend's table, so the tests hold when a reward changes. A number that is
// not in the table makes at() throw.
int Quantity(int rewardNumber) {
    return Server().dicRewards.at(rewardNumber).quantity;
}

TEST(DailyReward, WaitsForTheWelcomeAndComesOnceADay) {
    TestGame game;
    const auto arrive = [&game] { ASSERT_TRUE(SignInAsGuest(game) && TestPlayer(game).WaitUntilInControl()); };
    arrive();
    EXPECT_FALSE(ScreenOf(game).IsShown("DailyRewardPanel"));
    // Closing the welcome is what lets the reward panel open, and the open panel pauses the game
    // until a day is pressed.
    ScreenOf(game).Press(Languages::Language->Start);
    EXPECT_TRUE(GameManager::isGamePause);
    EXPECT_FALSE(ScreenOf(game).CanPress("Day2"));
    ScreenOf(game).Press("Day1");
    EXPECT_FALSE(GameManager::isGamePause);
    EXPECT_TRUE(ScreenOf(game).Reads("+ " + std::to_string(Quantity(1))));
    // Read after the first claim, so that the restart below would reveal a reward counted twice.
    const int coins = Server().PlayerData.kelmarCoins;
    const int fuel = Server().PlayerData.shelterStashLoot.fuel;

    game.Restart();
    arrive();
    EXPECT_FALSE(ScreenOf(game).IsShown("DailyRewardPanel"));
    EXPECT_EQ(Server().PlayerData.kelmarCoins, coins) << "the mirror added what the backend did";

    game.clock.Advance(DAY);
    game.Restart();
    arrive();
    UiPlayer ui = ScreenOf(game);
    EXPECT_TRUE(ui.Find("Claimed")->IsWithin(*ui.Find("Day1")));
    EXPECT_FALSE(ui.CanPress("Day1"));
    EXPECT_TRUE(ui.CanPress("Day2"));
    // Day2 has not been pressed yet: its fuel is already in the data once the player has arrived.
    EXPECT_EQ(Server().PlayerData.shelterStashLoot.fuel, fuel + Quantity(2));
    EXPECT_EQ(LabelFaults(*ui.Find("DailyRewardPanel")), std::vector<std::string>{});
}

TEST(DailyReward, ComesWithoutTheWelcomeWhenAnotherDialogIsOpen) {
    TestGame game;
    // A dialog that is open before the shelter's first frame leaves no room for the welcome.
    struct Opener : Referable {
    } opener;
    // The callback runs for each scene that loads, and the check for the tutorial keeps it from
    // opening the dialog in scenes without one. It is unsubscribed after arrival, before the local
    // opener goes out of scope.
    TheWorld().Scenes().loaded.Subscribe(&opener, [] {
        if (Tutorial::instance)
            GlobalMessages::instance->DisplayCustomButtonDialog("Busy", {}, Colors::transparent, 450, true);
    });
    ASSERT_TRUE(SignInAsGuest(game) && TestPlayer(game).WaitUntilInControl());
    TheWorld().Scenes().loaded.Unsubscribe(&opener);
    UiPlayer ui = ScreenOf(game);
    EXPECT_FALSE(ui.Reads("Welcome to KELMAR"));
    ASSERT_TRUE(game.RunUntil([&] { return ui.IsShown("DailyRewardPanel"); }, 5));
    EXPECT_TRUE(GameManager::isGamePause);
    // The reward panel is pressed only after the other dialog has been closed by its own button.
    ui.Press(GlobalMessages::instance->message_temp_custom_buttons->GetObject()
                 .Get<MessageElement>()
                 ->closeButton->GetObject());
    ui.Press("Day1");
    EXPECT_TRUE(ui.Reads("+ " + std::to_string(Quantity(1))));
}

TEST(DailyReward, ADayWithoutAButtonOpensNoPanel) {
    ShelterGame game;
    // An open panel pauses the game, so an unpaused game shows that none was opened. FUEL_REWARD
    // is a number in the same reward table, but not a day.
    for (const int day : {0, 8, BackendData::FUEL_REWARD}) {
        RewardsManager::instance->InitDailyRewards(day);
        EXPECT_FALSE(GameManager::isGamePause) << day;
    }
}

class Adverts : public testing::Test {
protected:
    void Wait(double seconds) { game.RunFor(seconds, PlayedGame::LONG_FRAME); }

    /// Returns the fuel that it brought.
    int WatchForFuel(bool skip = false) {
        const int before = Server().PlayerData.shelterStashLoot.fuel;
        RewardsManager::instance->LoadRewardFuel();
        ui.Press("WatchAdvertButton");
        // The short run lets the advert or the refusal appear. The refusal is noted now, before
        // the long wait below, and a skip needs the advert on screen.
        game.RunFor(0.3);
        saidNoAdvert = ui.Reads(Languages::Language->NoAdsAvailable);
        if (skip) ui.Press("SkipButton");
        Wait(services::HouseAdvert::SECONDS + 3);
        return Server().PlayerData.shelterStashLoot.fuel - before;
    }

    std::pair<int, int> Showings() const { return {video.showings, adwell.showings}; }

    // Must stay the first member: the ones below are initialised in order of declaration, and all
    // but the last take their value from the running game.
    ShelterGame game;
    UiPlayer& ui = game.player.ui;
    // The cast gives the tests the supply switch and the counter of the house network. It throws
    // if the game was given another implementation.
    services::HouseVideoNetwork& video = dynamic_cast<services::HouseVideoNetwork&>(Use<VideoAdsNetwork>());
    services::HouseAdwellNetwork& adwell = dynamic_cast<services::HouseAdwellNetwork&>(Use<AdwellNetwork>());
    const int fuelReward = Quantity(BackendData::FUEL_REWARD);
    bool saidNoAdvert = false;
};

TEST_F(Adverts, TheNetworksTakeTurnsAndPayOnlyForAWholeAdvert) {
    // The turns go video, adwell, video, adwell. The first two are skipped and pay nothing, the
    // last two are watched to the end, and the counts reach 2 and 2.
    EXPECT_EQ(WatchForFuel(true), 0);
    EXPECT_EQ(Showings(), std::pair(1, 0));
    EXPECT_EQ(WatchForFuel(true), 0);
    // A skipped advert leaves the offer open for another try, while a paid one closes it.
    EXPECT_TRUE(ui.IsShown("AdvertOfferPanel"));
    EXPECT_EQ(WatchForFuel(), fuelReward);
    EXPECT_EQ(WatchForFuel(), fuelReward);
    EXPECT_EQ(Showings(), std::pair(2, 2));
    EXPECT_FALSE(ui.IsShown("AdvertOfferPanel"));
}

TEST_F(Adverts, OneNetworkStandsInForTheOtherUntilNeitherHasAny) {
    // Stops new adverts only. Video shows the one it already holds, then adwell fills the other
    // two turns, which gives 1 and 2.
    video.supply = AdvertSupply::NoAdvert;
    for (int turn = 0; turn < 3; ++turn) EXPECT_EQ(WatchForFuel(), fuelReward) << turn;
    EXPECT_EQ(Showings(), std::pair(1, 2)) << "the one that was loaded before is still shown";

    adwell.supply = AdvertSupply::NoAdvert;
    // Adwell also has one left from before its supply ended, so this turn still pays.
    EXPECT_EQ(WatchForFuel(), fuelReward);
    EXPECT_FALSE(saidNoAdvert);
    video.supply = AdvertSupply::Plenty;
    // Video can supply again but has nothing loaded at this moment, so the press finds no advert
    // and only the next one pays.
    EXPECT_EQ(WatchForFuel(), 0);
    EXPECT_TRUE(saidNoAdvert);
    EXPECT_EQ(WatchForFuel(), fuelReward) << "the miss made the second network load one";
}

TEST_F(Adverts, OneThatFailsToOpenOrToReachTheBackendPaysNothing) {
    video.supply = adwell.supply = AdvertSupply::FailsToShow;
    for (int turn = 0; turn < 2; ++turn) EXPECT_EQ(WatchForFuel(), 0);
    video.supply = adwell.supply = AdvertSupply::Plenty;
    game.backendLine->reachable = false;
    EXPECT_EQ(WatchForFuel(), 0);
    game.backendLine->reachable = true;
    // Exactly one reward: the advert watched while the line was cut is not paid for afterwards.
    // The two that failed to open are missing from the counts below.
    EXPECT_EQ(WatchForFuel(), fuelReward);
    EXPECT_EQ(Showings(), std::pair(1, 1));
}

TEST_F(Adverts, ASecondPressWithinFourSecondsStartsNone) {
    RewardsManager::instance->LoadRewardFuel();
    ui.Press("WatchAdvertButton");
    EXPECT_EQ(LabelFaults(ui.Find("AdvertCard")->Root()), std::vector<std::string>{});
    ui.Press("SkipButton");
    ui.Press("WatchAdvertButton");
    EXPECT_FALSE(ui.IsShown("AdvertCard"));
    Wait(THROTTLE_SECONDS);
    ui.Press("WatchAdvertButton");
    EXPECT_TRUE(ui.IsShown("AdvertCard"));
}

TEST_F(Adverts, TheTraderOffersCoinsUpToTheDaysLimit) {
    const int coins = Server().PlayerData.kelmarCoins;
    // The day's reward was coins, and counts as the first of limit + 1.
    const int offers = Server().liveData->extraCoinRewardLimit;
    OpenShelterTab(ui, ShelterTab::Trader);
    // With a limit of 5, for example, five adverts would pay and the sixth press would bring the
    // message instead of an offer.
    for (int offer = 0; offer < offers; ++offer) {
        ui.Press("ExtraCoinsButton");
        ui.Press("WatchAdvertButton");
        Wait(services::HouseAdvert::SECONDS + 3);
    }
    ui.Press("ExtraCoinsButton");
    game.RunFor(0.3);
    EXPECT_TRUE(ui.Reads(Languages::Language->Extra_Coins_Limit_Reach));
    EXPECT_EQ(Server().PlayerData.kelmarCoins, coins + offers * Quantity(BackendData::KELMAR_COINS_REWARD));

    game.Restart();
    ASSERT_TRUE(SignInAsGuest(game));
    // The limit outlasts a restart, so restarting on the same day earns no more coins.
    EXPECT_FALSE(RewardsManager::instance->IsExtraCoinRewardAvailable());
}

TEST_F(Adverts, TheInterstitialComesFromTheSecondNetworkOnlyOnceAskedFor) {
    // The first call finds nothing loaded and shows nothing. Two frames later an advert is there
    // for the second call.
    AdsManager::ShowMenuBackAd();
    game.RunFrames(2);
    EXPECT_FALSE(ui.IsShown("AdvertCard"));
    AdsManager::ShowMenuBackAd();
    EXPECT_EQ(Showings(), std::pair(1, 0));
}

TEST(AdvertNetworks, WhenBothAreDownFromTheStartThereIsNoAdvert) {
    TestGame game;
    // Set before the sign-in screen opens, so neither network has an advert in stock from an
    // earlier moment.
    dynamic_cast<services::HouseVideoNetwork&>(Use<VideoAdsNetwork>()).supply = AdvertSupply::Down;
    dynamic_cast<services::HouseAdwellNetwork&>(Use<AdwellNetwork>()).supply = AdvertSupply::Down;
    OpenSignIn(game);
    AdsManager::ShowRewardedCoins();
    game.RunFor(0.3);
    EXPECT_TRUE(ScreenOf(game).Reads(Languages::Language->NoAdsAvailable));
}

} // namespace
} // namespace kelmar
