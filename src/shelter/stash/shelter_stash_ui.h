#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/widgets/selectors.h"
#include "platform/core/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "survivor/items/inventory.h"

namespace kelmar {

class AvatarSetup;
class InventorySlot;
class InventoryUI;
class ItemInfoPanel;
class ShelterStash;

/// The stash as three grids, one shown at a time, from which the player takes what to carry. Its counts are the
/// backend's, and so still include what has been taken. Its own object stays active for the whole scene.
class ShelterStashUI final : public Component {
public:
    static constexpr int WEAPONS = 0;
    static constexpr int AMMO = 1;
    static constexpr int CONSUMABLES = 2;
    static constexpr int GRID_COUNT = 3;

    struct Grid {
        /// Carries an `InventorySlot` and a canvas group.
        Asset<Template> slotPrefab;
        Ref<ui::CanvasGroup> canvas;
        Ref<Object> itemsParent;
    };

    /// The equipment tab is open. Never outside the shelter.
    static inline bool isActive = false;

    ShelterStashUI();
    ~ShelterStashUI() override;

    void OnCreate() override;
    void OnDestroy() override { isActive = false; }

    /// Has `Init` run when that avatar is assembled.
    void SubscribeEvents(AvatarSetup& avatarSetup);
    /// Builds the stash anew on the local avatar, and empties the buffer.
    void Init();
    /// Reloads the working copy from the mirror.
    void UpdateShelterStash();
    /// Rebuilds the screen, at the weapons.
    void ResetUI();

    /// Replaces the buffer with what is carried now.
    void FillBuffer();
    bool HasPlayerEquipment() const;

    void SetFocus(InventorySlot& slot);
    /// Takes a stack of the focused stash item.
    void Equip();
    /// Returns the focused stack of the inventory.
    void SendBack();
    void OnNextClick() { TurnTo(ArrowSelectorBase->OnNextClick()); }
    void OnBackClick() { TurnTo(ArrowSelectorBase->OnBackClick()); }

    /// Shared with the inventory window.
    Ref<kelmar::ItemInfoPanel> ItemInfoPanel;
    Ref<kelmar::InventoryUI> InventoryUI;
    std::array<Grid, GRID_COUNT> grids;
    Ref<ui::Text> selectionText;
    Ref<ui::Button> nextButton, backButton;

    /// Never null once this is created. It has no avatar before `Init`.
    std::unique_ptr<kelmar::ShelterStash> ShelterStash;

private:
    void TurnTo(int index);
    void UpdateUI();
    void DisplayItems();
    void AddItem(const Inventory::ItemSlot& itemSlot, int grid, int index);
    void DisplaySelector();
    void ManageFocus();

    std::optional<kelmar::ArrowSelectorBase> ArrowSelectorBase;
    int selectorIndex = WEAPONS;
    /// For each grid: the item that has the focus when it is shown, and that item's slot.
    std::array<std::string, GRID_COUNT> lastFocusId{"waltherPP", "acp45", "bandages"};
    std::array<Ref<InventorySlot>, GRID_COUNT> lastFocus;
};

} // namespace kelmar
