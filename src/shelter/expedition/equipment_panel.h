#pragma once

#include "platform/ui/button.h"
#include "shelter/menu/shelter_panel.h"

namespace kelmar {

class ShelterStashUI;
class UIManager;

/// The tab of the stash. While it is open it borrows the HUD's inventory window and weapon bar.
class EquipmentPanel final : public Component, public IShelterPanel {
public:
    void OnCreate() override;
    void Init() override;
    void Exit() override;

    void ClearAllWeaponButtonClicked();

    Ref<Object> playerInventory, weaponSlots, itemInfoPanel;
    /// Where the first two stand in the tab.
    Ref<Object> playerInventoryPlace, weaponSlotsPlace;
    Ref<ui::Button> clearAllWeaponButton;
    Ref<kelmar::ShelterStashUI> ShelterStashUI;

private:
    Ref<Object> playerInventoryParent, weaponSlotsParent;
    float infoPanelOriginPosY = 0;
    Ref<kelmar::UIManager> UIManager;
};

} // namespace kelmar
