#pragma once

#include <string>
#include <vector>

#include "survivor/items/inventory.h"

/// A set of items as a text, "bandages|3 mm9|30 ": what a container holds, what a player carries into a zone or
/// leaves behind. Every token ends with a blank and is a stack of its own; the empty text holds nothing.
namespace kelmar::ContentsString {

void Append(std::string& contents, std::string_view id, int amount);
std::string Write(const std::vector<Inventory::ItemSlot>& stacks);

/// The stacks, in their order. Safe on what a peer sends: a token is skipped unless it names an item of the catalogue
/// and an amount from 1 to `MAX_AMOUNT`.
std::vector<Inventory::ItemSlot> Read(std::string_view contents);

/// Far above any real stack, and low enough that no sum of stacks overflows.
inline constexpr int MAX_AMOUNT = 100'000;

} // namespace kelmar::ContentsString
