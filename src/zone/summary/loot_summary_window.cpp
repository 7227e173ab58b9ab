/*
 * Turns a contents string into a window of item slots grouped by category. Init hides the window
 * and writes the titles, and has to come before ShowLoot, which activates the object, adds the
 * slots while they are still invisible, and reveals them after a delay. Stacks are summed by item
 * id first, and each sum then goes to the parent that belongs to the item's type.
 */
#include "zone/summary/loot_summary_window.h"

#include "common/language/languages.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "platform/core/strings.h"
#include "shelter/stash/resources_helper.h"
#include "shelter/windows/inventory_slot.h"
#include "zone/loot/contents_string.h"

namespace kelmar {
namespace {

constexpr float SHOWING_DELAY = 3;

} // namespace

void LootSummaryWindow::Init() {
    const MultiLanguageStrings& language = *Languages::Language;
    ShowHide(false);
    lootText->SetText(ToUpper(language.loot));
    weaponText->SetText(language.weapons);
    ammoText->SetText(language.ammo);
    consumablesText->SetText(language.consumables);
    resourcesText->SetText(language.resources);
}

void LootSummaryWindow::ShowLoot(std::string_view loot) {
    // Also when nothing came back: the empty window says so.
    GetObject().SetActive(true);
    AddLootSlots(loot);
    After(SHOWING_DELAY, [this] { ShowHide(true); });
}

void LootSummaryWindow::ShowHide(bool state) {
    UIHelper::ShowHide(GetObject().Get<ui::CanvasGroup>(), state);
}

void LootSummaryWindow::AddLootSlots(std::string_view loot) {
    // Keyed by id, so that separate stacks of one item merge: 30, 30 and 12 of the same ammunition
    // become a single slot of 72.
    std::map<std::string, int> totals;
    for (const Inventory::ItemSlot& stack : ContentsString::Read(loot)) totals[stack.item->id] += stack.amount;
    // Walking the catalogue instead of the map gives the slots its order, since the map is sorted
    // by id. An id that the catalogue lacks gets no slot.
    for (const Asset<Item>& item : ResourcesHelper::GetAllItems().InOrder())
        if (const auto total = totals.find(item->id); total != totals.end()) AddItem({item, total->second});
}

void LootSummaryWindow::AddItem(const Inventory::ItemSlot& itemSlot) {
    const Item::Type type = itemSlot.item->type;
    const Ref<Object> parent = ContentParentOf(type);
    // The grandparent of the slot holds the category's title too, so a category appears with its
    // first item.
    parent->Parent()->SetActive(true);
    const Object& slot = Instantiate(type == Item::Type::Weapon ? *weaponSlotPrefab : *slotPrefab, {.parent = parent});
    // The slots are for display only and must not react to clicks.
    slot.Get<ui::Button>()->interactable = false;
    slot.Get<InventorySlot>()->AddItem(itemSlot);
}

Ref<Object> LootSummaryWindow::ContentParentOf(Item::Type type) const {
    switch (type) {
        case Item::Type::Weapon: return weaponContentParent;
        case Item::Type::Ammo: return ammoContentParent;
        case Item::Type::Consumable: return consumablesContentParent;
        case Item::Type::Resource: break;
    }
    // Resources end up here, as would a type that the switch does not name.
    return resourcesContentParent;
}

} // namespace kelmar
