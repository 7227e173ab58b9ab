/*
 * Moves the HUD's inventory window and weapon bar into the equipment tab on Init() and puts them
 * back on Exit(). OnCreate() records where they belong, once and before the first move, so a
 * borrowed place is never taken for the home. Exit() may run twice or without an Init(): Restore()
 * skips a piece that is already home, and isActive lets the inventory refresh happen only after a
 * real entry.
 */
#include "shelter/expedition/equipment_panel.h"

#include "common/audio/audio_manager.h"
#include "common/hints/tutorial.h"
#include "platform/core/door.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "shelter/windows/inventory_ui.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

constexpr float INFO_PANEL_DROP = 130;

// With anchors and pivot at the middle and no offset, the piece's centre lies on the centre of its
// place, whatever the two sizes are.
void CenterIn(Object& piece, const Ref<Object>& place) {
    piece.SetParent(place, Object::Keep::LocalPlacement);
    ui::Rectangle& box = ui::Rectangle::Of(piece);
    box.anchorMin = box.anchorMax = box.pivot = Vec2{0.5f};
    box.position = Vec2{0};
}

} // namespace

EquipmentPanel::Home EquipmentPanel::Home::Of(Object& piece) {
    const ui::Rectangle& box = ui::Rectangle::Of(piece);
    // Keeps anchorMin alone, and Restore() writes it to both anchors, so a piece must have equal
    // anchors at home.
    return {piece.Parent(), piece.SiblingIndex(), box.anchorMin, box.pivot, box.position};
}

void EquipmentPanel::Home::Restore(Object& piece) const {
    // The parent tells whether the piece is borrowed. Anything that was moved within its home
    // parent stays as it is.
    if (piece.Parent() == parent) return;
    piece.SetParent(parent, Object::Keep::LocalPlacement);
    // A sibling index counts among the children of the current parent, so it can only be set after
    // the move.
    piece.SetSiblingIndex(siblingIndex);
    ui::Rectangle& box = ui::Rectangle::Of(piece);
    box.anchorMin = box.anchorMax = anchor;
    box.pivot = pivot;
    box.position = position;
}

void EquipmentPanel::OnCreate() {
    UIManager = Find<kelmar::UIManager>();
    playerInventoryParent = Home::Of(*playerInventory);
    weaponSlotsParent = Home::Of(*weaponSlots);
    infoPanelOriginPosY = ui::Rectangle::Of(*itemInfoPanel).position.y;
    clearAllWeaponButton->onClick.Subscribe(this, &EquipmentPanel::ClearAllWeaponButtonClicked);
}

void EquipmentPanel::Init() {
    Tutorial::ShowFirstTimeMenuEquipment();
    AudioManager::instance->PlaySfxUI(AudioManager::EQUIPMENT_MENU_SECTION);
    CenterIn(*playerInventory, playerInventoryPlace);
    CenterIn(*weaponSlots, weaponSlotsPlace);
    playerInventory->Get<ui::Image>()->SetEnabled(false);
    // Counted from the stored height and not from the current one, so entering twice does not
    // lower the panel twice: from 200 it goes to 70 each time.
    ui::Rectangle::Of(*itemInfoPanel).position.y = infoPanelOriginPosY - INFO_PANEL_DROP;
    UIManager->PlayerInventoryState(true);
    ShelterStashUI->ResetUI();
    kelmar::ShelterStashUI::isActive = true;
}

void EquipmentPanel::Exit() {
    weaponSlotsParent.Restore(*weaponSlots);
    playerInventoryParent.Restore(*playerInventory);
    playerInventory->Get<ui::Image>()->SetEnabled(true);
    ui::Rectangle::Of(*itemInfoPanel).position.y = infoPanelOriginPosY;
    UIManager->PlayerInventoryState(false);
    // The item panel is the backpack's again, and must not go on offering what lies in the stash.
    if (std::exchange(kelmar::ShelterStashUI::isActive, false)) ShelterStashUI->InventoryUI->UpdateUI();
}

void EquipmentPanel::ClearAllWeaponButtonClicked() {
    const Ref<AvatarSetup> avatar = AvatarSetup::Mine();
    // Without an avatar or an active weapon there is nothing to send back, and no sound is played.
    if (!avatar || !avatar->ActiveWeapon) return;
    for (const Ref<WeaponShooting>& weapon : avatar->ActiveWeapon->ExportWeaponsInfo())
        avatar->ActiveWeapon->ShelterStashClearWeapon(*weapon);
    AudioManager::instance->PlaySfxUI(AudioManager::SEND_ITEM_BACK);
}

} // namespace kelmar
