#pragma once

#include "content/ui/builders.h"

namespace kelmar {
class InventorySlot;
class UIManager;
} // namespace kelmar

namespace kelmar::content {

inline constexpr Vec2 ITEM_SLOT_SIZE{76, 76};
inline constexpr Vec2 WEAPON_SLOT_SIZE{198, 92};

/// Make `object`, usually a template's root, an empty slot: a square with a count, or a wide one for a weapon with its
/// name and calibre.
InventorySlot& MakeItemSlot(Object& object);
InventorySlot& MakeWeaponSlot(Object& object);

/// The carried inventory at the right of the screen, with the item panel hanging at its left, and the loot window at
/// the left. The panel's two stash buttons are left for the stash screen to connect.
void AddItemWindows(Object& canvas, UIManager& hud);
/// Puts `box`, a child of a canvas, under the item panel, `gap` below it and as wide as it: the room between the
/// loot window and the inventory that stays clear whichever of them are shown. Its height is the caller's.
void PlaceUnderItemPanel(ui::Rectangle& box, float gap);

} // namespace kelmar::content
