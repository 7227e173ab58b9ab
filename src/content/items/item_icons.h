#pragma once

#include "platform/core/picture.h"

namespace kelmar {
class Item;
}

namespace kelmar::content {

/// The item's model on a transparent ground, with a pale rim so that dark steel shows on a dark panel. A weapon's is
/// twice as wide as it is high, any other square. Without a window it is blank.
Picture DrawItemIcon(const Item& item);

} // namespace kelmar::content
