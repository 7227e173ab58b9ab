#pragma once

#include <string>

#include "platform/ui/widgets.h"

namespace kelmar {

/// One product's card at the trader. Its object has a canvas group.
class Marketable : public Component {
public:
    void OnCreate() override;

    /// Writes the product onto the card.
    void Display();
    /// The player cannot afford it, or has none to sell.
    void DisableProduct();
    void LockProduct(int levelNeeded);

    virtual void OnActionButtonClicked() = 0;

    /// Empty on a locked card.
    std::string itemId;
    /// Translated.
    std::string itemName;
    Asset<ui::Sprite> itemSprite;
    /// In one batch.
    int units = 1;
    std::string unitText;
    /// Coins for one unit.
    int price = 0;

    Ref<ui::Text> itemNameText, priceText, unitsText;
    Ref<ui::Image> itemImage;
    Ref<ui::Button> actionButton;
    /// Lies over a locked product.
    Ref<ui::CanvasGroup> lockImage;
    Ref<ui::Image> itemLockImage;
    Ref<ui::Text> levelToUnlockText;
};

class PurchaseItemSlot final : public Marketable {
public:
    void OnActionButtonClicked() override;
};

class SaleItemSlot final : public Marketable {
public:
    void OnActionButtonClicked() override;
};

} // namespace kelmar
