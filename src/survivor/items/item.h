#pragma once

#include <string>

#include "platform/core/resources.h"

namespace kelmar {

namespace ui {
class Sprite;
}

/// Something that a survivor can carry, held as `Asset<Item>`. The catalogue's folders hold one for each item.
class Item {
public:
    enum class Type { Weapon, Ammo, Consumable, Resource };
    /// Sorts a loot table into the buckets that a container draws from.
    enum class Rarity { Common, Uncommon, Rare, ExtremelyRare };

    // A record's path is its folder + "/" + its name.
    static constexpr char WEAPON_FOLDER[] = "Items/Weapons/WeaponScriptables";
    static constexpr char AMMO_FOLDER[] = "Items/Ammo/AmmoScriptables";
    static constexpr char CONSUMABLE_FOLDER[] = "Items/Consumables/ConsumableScriptables";
    static constexpr char RESOURCE_FOLDER[] = "Items/Resources/ResourceScriptables";

    /// The one consumable that is not used from the inventory.
    static constexpr char LOCK_PICKS[] = "lockPicks";

    virtual ~Item() = default;

    /// Only a consumable does anything, and only for a local avatar that is hurt.
    void Use() const;
    /// Removes the inventory's slot at that position.
    static void RemoveFromInventory(int index);

    /// The key of resource paths, of the weapon shown to peers, and of stacking.
    std::string name = "New Item";
    /// Its place in the catalogue's lists.
    int orderIndex = 0;
    Type type = Type::Weapon;
    Rarity rarity = Rarity::Common;
    Asset<ui::Sprite> icon;
    /// The most units that one inventory slot holds.
    int maxStackSize = 1;
    /// Kilograms.
    float mass = 1;
    /// Metres that a weapon reaches ahead of the hand that holds it.
    float length = 0;
    /// The key of contents strings, the stash, the prices and the language tables.
    std::string id;
    /// Experience for each unit that is brought home.
    int xp = 0;
};

/// Rounds, a grenade or a landmine. Its id is the name of a `Weapon::AmmoType`.
class Ammo final : public Item {};

} // namespace kelmar
