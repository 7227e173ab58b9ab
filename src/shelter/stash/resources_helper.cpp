/*
 * Loads the item folders as four lists sorted by orderIndex, and offers them joined or searched by
 * id. GetAllItems loads and sorts on each call, so callers that need the catalogue often should
 * hold on to the result.
 */
#include "shelter/stash/resources_helper.h"

#include "platform/core/door.h"

namespace kelmar {
namespace {

std::vector<Asset<Item>> LoadSorted(std::string_view folder) {
    std::vector<Asset<Item>> items = LoadAll<Item>(folder);
    // Stable, so items that share an orderIndex stay in the order in which LoadAll gave them.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->orderIndex < b->orderIndex; });
    return items;
}

} // namespace

std::vector<Asset<Item>> ResourcesHelper::AllItems::InOrder() const {
    std::vector<Asset<Item>> all;
    for (const auto* list : {&weaponItems, &ammoItems, &consumableItems, &resourceItems})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

Asset<Item> ResourcesHelper::AllItems::Find(std::string_view id) const {
    for (const Asset<Item>& item : InOrder())
        if (item->id == id) return item;
    return nullptr;
}

ResourcesHelper::AllItems ResourcesHelper::GetAllItems() {
    return {LoadSorted(Item::WEAPON_FOLDER), LoadSorted(Item::AMMO_FOLDER), LoadSorted(Item::CONSUMABLE_FOLDER),
            LoadSorted(Item::RESOURCE_FOLDER)};
}

} // namespace kelmar
