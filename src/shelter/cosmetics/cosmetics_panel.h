#pragma once

#include <array>
#include <optional>

#include "platform/core/template.h"
#include "platform/ui/widgets.h"
#include "shelter/cosmetics/cosmetic_control_rotation.h"
#include "shelter/menu/shelter_panel.h"
#include "survivor/clothes/cosmetics.h"

namespace kelmar {

class ItemCard;

/// The tab in which the survivor is dressed. It shows the body parts, or the cloths of one of them. Whatever is looked
/// at goes on a figure of its own at once; only wearing it changes the stored outfit.
class CosmeticsPanel final : public Component, public IShelterPanel {
public:
    /// Indices into `cameraPositions`.
    enum CameraView { OVERVIEW, HEAD_VIEW, UPPER_BODY_VIEW, LEGS_VIEW, FEET_VIEW, VIEW_COUNT };

    void OnCreate() override;
    void OnFrame() override;

    void Init() override;
    void Exit() override;

    /// After a purchase, so that the bought variant can be worn.
    void ResetCards();
    void BackToBodyPartPanel();

    // For the buttons and the cards. A body part is a member name of `Cloth::BodyParts`.

    void ShowHidePartPanel(bool state);
    void SelectBodyPart(const std::string& bodyPart);
    void SetCameraPosition(std::string_view bodyPart);
    void UnSelectAllCards();
    /// Puts the current card's cloth on the figure.
    void Visualize();
    /// Shows whether the current card's variant is worn, owned or for sale.
    void ManageItemAvailability();

    Asset<Template> bodyPartButton;
    /// Has the scroll view, on it or inside it; so has `SelectionPanel`.
    Ref<Object> PartPanel;
    Ref<Object> partsPanelTransform;

    Ref<ui::Button> equipButton;
    Ref<ui::Button> PurchaseButton;
    Ref<ui::Image> currencyImage;
    Asset<ui::Sprite> coinsSprite, pointsSprite;
    Ref<ui::Text> priceText;
    Ref<Object> equipedText;

    Asset<Template> itemCard;
    Ref<Object> SelectionPanel;
    Ref<Object> scrollViewContent;
    Ref<ui::Text> selectionTypeText;

    /// The figure, which has an `EquipmentAttacher`, and its camera.
    Asset<Template> humanBase, cosmeticsCamera;
    std::array<Vec3, VIEW_COUNT> cameraPositions{};
    Ref<Object> touchPanel;
    /// The cards of a body part, in order.
    std::function<std::vector<Asset<Cloth>>(Cloth::BodyParts)> clothsOf;

    std::string selectedBodyPart;
    Ref<ItemCard> currentItemCard;
    /// Something was put on since the menu opened. The menu then dresses the avatar anew, and clears this.
    bool isEquipmentChanged = false;

private:
    /// What is shown below the cards.
    enum class Offering { Nothing, Worn, Wearing, Buying };

    void CreateBodyPartButtons();
    void AddBodyPartButton(std::string_view bodyPart);
    void CleanBodyPartButtons() const;

    void ShowItemCards(const std::string& bodyPart);
    void CreateItemCards(const std::vector<Asset<Cloth>>& clothes);
    void CleanCards();
    void SelectSavedCard();
    /// Selects the card that has the variant of this outfit part, at that variant.
    void SelectItemCard(std::string_view clothName);

    void SetHumanModelRotation(int rotation_Y) const;
    void ResetHumanModelRotation() const { SetHumanModelRotation(0); }
    void ResetCameraPosition() const;

    std::string SelectedOutfitPart() const;
    /// The catalogue's id of the current card's variant, or `Cosmetics::NONE`.
    std::string GetSelectedItemId() const;
    bool IsItemCurrentlyEquiped(std::string_view itemId) const;
    void Offer(Offering offering) const;
    void SetPurchaseButtonUI(const std::string& itemId);
    void OnEquipButtonClicked();
    void OnPurchaseButtonClicked();

    Ref<Object> humanBaseInstance, cosmeticsCameraInstance;
    CosmeticControlRotation cosmeticControlRotation;
    std::vector<Ref<ItemCard>> cards;
    /// Dresses the figure while the tab is open.
    std::optional<kelmar::Cosmetics> Cosmetics;
};

} // namespace kelmar
