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
    /// The first two have fixed sizes, and stand in the middle of these while the tab is open.
    Ref<Object> playerInventoryPlace, weaponSlotsPlace;
    Ref<ui::Button> clearAllWeaponButton;
    Ref<kelmar::ShelterStashUI> ShelterStashUI;

private:
    /// Where a piece of the HUD belongs.
    struct Home {
        static Home Of(Object& piece);
        void Restore(Object& piece) const;

        Ref<Object> parent;
        int siblingIndex = 0;
        Vec2 anchor{0}, pivot{0}, position{0};
    };

    Home playerInventoryParent, weaponSlotsParent;
    float infoPanelOriginPosY = 0;
    Ref<kelmar::UIManager> UIManager;
};

} // namespace kelmar
