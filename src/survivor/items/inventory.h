#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "survivor/items/item.h"

namespace kelmar {

/// What the local survivor carries besides weapons. Stacking goes by an item's name, look-ups go by its id.
class Inventory final : public Component {
public:
    using OnItemChanged = Event<>;

    /// An item and an amount, wherever items travel.
    struct ItemSlot {
        Asset<Item> item;
        int amount = 0;
        /// Its place in the list when it was appended; removals do not renumber it.
        int index = 0;
    };

    static inline Ref<Inventory> instance;

    void OnCreate() override;

    /// Places every unit, or refuses all when no slot is free, even if a stack has room.
    bool Add(ItemSlot itemSlot);
    bool ExistsItem(const ItemSlot& itemSlot) const;
    bool HasSlotSpace() const { return std::ssize(items) < space; }
    bool HasStackSpace(const ItemSlot& itemSlot) const;
    /// Tops up the item's stacks, and opens a slot for the rest if one is free. Raises no event.
    /// Returns the units that went onto no existing stack; 0 or less when all did.
    int ManageStackSpace(ItemSlot itemSlot);
    /// The same, with the event.
    int Stack(const ItemSlot& itemSlot);
    void AddItem(ItemSlot itemSlot);
    /// Returns by how much the total is over a full stack, which is negative while there is room.
    static int StackItem(ItemSlot& itemSlot, int amount);

    /// With a log line. A position that holds no slot is ignored.
    void Remove(int index);
    /// `item` is one of `items`.
    void Remove(const ItemSlot& item);
    /// Returns the units taken.
    int Consume(std::string_view itemId, int amountRequest);
    static int SubstractItem(ItemSlot& itemSlot, int amount);

    bool IsItemAvailable(std::string_view id) const { return GetItemSlot(id) != nullptr; }
    /// The first with that id, or null. Valid until the inventory changes.
    const ItemSlot* GetItemSlot(std::string_view id) const;
    int GetItemTotalAmount(std::string_view id) const;

    /// Silent until the game is set up.
    static void PlayItemSound(Item::Type type);

    OnItemChanged onItemChangedCallback;
    int space = 25;
    std::vector<ItemSlot> items;
};

} // namespace kelmar
