/*
 * Writes the contents strings of air drops, in which each stack is a full one. An expedition drop
 * holds two weapons from one table, each with ammunition. A horde drop holds a primary and a
 * secondary weapon with ammunition for each squad member, then medical items, extra ammunition
 * and, in odd rounds, a knife table's item for the squad to share. The round picks the table tier
 * and also sets how many ammunition stacks there are.
 */
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "zone/loot/contents_string.h"
#include "zone/loot/item_loot_manager.h"
#include "zone/loot/loot_table.h"

// What the air drops hold.

namespace kelmar {
namespace {

using Items = ItemLootManager::Items;

constexpr int EXPEDITION_WEAPONS = 2;
constexpr size_t EXPEDITION_AMMO_STACKS = 3;
/// The tier of the horde's ammunition that lists every kind.
constexpr size_t COMPLETE_AMMO_TIER = 2;
constexpr std::array<int, 4> FIRST_ROUND_OF_TIER{0, 2, 5, 10};

Asset<Item> Draw(const LootTable& table) {
    return TheWorld().Random().Pick(table.items);
}

Asset<Item> Draw(const ItemLootManager::Tiers& tiers, int round) {
    const int tier = ItemLootManager::GetHordeLootTableIndex(round, static_cast<int>(tiers.size()));
    return Draw(*tiers.at(static_cast<size_t>(tier)));
}

// Null items are skipped, so a weapon whose ammunition is not found simply adds none.
void AppendFullStacks(std::string& contents, const Items& items) {
    for (const Asset<Item>& item : items)
        if (item) ContentsString::Append(contents, item->id, item->maxStackSize);
}

} // namespace

std::string ItemLootManager::GenerateExpeditionAirDropItems() const {
    std::string contents;
    for (int i = 0; i < EXPEDITION_WEAPONS; ++i) {
        const Asset<Item> weapon = Draw(*expeditionAirDropLT);
        AppendFullStacks(contents, {weapon});
        AppendFullStacks(contents, Items(EXPEDITION_AMMO_STACKS, AmmoOf(*weapon)));
    }
    return contents;
}

std::string ItemLootManager::GenerateHordeAirDropItems(int round, int squadSize) const {
    std::string contents;
    for (int member = 0; member < squadSize; ++member) {
        for (const Tiers* weapons : {&hordePrimaryWeaponLT, &hordeSecondaryWeaponLT}) {
            const Asset<Item> weapon = Draw(*weapons, round);
            AppendFullStacks(contents, {weapon});
            AppendFullStacks(contents, CreateItemRange(AmmoOf(*weapon), round));
        }
    }
    AppendFullStacks(contents, {Draw(hordeMedicalLT, round)});
    AppendFullStacks(contents, CreateItemRange(Draw(hordeAmmoLT, round), round));
    if (round % 2 != 0) AppendFullStacks(contents, {Draw(hordeKnivesLT, round)});
    return contents;
}

Asset<Item> ItemLootManager::AmmoOf(const Item& weapon) const {
    // The cast throws for an item that is not a weapon, so the weapon tables must list weapons
    // alone.
    return GetAmmoItemByType(dynamic_cast<const Weapon&>(weapon).ammoType);
}

Asset<Item> ItemLootManager::GetAmmoItemByType(Weapon::AmmoType ammoType) const {
    if (hordeAmmoLT.size() <= COMPLETE_AMMO_TIER) return nullptr;
    // Ammunition is matched by its id, which must be spelled exactly like the enum's name.
    for (const Asset<Item>& item : hordeAmmoLT[COMPLETE_AMMO_TIER]->items)
        if (item->id == EnumName(ammoType)) return item;
    return nullptr;
}

int ItemLootManager::GetHordeLootTableIndex(int round, int length) {
    // With four tables, rounds 0 and 1 give tier 0, 2 to 4 tier 1, 5 to 9 tier 2, and 10 upwards
    // tier 3. With two tables round 7 stops at tier 1. No tables give -1, on which `Draw` throws.
    int tier = std::min(length, static_cast<int>(FIRST_ROUND_OF_TIER.size())) - 1;
    while (tier > 0 && round < FIRST_ROUND_OF_TIER[static_cast<size_t>(tier)]) --tier;
    return tier;
}

Items ItemLootManager::CreateItemRange(const Asset<Item>& item, int round) {
    if (!item) return {};
    const bool isThrown =
        item->id == EnumName(Weapon::AmmoType::m26) || item->id == EnumName(Weapon::AmmoType::landmine01);
    // The divisions are whole-number ones and run from left to right. For ordinary ammunition in
    // stacks of 30, round 7 gives 70 / 30 = 2, times 4 = 8 stacks, while round 2 gives 0 and is
    // lifted to 4. The stack size must not be zero.
    const int stacks = isThrown ? std::clamp(round / item->maxStackSize, 2, 10)
                                : std::clamp(10 * round / item->maxStackSize * 4, 4, 20);
    return Items(static_cast<size_t>(stacks), item);
}

} // namespace kelmar
