/*
 * Writes one product onto its card and opens the trader dialog when the card is pressed. The
 * creator sets the public fields first, disables or locks the card if needed, and calls Display;
 * the subclass decides between buying and selling.
 */
#include "shelter/trader/marketable.h"

#include "common/widgets/colors.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "shelter/trader/trader_dialog.h"

namespace kelmar {
namespace {

constexpr float DISABLED_ALPHA = 0.4f;

} // namespace

void Marketable::OnCreate() {
    // The handler is virtual, so the press reaches the subclass's version.
    actionButton->onClick.Subscribe(this, &Marketable::OnActionButtonClicked);
}

void Marketable::Display() {
    itemNameText->SetText(itemName);
    itemImage->sprite = itemSprite;
    unitsText->SetText(unitText);
    // The price of the whole batch, multiplied in 64 bits: 4 coins a unit and 30 units show 120.
    priceText->SetText(std::to_string(int64_t{price} * units));
}

void Marketable::DisableProduct() {
    UIHelper::EnableDisable(GetObject().Get<ui::CanvasGroup>(), false, DISABLED_ALPHA);
    UIHelper::ChangeImageColor(actionButton->GetObject(), Colors::GetColor32(Colors::disabledProductButton));
}

void Marketable::LockProduct(int levelNeeded) {
    UIHelper::ShowHide(lockImage, true);
    itemLockImage->sprite = itemSprite;
    levelToUnlockText->SetText(fmt::format("LV {}", levelNeeded));
    actionButton->GetObject().SetActive(false);
}

void PurchaseItemSlot::OnActionButtonClicked() {
    Find<TraderDialog>()->Init(*this, true);
}

void SaleItemSlot::OnActionButtonClicked() {
    Find<TraderDialog>()->Init(*this, false);
}

} // namespace kelmar
