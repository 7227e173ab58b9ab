#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/backend/backend_data.h"
#include "survivor/items/inventory.h"
#include "zone/summary/game_summary.h"

namespace kelmar {

class ActiveWeapon;
class InventorySlot;
class PlayerStateManager;

/// A working copy of the backend's stash, with every move between it and what the avatar carries. The backend is sent
/// only the difference from the mirror, so make one, change it and save it within one step.
class ShelterStash {
public:
    static constexpr char KELMAR_COINS[] = "KC";
    static constexpr char KELMAR_POINTS[] = "KP";
    static constexpr char FUEL[] = "fuel";

    /// What the player set off with, as a contents string. It crosses from the shelter into the zone.
    static inline std::string Buffer;

    /// Starts from the mirror. Without an avatar it can only count and list.
    explicit ShelterStash(Ref<PlayerStateManager> PSM = {});

    void LoadState(const BackendData::Loot& loot) { LootManagement = loot; }
    // An id that has no counter is ignored, and counts 0.
    void Add(std::string_view id, int amount);
    void Substract(std::string_view id, int amount) { Add(id, -amount); }
    int RequestAmount(std::string_view id) const;

    /// The whole catalogue, each item with its count.
    std::vector<Inventory::ItemSlot> GetAllItems() const;
    /// The first of `list` with that id, or null.
    static const Inventory::ItemSlot* GetItem(std::string_view id, const std::vector<Inventory::ItemSlot>& list);

    /// From the stash to the avatar. In the shelter it takes a stack of what is not carried yet, whatever `amount` is.
    void EquipItem(const Asset<Item>& item, int amount, bool isEncounter);
    void SendBackItem(const InventorySlot& inventorySlot);

    /// Appends what is carried to `Buffer`, but for the rounds that are loaded.
    void FillBuffer() const;
    /// On arrival: equips the buffer and, in a zone, has it and the fuel taken from the stash.
    void EquipLoot();
    /// At an expedition's end. A dead player stores nothing, but earns the experience.
    GameSummary::LootExperience StoreLoot();
    /// All that is carried, loaded rounds included, as a contents string.
    std::string GetCurrentLoot() const;

    /// The backend subtracts the difference after an equip, and adds it otherwise.
    void SaveState(bool isAfterEquip) const;
    /// Each counter's distance from the mirror's; nothing when they are all the same.
    static std::optional<BackendData::Loot> CalculateNewLoot(const BackendData::Loot& newLoot);
    void ViewStash() const;

private:
    int CarriedAmount(const Item& item) const;
    std::vector<Inventory::ItemSlot> CarriedItems() const;
    void EquipWeapon(const Asset<Item>& item);

    Ref<kelmar::ActiveWeapon> ActiveWeapon;
    BackendData::Loot LootManagement;
};

} // namespace kelmar
