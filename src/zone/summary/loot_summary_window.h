#pragma once

#include "common/widgets/show_hide.h"
#include "platform/core/template.h"
#include "platform/ui/text.h"
#include "survivor/items/inventory.h"

namespace kelmar {

/// What an expedition brought home, by category. Its object has a canvas group, and is inactive until there is loot.
class LootSummaryWindow final : public Component, public IShowHide {
public:
    /// Hides it and writes its titles.
    void Init();
    /// Fills it from a contents string, and shows it a little later.
    void ShowLoot(std::string_view loot);
    void ShowHide(bool state) override;

    /// One slot for each item, with the sum of its stacks, in the catalogue's order.
    void AddLootSlots(std::string_view loot);
    void AddItem(const Inventory::ItemSlot& itemSlot);

    Asset<Template> weaponSlotPrefab, slotPrefab;
    Ref<ui::Text> lootText, weaponText, ammoText, consumablesText, resourcesText;
    /// Each lies with its title in an object that is inactive until the category has an item.
    Ref<Object> weaponContentParent, ammoContentParent, consumablesContentParent, resourcesContentParent;

private:
    Ref<Object> ContentParentOf(Item::Type type) const;
};

} // namespace kelmar
