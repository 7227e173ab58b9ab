/*
 * Switches the tab between a list of body parts and the cards of one part, and keeps the figure
 * and camera in step. Init builds the figure, the camera and the outfit object that the rest
 * relies on; Exit destroys the first two. A click on a row leads to SelectBodyPart, which makes
 * the cards and selects the one that is worn, and BackToBodyPartPanel takes them down again. The
 * current card is the shared state: previewing, pricing and wearing read it, and replacing the
 * cards clears it.
 */
#include "shelter/cosmetics/cosmetics_panel.h"

#include "common/audio/audio_manager.h"
#include "common/hints/tutorial.h"
#include "common/language/languages.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/core/strings.h"
#include "shelter/cosmetics/body_part_button.h"
#include "shelter/cosmetics/item_card.h"
#include "survivor/clothes/equipment_attacher.h"

namespace kelmar {
namespace {

using enum Cloth::BodyParts;

constexpr std::array OFFERED_PARTS{Head, Top, Bottom, Hands, Shoes, Hats, Eyewear, Masks, Backpack};
constexpr int BACKPACK_DEGREES = 190;

// Head, Hats, Eyewear, Masks and an empty part all fall through to the head view.
CosmeticsPanel::CameraView ViewOf(std::optional<Cloth::BodyParts> part) {
    if (part == Top || part == Hands || part == Backpack) return CosmeticsPanel::UPPER_BODY_VIEW;
    if (part == Bottom) return CosmeticsPanel::LEGS_VIEW;
    if (part == Shoes) return CosmeticsPanel::FEET_VIEW;
    return CosmeticsPanel::HEAD_VIEW;
}

void ScrollToTop(const Object& list) {
    list.GetInChildren<ui::ScrollView>(Search::IncludeInactive)->ScrollToStart();
}

void DestroyChildren(const Object& parent) {
    for (Object* const child : parent.Children()) child->Destroy();
}

} // namespace

void CosmeticsPanel::OnCreate() {
    equipButton->onClick.Subscribe(this, &CosmeticsPanel::OnEquipButtonClicked);
    PurchaseButton->onClick.Subscribe(this, &CosmeticsPanel::OnPurchaseButtonClicked);
    // Assigned anew because the drag area can only be given at construction. It has no target
    // until Init, and UpdateRotation does nothing without one.
    cosmeticControlRotation = CosmeticControlRotation(touchPanel);
}

void CosmeticsPanel::OnFrame() {
    cosmeticControlRotation.UpdateRotation();
}

void CosmeticsPanel::Init() {
    Tutorial::ShowFirstTimeMenuCosmetics();
    AudioManager::instance->PlaySfxUI(AudioManager::COSMETICS_MENU_SECTION);

    humanBaseInstance = Instantiate(*humanBase);
    cosmeticsCameraInstance = Instantiate(*cosmeticsCamera);
    // Must exist before CreateBodyPartButtons, which asks it what is worn. Each Init replaces the
    // previous one.
    Cosmetics.emplace().EquipmentAttacher = humanBaseInstance->Get<EquipmentAttacher>();
    ResetCameraPosition();
    cosmeticControlRotation.target = humanBaseInstance;

    SelectionPanel->SetActive(false);
    ShowHidePartPanel(true);
    CreateBodyPartButtons();
}

void CosmeticsPanel::Exit() {
    CleanBodyPartButtons();
    // The checks let Exit run even if Init never has.
    if (humanBaseInstance) humanBaseInstance->Destroy();
    if (cosmeticsCameraInstance) cosmeticsCameraInstance->Destroy();
}

void CosmeticsPanel::ShowHidePartPanel(bool state) {
    PartPanel->SetActive(state);
    if (state) ScrollToTop(*PartPanel);
}

void CosmeticsPanel::CreateBodyPartButtons() {
    for (const Cloth::BodyParts part : OFFERED_PARTS) AddBodyPartButton(EnumName(part));
}

void CosmeticsPanel::AddBodyPartButton(std::string_view bodyPart) {
    const std::string saved = Cosmetics->GetEquipedClothFileName(bodyPart);
    BodyPartButton& button = *Instantiate(*bodyPartButton, {.parent = partsPanelTransform}).Get<BodyPartButton>();
    button.bodyPart = bodyPart;
    // In front of a double colon the name means the class; elsewhere in these methods it is the
    // member, which hides the class.
    button.selectedItem = Cosmetics::GetEquipedCloth(saved);
    button.Display();
    Cosmetics->ShowSaveEquipmentByPart(saved);
}

void CosmeticsPanel::CleanBodyPartButtons() const {
    DestroyChildren(*partsPanelTransform);
}

void CosmeticsPanel::BackToBodyPartPanel() {
    SelectionPanel->SetActive(false);
    ShowHidePartPanel(true);
    CleanCards();
    // The rows are rebuilt, not just shown, because their texts are set when they are made; a
    // cloth put on among the cards would otherwise be missing from the list.
    CleanBodyPartButtons();
    CreateBodyPartButtons();
    ResetCameraPosition();
    ResetHumanModelRotation();
    Cosmetics->Reset();
}

void CosmeticsPanel::SetCameraPosition(std::string_view bodyPart) {
    const std::optional<Cloth::BodyParts> part = ParseEnum<Cloth::BodyParts>(bodyPart);
    cosmeticsCameraInstance->SetPosition(cameraPositions[ViewOf(part)]);
    // Backpack gives the upper body view with the figure turned to 190 degrees; Shoes gives the
    // feet view at 0.
    SetHumanModelRotation(part == Backpack ? BACKPACK_DEGREES : 0);
}

void CosmeticsPanel::ResetCameraPosition() const {
    cosmeticsCameraInstance->SetPosition(cameraPositions[OVERVIEW]);
}

void CosmeticsPanel::SetHumanModelRotation(int rotation_Y) const {
    humanBaseInstance->SetRotation(Euler(0, static_cast<float>(rotation_Y), 0));
}

void CosmeticsPanel::SelectBodyPart(const std::string& bodyPart) {
    // Comes second: it searches the new cards and reads selectedBodyPart, both set by
    // ShowItemCards.
    ShowItemCards(bodyPart);
    SelectSavedCard();
}

void CosmeticsPanel::ShowItemCards(const std::string& bodyPart) {
    if (const std::optional<Cloth::BodyParts> part = ParseEnum<Cloth::BodyParts>(bodyPart))
        CreateItemCards(clothsOf(*part));
    selectedBodyPart = bodyPart;
    selectionTypeText->SetText(ToUpper(Languages::Language->GetString(bodyPart)));
}

void CosmeticsPanel::CreateItemCards(const std::vector<Asset<Cloth>>& clothes) {
    CleanCards();
    for (const Asset<Cloth>& cloth : clothes) {
        cards.push_back(Instantiate(*itemCard, {.parent = scrollViewContent}).Get<ItemCard>());
        cards.back()->Cloth = cloth;
    }
    ScrollToTop(*SelectionPanel);
}

void CosmeticsPanel::CleanCards() {
    DestroyChildren(*scrollViewContent);
    cards.clear();
    // The current card was one of those destroyed, so the reference goes, and with it whatever was
    // offered for it.
    currentItemCard = {};
    Offer(Offering::Nothing);
}

void CosmeticsPanel::SelectSavedCard() {
    // A bare part falls back to the first card. With no cards, or none that matches the saved
    // cloth, nothing is selected.
    const std::string saved = Cosmetics->GetEquipedClothFileName(selectedBodyPart);
    if (saved != Cosmetics::NONE)
        SelectItemCard(saved);
    else if (!cards.empty())
        cards.front()->Select();
}

void CosmeticsPanel::SelectItemCard(std::string_view clothName) {
    // Cards are matched by the name of a variant, so a card without variants is never found here.
    const std::string variant = Cosmetics::GetClothVariantFileName(clothName);
    for (const Ref<ItemCard>& card : cards)
        for (int i = 0; i < std::ssize(card->Cloth->clothVariants); ++i)
            if (card->Cloth->clothVariants[i]->name == variant) {
                // Set first, so that the card is already at the right variant when it is selected.
                card->VariantIndex = i;
                card->Select();
            }
}

void CosmeticsPanel::UnSelectAllCards() {
    for (const Ref<ItemCard>& card : cards) card->UnSelect();
}

void CosmeticsPanel::ResetCards() {
    if (!SelectionPanel->IsActive() || !currentItemCard) return;
    // Taken before ShowItemCards, which clears the current card that this text is made from.
    const std::string selected = SelectedOutfitPart();
    ShowItemCards(selectedBodyPart);
    SelectItemCard(selected);
}

void CosmeticsPanel::Visualize() {
    const Cloth& cloth = *currentItemCard->Cloth;
    // A cloth without variants stands for a bare part and takes the view off; for Hands it is
    // viewed like any other cloth.
    if (cloth.clothVariants.empty() && cloth.bodyPart != Hands)
        Cosmetics->EquipmentAttacher->RemoveView(selectedBodyPart);
    else
        Cosmetics->EquipmentAttacher->View(cloth, currentItemCard->VariantIndex);
}

std::string CosmeticsPanel::SelectedOutfitPart() const {
    return Cosmetics::WriteClothVariant(*currentItemCard->Cloth, currentItemCard->VariantIndex);
}

} // namespace kelmar
