#pragma once

#include <vector>

#include "survivor/player/interactable.h"

namespace kelmar {

class ItemPickup;

/// The local player's hold on a container, from opening it to closing it.
class ItemLoot final : public Interactable {
public:
    /// Asks for the container. In a room the answer takes a moment, and nothing can be taken before it.
    void Interact() override;
    /// The container is the player's: lists its contents in the loot window.
    void Open();
    /// Another player was first.
    void Refuse();

    void UpdateWeapons();
    void UpdateResources();
    /// The pickup stays whole until the frame ends. Both ignore an index that is out of range.
    Ref<ItemPickup> RemoveWeapon(int index);
    void RemoveResource(int index);
    bool IsLootEmpty() const { return weaponPickups.empty() && resourcesPickups.empty(); }

    void Close();
    void Empty();

    void OnDestroy() override;

    std::vector<Ref<ItemPickup>> resourcesPickups, weaponPickups;

private:
    std::vector<Ref<ItemPickup>> FindPickups(bool weapons) const;
};

} // namespace kelmar
