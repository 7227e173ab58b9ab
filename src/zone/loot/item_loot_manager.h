#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "survivor/items/weapon.h"

namespace kelmar {

struct LootTable;

/// Decides what a zone's containers and air drops hold, and creates the crates. In a room only the master's does.
class ItemLootManager final : public Component {
public:
    using Items = std::vector<Asset<Item>>;
    /// One table for each tier of rounds, the earliest first.
    using Tiers = std::vector<Asset<LootTable>>;

    /// A table's items by rarity.
    class LootBuckets {
    public:
        explicit LootBuckets(const LootTable& lootTable);
        /// At most one item of each rarity, the commonest first.
        Items GenerateItems(float raretyMultiplier) const;

    private:
        std::array<Items, 4> buckets;
    };

    static constexpr char AIR_DROP_CRATE[] = "RelayPrefabs/AirDropCrate";
    static constexpr char PLAYER_DROP_CRATE[] = "RelayPrefabs/PlayerDropCrate";
    /// Scene containers are numbered below the first, a dead player's crate by adding his actor number to it, and the
    /// air drops by counting on from the second.
    static constexpr int PLAYER_DROP_NUMBERS = 100'000;
    static constexpr int AIR_DROP_NUMBERS = 1'000'000;

    void OnCreate() override;

    /// Rolls the contents of the container on that object, and removes it if there are none.
    void Place(const Object& parent) const;
    void PlaceAirDrop();
    void PlacePlayerDrop(const std::string& itemsInContainer, Vec3 spawnPosition, int actorNumber) const;
    /// Every peer counts every air drop, so that a new master goes on where the old one stopped.
    void NoteAirDrop(int refNumber) { airDropRefNumber = std::max(airDropRefNumber, refNumber); }
    bool HasPlacedAirDrop() const { return airDropRefNumber > AIR_DROP_NUMBERS; }

    /// Empty when none was found free.
    Ref<Object> GetAirDropPoint() const;
    static bool IsAirDropPointAvailable(const Object& airDropPoint);
    std::string GenerateExpeditionAirDropItems() const;
    std::string GenerateHordeAirDropItems(int round, int squadSize) const;
    /// Null when the third ammunition table lacks it.
    Asset<Item> GetAmmoItemByType(Weapon::AmmoType ammoType) const;
    static int GetHordeLootTableIndex(int round, int length);
    /// The stacks of an item that an air drop of that round holds; none for no item.
    static Items CreateItemRange(const Asset<Item>& item, int round);

    /// Scales the chance of each rarity.
    float raretyMultiplier = 1.8f;
    Asset<LootTable> expeditionAirDropLT;
    Tiers hordePrimaryWeaponLT, hordeSecondaryWeaponLT, hordeKnivesLT, hordeAmmoLT, hordeMedicalLT;

private:
    void FillContainers() const;
    Asset<Item> AmmoOf(const Item& weapon) const;
    static void CreateCrate(const char* path, Vec3 position, const std::string& contents, int refNumber);

    std::vector<Ref<Object>> airDropPoints;
    int airDropRefNumber = AIR_DROP_NUMBERS;
};

} // namespace kelmar
