#pragma once

#include <string_view>
#include <vector>

#include "survivor/items/item.h"

namespace kelmar {

/// The item catalogue.
struct ResourcesHelper {
    /// Each list is sorted by `Item::orderIndex`.
    struct AllItems {
        std::vector<Asset<Item>> weaponItems, ammoItems, consumableItems, resourceItems;

        /// The four lists, one after the other.
        std::vector<Asset<Item>> InOrder() const;
        /// Null for an id that is no item's.
        Asset<Item> Find(std::string_view id) const;
    };

    static AllItems GetAllItems();
};

} // namespace kelmar
