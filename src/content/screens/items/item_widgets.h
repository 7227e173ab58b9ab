#pragma once

#include "content/ui/builders.h"

namespace kelmar {
class InventorySlot;
class InventoryUI;
class ItemInfoPanel;
} // namespace kelmar

namespace kelmar::content {

inline constexpr Vec2 ITEM_SLOT_SIZE{76, 76};
inline constexpr Vec2 WEAPON_SLOT_SIZE{240, 76};

/// Make `object`, usually a template's root, an empty slot: a square with a count, or a wide one for a weapon with its
/// name and calibre.
InventorySlot& MakeItemSlot(Object& object);
InventorySlot& MakeWeaponSlot(Object& object);

enum class ItemActions {
    /// Use, destroy and take; the last is left for the loot window to connect.
    Carried,
    /// The stash's take and send-back too, which are left for the stash screen to connect.
    WithStash
};

/// Fills its parent, which should be at least 260 x 190; hidden until an item is focused.
ItemInfoPanel& AddItemInfoPanel(Object& parent, ItemActions actions);

/// Makes `window` an `InventoryUI` whose 25 slots, five by five, fill `gridParent`, which lies within it and should be
/// about 420 x 420.
InventoryUI& MakeInventoryWindow(Object& window, Object& gridParent, ItemInfoPanel& panel);

} // namespace kelmar::content
