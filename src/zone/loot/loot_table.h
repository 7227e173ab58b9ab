#pragma once

#include <vector>

#include "platform/core/resources.h"

namespace kelmar {

class Item;

/// What a container or an air drop draws from. An item that is listed twice is drawn twice as often.
struct LootTable {
    std::vector<Asset<Item>> items;
};

} // namespace kelmar
