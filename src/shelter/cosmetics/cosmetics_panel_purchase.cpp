/*
 * Decides what the player may do with the selected variant and carries it out. The variant's id is
 * compared with the worn one, then looked up in the inventory, then priced, and the first that
 * fits chooses what shows below the cards. The button handlers check ownership or price again
 * instead of relying on what was shown. Wearing changes and saves the outfit here, while buying
 * only asks the backend, after a dialog.
 */
#include <fmt/format.h>

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "common/widgets/colors.h"
#include "common/widgets/ui_helper.h"
#include "online/backend/backend_manager.h"
#include "shelter/cosmetics/cosmetics_panel.h"
#include "shelter/cosmetics/item_card.h"

// Wearing and buying the current card's variant.

namespace kelmar {
namespace {

constexpr float DIALOG_WIDTH = 280;
constexpr float WEARING_PITCH = 1.3f;

struct Price {
    std::string currency;
    int amount;
};

/// Nothing for what is not for sale.
std::optional<Price> PriceOf(const std::string& itemId) {
    const std::string currency = BackendManager::instance->GetItemCurrencyType(itemId);
    if (currency.empty()) return std::nullopt;
    return Price{currency, BackendManager::instance->GetCatalogItem(itemId)->VirtualCurrencyPrices.at(currency)};
}

bool IsCurrencyAvailable(const Price& price) {
    const PlayerData& player = BackendManager::instance->PlayerData;
    // A currency other than COINS is paid in points. The exact amount is enough: 300 coins cover a
    // price of 300.
    return price.amount <= (price.currency == BackendData::COINS ? player.kelmarCoins : player.kelmarPoints);
}

bool CanBeWorn(const std::string& itemId) {
    // NONE stands for a bare part, which nobody has to own.
    return itemId == Cosmetics::NONE || BackendManager::instance->IsItemInInventory(itemId);
}

} // namespace

std::string CosmeticsPanel::GetSelectedItemId() const {
    return Cosmetics::GetClothVariantFileName(SelectedOutfitPart());
}

bool CosmeticsPanel::IsItemCurrentlyEquiped(std::string_view itemId) const {
    // Both ids come from GetClothVariantFileName, so like is compared with like.
    return itemId == Cosmetics::GetClothVariantFileName(Cosmetics->GetEquipedClothFileName(selectedBodyPart));
}

void CosmeticsPanel::Offer(Offering offering) const {
    // Each call sets all three, so at most one is switched on, and Nothing hides them all.
    equipedText->SetActive(offering == Offering::Worn);
    equipButton->GetObject().SetActive(offering == Offering::Wearing);
    PurchaseButton->GetObject().SetActive(offering == Offering::Buying);
}

void CosmeticsPanel::ManageItemAvailability() {
    const std::string id = GetSelectedItemId();
    // Worn is tested first, because a worn item that is also in the inventory would otherwise be
    // offered for wearing again.
    if (IsItemCurrentlyEquiped(id))
        Offer(Offering::Worn);
    else if (CanBeWorn(id))
        Offer(Offering::Wearing);
    else
        SetPurchaseButtonUI(id);
}

void CosmeticsPanel::SetPurchaseButtonUI(const std::string& itemId) {
    const std::optional<Price> price = PriceOf(itemId);
    // An item neither owned nor for sale leaves the place below the cards empty.
    Offer(price ? Offering::Buying : Offering::Nothing);
    if (!price) return;

    const bool inCoins = price->currency == BackendData::COINS;
    const Color32 color = Colors::GetColor32(inCoins ? Colors::kelmarCoinsColor : Colors::kelmarPointsColor);
    currencyImage->sprite = inCoins ? coinsSprite : pointsSprite;
    priceText->SetText(std::to_string(price->amount));
    currencyImage->color = priceText->color = color;
    UIHelper::ChangeImageColor(PurchaseButton->GetObject(), color);
}

void CosmeticsPanel::OnEquipButtonClicked() {
    // The card is checked first, as the id is made from it.
    if (!currentItemCard || !CanBeWorn(GetSelectedItemId())) return;
    Cosmetics->EquipClothVariant(*currentItemCard->Cloth, currentItemCard->VariantIndex);
    Cosmetics->SaveState();
    isEquipmentChanged = true;
    // Switched directly, as the variant just put on is now the worn one.
    Offer(Offering::Worn);
    AudioManager::instance->PlaySfxUI(AudioManager::GRAB_ALL_ITEMS, 0.75f, WEARING_PITCH);
    AudioManager::instance->PlaySfxUI(AudioManager::EQUIP_CLOTH, 0.9f, WEARING_PITCH);
}

void CosmeticsPanel::OnPurchaseButtonClicked() {
    const std::string id = GetSelectedItemId();
    const MultiLanguageStrings& texts = *Languages::Language;
    const std::optional<Price> price = PriceOf(id);
    if (!price) return;
    if (!IsCurrencyAvailable(*price))
        return GlobalMessages::instance->DisplayMessageTopPopup(texts.You_Dont_have_enough);

    // The id is copied into the button's action, so Confirm buys the item named in the dialog even
    // if another card has been selected since. Cancel has an empty action.
    GlobalMessages::instance->DisplayCustomButtonDialog(
        fmt::format("{}\n<b>{}</b>", texts.You_Are_Purchasing_Item, Cosmetics::GetEquipedCloth(SelectedOutfitPart())),
        {{texts.Confirm, Colors::GetColor32(Colors::buttonGreen),
          [id] { BackendManager::instance->BuyCatalogItem(id); }},
         {texts.Cancel, Colors::GetColor32(Colors::buttonYellow), {}}},
        Colors::transparent, DIALOG_WIDTH, false);
}

} // namespace kelmar
