/*
 * Keeps one slot widget in step with the stack it shows and turns taps into actions. `AddItem` and
 * `ClearSlot` store the stack and bring the picture, texts and colour in line with it. A first tap
 * goes through `SetFocus` to the window in charge, which sets up the item panel; a quick second
 * tap presses that panel's button, and the use button's action comes back here as `UseItem`.
 */
#include "shelter/windows/inventory_slot.h"

#include "common/language/languages.h"
#include "common/widgets/colors.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "shelter/stash/shelter_stash_ui.h"
#include "shelter/windows/inventory_ui.h"
#include "shelter/windows/item_info_panel.h"
#include "survivor/items/weapon.h"

namespace kelmar {

Color InventorySlot::TypeColor(Item::Type type) {
    // Indexed by the numeric value of `Item::Type`, so the entries must keep the enum's order and
    // a new type needs an entry of its own.
    constexpr const char* BY_TYPE[] = {Colors::weaponsColor, Colors::AmmoColor, Colors::consumableColor,
                                       Colors::resourceColor};
    return Colors::GetColor32(BY_TYPE[static_cast<size_t>(type)]);
}

void InventorySlot::OnCreate() {
    if (!InventoryUI) InventoryUI = GetObject().GetInParents<kelmar::InventoryUI>();
    if (!backgroundIcon) backgroundIcon = button;
    if (const Ref<ui::Button> tap = GetObject().Get<ui::Button>())
        tap->onClick.Subscribe(this, &InventorySlot::OnClick);
}

// Leaves `index` alone: the caller sets it next, and `RemoveItem` depends on it.
void InventorySlot::AddItem(const Inventory::ItemSlot& newItem) {
    item = newItem.item;
    stackSize = newItem.amount;
    icon->sprite = item->icon;
    icon->SetEnabled(true);
    if (stackText) {
        stackText->SetText(std::to_string(stackSize));
        stackText->SetEnabled(true);
    }
    if (nameText) nameText->SetText(Languages::Language->GetString(item->id));
    if (const auto* weapon = dynamic_cast<const Weapon*>(item.get()); weapon && ammoText)
        ammoText->SetText(Languages::Language->GetString(EnumName(weapon->ammoType)));
    button->isPointerTarget = true;
    SetSlotColor();
}

void InventorySlot::ClearSlot() {
    item = nullptr;
    stackSize = 0;
    index = 0;
    icon->sprite = nullptr;
    icon->SetEnabled(false);
    if (stackText) {
        stackText->SetText("0");
        stackText->SetEnabled(false);
    }
    button->isPointerTarget = false;
    SetSlotColor();
}

// Reads `item`, so it has to run after the item has been stored or cleared.
void InventorySlot::SetSlotColor() {
    // A slot may be filled while its panel is inactive, and so before it is created.
    (backgroundIcon ? backgroundIcon : button)->color = item ? TypeColor(item->type) : Color{};
}

void InventorySlot::Select() {
    backgroundIcon->sprite = InventoryUI->itemSelected;
}

void InventorySlot::Deselect() {
    backgroundIcon->sprite = InventoryUI->itemDeselected;
}

void InventorySlot::SetFocus() {
    if (isShelterStashSlot)
        Find<ShelterStashUI>()->SetFocus(*this);
    else
        InventoryUI->SetFocus(*this);
}

void InventorySlot::OnClick() {
    // With the default threshold of 0.2, taps at 5.00 and 5.15 make a double tap. Every tap
    // restarts the clock, so a third at 5.30 counts as a second tap again.
    const bool secondTap = Time::Now() - lastTapTime < doubleTapTimeThreshold;
    lastTapTime = Time::Now();
    if (!secondTap)
        SetFocus();
    else if (ShelterStashUI::isActive)
        Find<ShelterStashUI>()->ItemInfoPanel->StashButtonClickSimulation();
    else
        InventoryUI->ItemInfoPanel->ButtonClickSimulation();
}

void InventorySlot::UseItem() const {
    // Held here, since using the last unit empties this slot.
    if (const Asset<Item> used = item) used->Use();
}

// `index` is taken as a place in the carried inventory. A loot slot's index counts in the
// container's list instead, which is why `InventoryUI::SetFocus` hides the destroy button for
// those.
void InventorySlot::RemoveItem() const {
    if (item) Item::RemoveFromInventory(index);
}

} // namespace kelmar
