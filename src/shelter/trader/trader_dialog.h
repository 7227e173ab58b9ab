#pragma once

#include <optional>
#include <string>

#include "common/widgets/selectors.h"
#include "common/widgets/show_hide.h"
#include "platform/ui/widgets.h"

namespace kelmar {

class Marketable;

/// Asks how much of a product to trade, and sends the trade to the backend. Its object has a canvas group.
class TraderDialog final : public Component, public IShowHide {
public:
    void OnCreate() override;
    void ShowHide(bool state) override;

    /// Opens at one batch. It keeps what it needs of the card, which goes when the list is rebuilt.
    void Init(const Marketable& itemMarket, bool buying);

    Ref<ui::Text> itemNameText, itemQuantyText, totalPriceValueText, operatorText;
    Ref<ui::Image> itemImage;
    Ref<ui::Button> increaseButton, decreaseButton, acceptButton, cancelButton;

private:
    /// In batches.
    int CalculateMaxQuanty() const;
    int64_t CalculateAmountValue() const { return int64_t{price} * quantity; }
    void SetBatches(int batches);
    void UpdateValuesUI();
    void DisableOperatorButtons();

    void OnIncreaseButtonClicked() { SetBatches(quantitySelector->OnIncrementClick()); }
    void OnDecreaseButtonClicked() { SetBatches(quantitySelector->OnDecrementClick()); }
    void OnAcceptButtonClicked();
    void OnCancelButtonClicked() { ShowHide(false); }

    std::string itemId;
    int units = 1;
    int price = 0;
    bool isBuying = false;
    /// In units.
    int quantity = 0;
    std::optional<QuantitySelectorBase> quantitySelector;
};

} // namespace kelmar
