/*
 * Lists the trader's products on a buying and a selling tab, and reports how each trade went.
 * Opening a tab selects it and calls UpdateProducts, which rebuilds the cards of the tab on view;
 * backend events lead to the same rebuild, so stock, prices and what is affordable are worked out
 * afresh. Nothing is rebuilt while isPanelShown is false. CreateMarketableSlot decides whether an
 * item is left out, locked, disabled or open to trade.
 */
#include "shelter/trader/trader_panel.h"

#include "common/audio/audio_manager.h"
#include "common/hints/tutorial.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/widgets/colors.h"
#include "online/rewards/rewards_manager.h"
#include "platform/core/door.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/trader/marketable.h"
#include "shelter/trader/trader_dialog.h"

namespace kelmar {
namespace {

constexpr float RESULT_WIDTH = 280;

void ShowResult(std::string_view text, std::string_view background) {
    GlobalMessages::instance->DisplayMessageDialog(text, background, RESULT_WIDTH, true);
}

void ShowSuccess(std::string_view text, std::string_view sound) {
    ShowResult(text, Colors::successBackground);
    AudioManager::instance->PlaySfxUI(sound);
}

int InStash(std::string_view id) {
    // Each call makes a new stash from the backend's mirror, so the count is current. No avatar is
    // needed just to count.
    return ShelterStash().RequestAmount(id);
}

} // namespace

void TraderPanel::OnCreate() {
    BackendManager::OnTradeAction.Subscribe(this, &TraderPanel::OnActionCallback);
    // The coins of an advert arrive without a trade, and may put more within reach.
    BackendManager::OnPlayerDataChanges.Subscribe(this, &TraderPanel::UpdateProducts);
    buyTabButton->onClick.Subscribe(this, &TraderPanel::OnBuyTabButtonClicked);
    sellTabButton->onClick.Subscribe(this, &TraderPanel::OnSellTabButtonClicked);
    extraCoinsButton->onClick.Subscribe(this, &TraderPanel::OnExtraCoinsButtonClicked);
    marketTabSelector.emplace(std::vector{buyTabButton, sellTabButton}, true, false);
    // Loaded once and kept, since the cards are rebuilt after each successful trade.
    AllItems = ResourcesHelper::GetAllItems();
}

void TraderPanel::Init() {
    Tutorial::ShowFirstTimeMenuTrader();
    AudioManager::instance->PlaySfxUI(AudioManager::TRADER_MENU_SECTION);
    // Raised before the tab is opened, because UpdateProducts does nothing without it.
    isPanelShown = true;
    OnBuyTabButtonClicked();
}

void TraderPanel::Exit() {
    // Lowered first, so that backend events no longer fill a closed panel.
    isPanelShown = false;
    Reset();
}

void TraderPanel::Reset() {
    Clear();
    marketTabSelector->Reset();
    traderDialog->ShowHide(false);
}

void TraderPanel::OpenTab(Ref<ui::Button> tab) {
    // Must come before UpdateProducts, which reads buttonOnView to choose the list.
    marketTabSelector->Select(tab);
    UpdateProducts();
    // Only opening a tab scrolls to the start; a rebuild after a trade does not ask for it.
    productsContentTransform->GetInParents<ui::ScrollView>()->ScrollToStart();
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_01);
}

void TraderPanel::UpdateProducts() {
    // The backend events are subscribed to from OnCreate on, so they can arrive while the panel is
    // closed.
    if (!isPanelShown) return;
    if (marketTabSelector->buttonOnView == buyTabButton)
        LoadPurchases();
    else
        LoadSales();
}

void TraderPanel::LoadPurchases() {
    Clear();
    const auto& offers = BackendManager::instance->dicMarketables;
    for (const auto* items : {&AllItems.weaponItems, &AllItems.ammoItems, &AllItems.consumableItems})
        for (const Asset<Item>& item : *items)
            if (offers.contains(item->id)) CreateMarketableSlot(*item, true, offers.at(item->id));
}

void TraderPanel::LoadSales() {
    Clear();
    // Ammo is not bought back. The availability of 0 means unlocked, and items the player has none
    // of still get a card, though a disabled one.
    for (const auto* items : {&AllItems.resourceItems, &AllItems.weaponItems, &AllItems.consumableItems})
        for (const Asset<Item>& item : *items) CreateMarketableSlot(*item, false, 0);
}

void TraderPanel::Clear() {
    for (Object* const card : productsContentTransform->Children()) card->Destroy();
}

void TraderPanel::CreateMarketableSlot(const Item& item, bool buy, int availability) {
    const auto& prices = BackendManager::instance->dicPrices;
    // Availability at or below NOT_FOR_SALE gives no card. The price check also ensures that
    // prices.at below finds its entry.
    if (availability <= BackendData::Loot::NOT_FOR_SALE || !prices.contains(item.id)) return;

    const Object& object =
        Instantiate(buy ? *purchaseItemPrefab : *saleItemPrefab, {.parent = productsContentTransform});
    Marketable& card = *object.Get<Marketable>();
    card.itemName = Languages::Language->GetString(item.id);
    card.itemSprite = item.icon;
    if (availability < 0) {
        // A negative availability above NOT_FOR_SALE holds the level needed: -5 would show LV 5.
        // Such a card gets no id or price, and LockProduct turns its button off.
        card.LockProduct(-availability);
    } else {
        card.itemId = item.id;
        // Ammo is traded by the full stack and everything else singly: with a stack size of 30,
        // the card offers x30 at 30 times the unit price.
        card.units = item.type == Item::Type::Ammo ? item.maxStackSize : 1;
        card.unitText = buy ? fmt::format("x{}", card.units) : fmt::format("({})", InStash(item.id));
        card.price = prices.at(item.id)[buy ? BackendData::BUY_PRICE : BackendData::SELL_PRICE];
        // Comes after the id, units and price are set, since the check reads them from the card.
        if (!IsActionAvailable(card, buy)) card.DisableProduct();
    }
    // Last, because it copies the fields to the widgets and later changes to them would not show.
    card.Display();
}

bool TraderPanel::IsActionAvailable(const Marketable& marketItem, bool buy) {
    if (!buy) return InStash(marketItem.itemId) > 0;
    // The whole batch must be affordable: 100 coins do not cover 30 units at 4 each. It matches
    // the dialog's limit, which is at least one batch in the same cases.
    return BackendManager::instance->PlayerData.kelmarCoins >= int64_t{marketItem.price} * marketItem.units;
}

void TraderPanel::OnActionCallback(BackendManager::MessageCode messageCode) {
    using Code = BackendManager::MessageCode;
    const MultiLanguageStrings& language = *Languages::Language;
    switch (messageCode) {
        case Code::BuyItemSuccess:
            // The rebuild destroys the old cards, which the dialog allows for by holding copies of
            // their values. With the panel closed it is skipped, but the message and sound still
            // come.
            UpdateProducts();
            ShowSuccess(language.SuccessfulPurchase, AudioManager::CASH_REGISTER);
            break;
        case Code::SellItemSuccess:
            UpdateProducts();
            ShowSuccess(language.SuccessfulSale, AudioManager::COINS_01);
            break;
        // A failed trade only shows its message and leaves the cards as they are.
        case Code::BuyItemFailedNoMoney: ShowResult(language.FailedPurchase, Colors::failedBackground); break;
        case Code::SellItemFailedNoItems: ShowResult(language.FailedSale, Colors::failedBackground); break;
        default: break;
    }
}

void TraderPanel::OnExtraCoinsButtonClicked() {
    if (RewardsManager::instance->IsExtraCoinRewardAvailable())
        RewardsManager::instance->LoadRewardCoins();
    else
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->Extra_Coins_Limit_Reach);
}

} // namespace kelmar
