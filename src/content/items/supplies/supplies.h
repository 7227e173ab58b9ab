#pragma once

#include <string_view>
#include <vector>

#include "content/kit/model.h"

namespace kelmar::content {

/// An item that is no weapon. Its model is in millimetres, and shows its best side towards +z.
struct SupplyDesign {
    std::string_view name;
    Model (*build)();
};

/// With the grenade and the landmine.
std::vector<SupplyDesign> Ammunition();
std::vector<SupplyDesign> Consumables();
std::vector<SupplyDesign> Salvage();

} // namespace kelmar::content
