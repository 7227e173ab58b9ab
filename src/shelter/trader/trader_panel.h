#pragma once

#include <optional>

#include "common/widgets/selectors.h"
#include "online/backend/backend_manager.h"
#include "platform/core/template.h"
#include "platform/ui/scroll_view.h"
#include "shelter/menu/shelter_panel.h"
#include "shelter/stash/resources_helper.h"

namespace kelmar {

class Marketable;
class TraderDialog;

/// The tab in which coins are spent and earned. Prices, and what is on offer, are the live data's.
class TraderPanel final : public Component, public IShelterPanel {
public:
    void OnCreate() override;
    void Init() override;
    void Exit() override;

    /// Also hears of a cosmetic's purchase, whichever tab is open.
    void OnActionCallback(BackendManager::MessageCode messageCode);

    Ref<ui::Button> buyTabButton, sellTabButton, extraCoinsButton;
    /// They carry a `PurchaseItemSlot` and a `SaleItemSlot`.
    Asset<Template> purchaseItemPrefab, saleItemPrefab;
    /// The content of a scroll view.
    Ref<Object> productsContentTransform;
    Ref<TraderDialog> traderDialog;

private:
    static bool IsActionAvailable(const Marketable& marketItem, bool buy);
    static void OnExtraCoinsButtonClicked();

    void OnBuyTabButtonClicked() { OpenTab(buyTabButton); }
    void OnSellTabButtonClicked() { OpenTab(sellTabButton); }
    void OpenTab(Ref<ui::Button> tab);
    void UpdateProducts();
    void LoadPurchases();
    void LoadSales();
    /// `availability` is below 0 for a product that is locked until that level.
    void CreateMarketableSlot(const Item& item, bool buy, int availability);
    void Clear();
    void Reset();

    bool isPanelShown = false;
    std::optional<TabSelectorBase> marketTabSelector;
    ResourcesHelper::AllItems AllItems;
};

} // namespace kelmar
