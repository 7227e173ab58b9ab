#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/ui/sprite.h"

namespace kelmar {

class InventorySlot;
class ItemInfoPanel;

/// The window of the carried inventory. It follows every change.
class InventoryUI final : public Component {
public:
    void OnFirstFrame() override;

    void UpdateUI();
    /// Of an inventory slot or a container's; chooses the item panel's buttons.
    void SetFocus(InventorySlot& slot);

    /// Holds one slot widget for each place of the inventory.
    Ref<Object> itemsParent;
    Asset<ui::Sprite> itemDeselected, itemSelected;
    Ref<kelmar::ItemInfoPanel> ItemInfoPanel;

private:
    std::vector<Ref<InventorySlot>> slots;
};

} // namespace kelmar
