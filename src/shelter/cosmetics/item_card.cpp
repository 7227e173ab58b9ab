/*
 * Shows one cloth as a card and steps through its variants. A click on the card and a click on an
 * arrow both end in Select(), which makes this card the panel's current one before the panel is
 * asked to redraw. An arrow stores the new VariantIndex first, so it is in place by then.
 */
#include "shelter/cosmetics/item_card.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "platform/core/door.h"
#include "shelter/cosmetics/cosmetics_panel.h"

namespace kelmar {

void ItemCard::OnCreate() {
    CosmeticsPanel = Find<kelmar::CosmeticsPanel>();
    // Read before any selection can recolour the image, as UnSelect() returns to this colour.
    unSelectedColor = GetObject().Get<ui::Image>()->color;
    button = GetObject().Get<ui::Button>();
    button->onClick.Subscribe(this, &ItemCard::OnCardClick);
}

void ItemCard::OnFirstFrame() {
    // Here `selector` stays empty, so the arrows are hidden and never subscribed. The card itself
    // can still be clicked.
    if (Cloth->clothVariants.empty() || Cloth->itemName.empty()) {
        nameText->SetText(Languages::Language->GetString(Cosmetics::NONE));
        orderText->GetObject().SetActive(false);
        colorImage->GetObject().Parent()->SetActive(false);
        nextButton->GetObject().SetActive(false);
        backButton->GetObject().SetActive(false);
        return;
    }
    nextButton->onClick.Subscribe(this, &ItemCard::OnNextClick);
    backButton->onClick.Subscribe(this, &ItemCard::OnBackClick);
    selector.emplace(nextButton->GetObject(), backButton->GetObject(), static_cast<int>(Cloth->clothVariants.size()));
    selector->OnForceClick(VariantIndex);
    Display();
}

void ItemCard::Display() {
    nameText->SetText(Cloth->itemName);
    colorImage->color = Cloth->clothVariants[VariantIndex]->color;
    // VariantIndex counts from zero: index 0 of 3 variants reads "1/3".
    orderText->SetText(fmt::format("{}/{}", VariantIndex + 1, Cloth->clothVariants.size()));
}

void ItemCard::ShowVariant(int index) {
    VariantIndex = index;
    OnCardClick();
    Display();
}

void ItemCard::OnCardClick() {
    Select();
    AudioManager::instance->PlaySfxUI(AudioManager::BASIC_SELECTION_01);
}

void ItemCard::Select() {
    // Comes before SetColor(): if this card is among those unselected, it would lose its highlight
    // again.
    CosmeticsPanel->UnSelectAllCards();
    CosmeticsPanel->currentItemCard = this;
    CosmeticsPanel->Visualize();
    CosmeticsPanel->ManageItemAvailability();
    SetColor(selectedColor);
    button->interactable = false;
}

void ItemCard::UnSelect() {
    SetColor(unSelectedColor);
    button->interactable = true;
}

void ItemCard::SetColor(Color color) {
    GetObject().Get<ui::Image>()->color = color;
}

} // namespace kelmar
