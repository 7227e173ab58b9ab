#pragma once

#include <string_view>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace kelmar {

class ShelterMenuSelector;
class ShelterMenuStateManager;

/// On each tab's button, which is a child of the selector's object and has one of its four names.
class MenuSelection final : public Component {
public:
    void OnCreate() override;

    /// Does nothing for the tab that is open.
    void Select();

    bool isSelected = false;

private:
    Ref<ShelterMenuSelector> ShelterMenuSelection;
};

/// Opens and closes the shelter menu, inside which it lies, and chooses its tab.
class ShelterMenuSelector final : public Component {
public:
    static constexpr char ENCOUNTER_SELECTION[] = "EncounterSelection";
    static constexpr char EQUIPMENT_SELECTION[] = "EquipmentSelection";
    static constexpr char COSMETIC_SELECTION[] = "CosmeticSelection";
    static constexpr char TRADER_SELECTION[] = "TraderSelection";

    /// Never outside the shelter.
    static inline bool isShelterMenuOpen = false;

    void OnFirstFrame() override;
    void OnDestroy() override { isShelterMenuOpen = false; }

    /// Always on the expedition tab.
    void ShelterButtonClicked();
    void ExitButtonClicked();

    /// The equipment tab is refused while a match is searched for or loaded.
    void Select(MenuSelection& selection);
    /// By one of the four names.
    void ForceSelection(std::string_view selectionKey);

    /// Exactly one of the two is shown.
    Ref<ui::Button> shelterButton, exitButton;
    /// What the menu takes the place of.
    Ref<ui::CanvasGroup> hud;

private:
    void Init();
    void NewSelection(MenuSelection& newSelection);
    void ShowMenu(bool state);
    void SetOpen(bool state);

    Ref<kelmar::ShelterMenuStateManager> ShelterMenuStateManager;
    Ref<MenuSelection> currentSelection;
};

} // namespace kelmar
