/*
 * Lets the player choose a number of batches and sends the trade in units. Init copies the card's
 * values, sets the selector's limit and opens at one batch; each arrow press then goes through
 * SetBatches, which refreshes the texts. Accepting closes the dialog at once, and the outcome
 * arrives later through BackendManager::OnTradeAction, which TraderPanel handles.
 */
#include "shelter/trader/trader_dialog.h"

#include "common/widgets/ui_helper.h"
#include "online/backend/backend_manager.h"
#include "platform/core/door.h"
#include "shelter/stash/shelter_stash.h"
#include "shelter/trader/marketable.h"

namespace kelmar {
namespace {

constexpr int BATCH_STEP = 5;

} // namespace

void TraderDialog::OnCreate() {
    increaseButton->onClick.Subscribe(this, &TraderDialog::OnIncreaseButtonClicked);
    decreaseButton->onClick.Subscribe(this, &TraderDialog::OnDecreaseButtonClicked);
    acceptButton->onClick.Subscribe(this, &TraderDialog::OnAcceptButtonClicked);
    cancelButton->onClick.Subscribe(this, &TraderDialog::OnCancelButtonClicked);
    quantitySelector.emplace(increaseButton, decreaseButton);
    ShowHide(false);
}

void TraderDialog::ShowHide(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
    // Only hiding touches the two buttons; showing leaves them as they are.
    if (!state) DisableOperatorButtons();
}

void TraderDialog::Init(const Marketable& itemMarket, bool buying) {
    itemId = itemMarket.itemId;
    units = itemMarket.units;
    price = itemMarket.price;
    isBuying = buying;
    itemNameText->SetText(itemMarket.itemName);
    itemImage->sprite = itemMarket.itemSprite;
    quantitySelector->Init(CalculateMaxQuanty(), BATCH_STEP);
    SetBatches(1);
    ShowHide(true);
}

int TraderDialog::CalculateMaxQuanty() const {
    // The stash count serves as a number of batches because sale cards have one unit each:
    // TraderPanel lists no ammo for sale.
    if (!isBuying) return ShelterStash().RequestAmount(itemId);
    const int64_t batchPrice = int64_t{price} * units;
    // Whole batches only: 500 coins at 4 a unit and 30 units a batch give 500 / 120 = 4. The check
    // also keeps a price of 0 from dividing by zero.
    return batchPrice > 0 ? static_cast<int>(BackendManager::instance->PlayerData.kelmarCoins / batchPrice) : 0;
}

void TraderDialog::SetBatches(int batches) {
    // Three batches of 30 make 90 units, which the price per unit then multiplies.
    quantity = units * batches;
    UpdateValuesUI();
}

void TraderDialog::UpdateValuesUI() {
    itemQuantyText->SetText(std::to_string(quantity));
    totalPriceValueText->SetText(std::to_string(CalculateAmountValue()));
    operatorText->SetText(isBuying ? "- " : "+ ");
}

void TraderDialog::DisableOperatorButtons() {
    increaseButton->interactable = false;
    decreaseButton->interactable = false;
}

void TraderDialog::OnAcceptButtonClicked() {
    if (isBuying)
        BackendManager::instance->BuyItem(itemId, quantity);
    else
        BackendManager::instance->SellItem(itemId, quantity);
    ShowHide(false);
}

} // namespace kelmar
