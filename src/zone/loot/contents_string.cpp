/*
 * Converts between stacks of items and their text form. Nothing is escaped, so an id must contain
 * neither a blank nor a bar.
 */
#include "zone/loot/contents_string.h"

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "shelter/stash/resources_helper.h"

namespace kelmar::ContentsString {

void Append(std::string& contents, std::string_view id, int amount) {
    contents += fmt::format("{}|{} ", id, amount);
}

std::string Write(const std::vector<Inventory::ItemSlot>& stacks) {
    std::string contents;
    for (const Inventory::ItemSlot& stack : stacks) Append(contents, stack.item->id, stack.amount);
    return contents;
}

std::vector<Inventory::ItemSlot> Read(std::string_view contents) {
    const ResourcesHelper::AllItems catalogue = ResourcesHelper::GetAllItems();
    std::vector<Inventory::ItemSlot> stacks;
    for (const std::string& token : Split(contents, ' ')) {
        const std::vector<std::string> parts = Split(token, '|');
        // A token without a bar or with an unreadable number counts as amount 0 and is dropped
        // below: "bandages|3 mm9|x " gives one stack of 3 bandages. Parts after the second are
        // ignored.
        const int amount = parts.size() < 2 ? 0 : ParseInt(parts[1]).value_or(0);
        // Checked before the sum of stacks can matter: 100000 passes, 100001 is skipped.
        if (amount < 1 || amount > MAX_AMOUNT) continue;
        if (Asset<Item> item = catalogue.Find(parts[0])) stacks.push_back({std::move(item), amount});
    }
    return stacks;
}

} // namespace kelmar::ContentsString
