/*
 * Trades through the cards of the shop and compares the outcome with the player data, the texts on
 * screen and the sounds played. SetUp opens the buying side; tests that sell switch tabs first. A
 * trade is answered by the backend, so the tests run some frames between accepting and checking.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "shelter/trader/marketable.h"
#include "support/shelter_screens.h"
#include "support/sound_log.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

class Trader : public testing::Test {
protected:
    void SetUp() override { OpenShelterTab(ui, ShelterTab::Trader); }

    static PlayerData& Player() { return BackendManager::instance->PlayerData; }
    // Dereferences the result, so the card must exist. Tests for a missing card ask TraderCard
    // itself.
    static Marketable& Card(std::string_view id) { return *TraderCard(id)->Get<Marketable>(); }
    // A card can be dealt with only if it lets input through and its button is active; either one
    // alone is not enough.
    static bool TakesTaps(std::string_view id) {
        return TraderCard(id)->Get<ui::CanvasGroup>()->blocksInput && Card(id).actionButton->GetObject().IsActive();
    }

    ShelterGame game;
    UiPlayer& ui = game.player.ui;
    // Listens to the game's world, so it has to be declared after the game.
    SoundLog sounds{TheWorld()};
};

TEST_F(Trader, OffersWhatTheLevelAndThePurseAllow) {
    EXPECT_TRUE(TakesTaps("glock17"));
    EXPECT_FALSE(TakesTaps("wm1887"));
    EXPECT_FALSE(TakesTaps("ak47"));
    EXPECT_EQ(Card("ak47").levelToUnlockText->GetText(), "LV 8");
    EXPECT_FALSE(TraderCard("soulreaper") || TraderCard("fuel"));

    ui.Press("SellTab");
    EXPECT_EQ(Card("bandages").unitText, "(5)");
    EXPECT_TRUE(TakesTaps("bandages"));
    // The card for tools is there but cannot be used, while ammunition has no card at all on this
    // side.
    EXPECT_FALSE(TakesTaps("tools"));
    EXPECT_FALSE(TraderCard("mm9"));
}

TEST_F(Trader, SellsAmmunitionByTheStackUpToThePurse) {
    const int coins = Player().kelmarCoins;
    const int stack = Card("mm762").units;
    // The card shows the price of a whole batch, not of one round.
    const int batchPrice = stack * Card("mm762").price;
    EXPECT_EQ(Card("mm762").priceText->GetText(), std::to_string(batchPrice));

    ui.Press(Card("mm762").actionButton->GetObject());
    while (ui.CanPress("MoreButton")) ui.Press("MoreButton");
    // Whole batches only. With 1000 coins and a batch at 300, for example, that would be 3 batches
    // for 900, and the remainder of 100 is the balance expected below.
    const int batches = coins / batchPrice;
    EXPECT_EQ(TextOf(ui, "TradeQuantity"), std::to_string(batches * stack));
    EXPECT_EQ(TextOf(ui, "TradeTotal"), std::to_string(batches * batchPrice));
    ui.Press("AcceptTradeButton");
    game.RunFrames(2);

    EXPECT_TRUE(ui.Reads(Languages::Language->SuccessfulPurchase));
    EXPECT_EQ(sounds.Count("Cash register"), 1);
    EXPECT_EQ(Player().shelterStashLoot.mm762, batches * stack);
    EXPECT_EQ(TextOf(ui, "CoinsBalance"), std::to_string(coins % batchPrice));
    // What is left is less than one batch costs, so the card no longer takes taps.
    EXPECT_FALSE(TakesTaps("mm762"));
}

TEST_F(Trader, BuysInStepsOfFive) {
    SetStash(game, {{"tools", 12}});
    const int coins = Player().kelmarCoins;
    ui.Press("SellTab");
    // Two steps of five sell ten of the twelve tools, which leaves the 2 on the card.
    Trade(ui, "tools", 2);
    game.RunFrames(2);
    EXPECT_TRUE(ui.Reads(Languages::Language->SuccessfulSale));
    EXPECT_EQ(Player().kelmarCoins, coins + 10 * Card("tools").price);
    EXPECT_EQ(Card("tools").unitText, "(2)");
}

TEST_F(Trader, AnAdvertsCoinsPutMoreWithinReachUntilTheDaysLimit) {
    const auto watchAnAdvert = [&] {
        ui.Press("ExtraCoinsButton");
        ui.Press("WatchAdvertButton");
        game.RunFor(9, TestGame::LONG_FRAME);
    };
    // One advert is not enough for the shotgun's card; the second brings the coins to exactly its
    // price, which must count as affordable.
    watchAnAdvert();
    EXPECT_FALSE(TakesTaps("m3"));
    watchAnAdvert();
    ASSERT_EQ(Player().kelmarCoins, Card("m3").price);
    EXPECT_TRUE(TakesTaps("m3"));

    // The third advert is still granted. Asking for a fourth brings the limit message and no
    // button to watch one.
    watchAnAdvert();
    ui.Press("ExtraCoinsButton");
    game.RunFor(0.3);
    EXPECT_TRUE(ui.Reads(Languages::Language->Extra_Coins_Limit_Reach));
    EXPECT_FALSE(ui.IsShown("WatchAdvertButton"));
}

TEST_F(Trader, SaysSoWhenATradeDoesNotHappen) {
    const MultiLanguageStrings& texts = *Languages::Language;
    // What the device believes is out of date, as after a trade on another one.
    Player().kelmarCoins = 5000;
    // Changes the device's copy alone, so the cards allow trades that the backend then turns down.
    Player().shelterStashLoot.tools = 1;
    BackendManager::UpdatePlayerData();
    Trade(ui, "wm1887");
    game.RunFrames(2);
    EXPECT_TRUE(ui.Reads(texts.FailedPurchase));
    CloseMessage(ui);

    ui.Press("SellTab");
    Trade(ui, "tools");
    game.RunFrames(2);
    EXPECT_TRUE(ui.Reads(texts.FailedSale));
    CloseMessage(ui);

    // With the line down the error comes without a message dialog, and the stock on the card must
    // be unchanged.
    game.backendLine->reachable = false;
    Trade(ui, "bandages");
    game.RunFor(0.5);
    EXPECT_TRUE(ui.Reads(texts.Connection_error));
    EXPECT_FALSE(ui.IsShown("MessageDialog"));
    EXPECT_EQ(Card("bandages").unitText, "(5)");
    // Covers all three attempts: a sum of zero means that neither sound was played for any of
    // them.
    EXPECT_EQ(sounds.Count("Cash register") + sounds.Count("Coins 01"), 0);
}

} // namespace
} // namespace kelmar
