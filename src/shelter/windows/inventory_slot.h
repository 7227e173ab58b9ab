#pragma once

#include "platform/ui/widgets.h"
#include "survivor/items/inventory.h"

namespace kelmar {

class InventoryUI;

/// Shows one stack in the inventory, the stash, a container or the summary. A tap on the `ui::Button` of its object,
/// if it has one, focuses it, and a quick second tap presses the item panel's main button.
class InventorySlot final : public Component {
public:
    /// The colour of an item's type.
    static Color TypeColor(Item::Type type);

    void OnCreate() override;

    void AddItem(const Inventory::ItemSlot& newItem);
    void ClearSlot();
    void DestroySlot() { GetObject().Destroy(); }
    void Select();
    void Deselect();
    void SetFocus();
    void OnClick();
    /// The next tap is a first one, as on a new widget.
    void ForgetTaps() { lastTapTime = 0; }

    // Both do nothing on an empty slot.
    void UseItem() const;
    void RemoveItem() const;

    const Asset<Item>& GetItem() const { return item; }
    int GetStackSize() const { return stackSize; }

    /// The image that takes the taps.
    Ref<ui::Image> button;
    /// Shows the selection and the type; `button` unless set.
    Ref<ui::Image> backgroundIcon;
    Ref<ui::Image> icon;
    /// Each is optional.
    Ref<ui::Text> stackText, nameText, ammoText;

    /// The shown entry's place in its list.
    int index = 0;
    bool isShelterStashSlot = false;
    bool isLootSlot = false;
    bool isWeaponSlot = false;
    /// The window whose item panel and selection pictures it uses; unless set, the one that it lies in.
    Ref<kelmar::InventoryUI> InventoryUI;
    float doubleTapTimeThreshold = 0.2f;

private:
    void SetSlotColor();

    Asset<Item> item;
    int stackSize = 0;
    float lastTapTime = 0;
};

} // namespace kelmar
