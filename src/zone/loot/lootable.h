#pragma once

#include <string>

#include "platform/core/resources.h"
#include "zone/loot/dynamic_loot.h"

namespace kelmar {

class Item;
struct LootTable;
struct SoundClip;

/// A container. Its object is tagged "ItemLoot", and can be aimed at only while it is free. The operations that end
/// in `_Relay` change this peer's copy alone; the others reach every peer.
class Lootable : public Component {
public:
    enum class ContainerType { generic, vehicle };

    virtual void EmptyState() = 0;
    virtual void OpenState() = 0;
    virtual void CloseState() = 0;
    /// Only a crate moves.
    virtual void Throw(Vec3 /*startPos*/, Object& /*originTransform*/, DynamicLoot::DropType /*dropType*/) {}

    void InitContainer(std::string contents);
    /// Asks for it on behalf of the `ItemLoot` on its object, which is told the answer: at once without the relay.
    void UseContainer();
    /// Writes back what is left, and frees it.
    void CloseContainer();
    void DestroyContainer();

    void InitContainer_Relay(std::string contents);
    void UseContainer_Relay() { Occupy(); }
    void CloseContainer_Relay(std::string contents);
    void DestroyContainer_Relay();

    void Occupy();
    /// It can be opened again two seconds later.
    void Vacate();
    /// Turns the contents into pickups below its object.
    void LoadItems();
    /// Turns the pickups that are left into the contents, which it returns.
    std::string UpdateContainer();
    void CreateItemPickup(Asset<Item> item, int amount);
    void PlaySound(const Asset<SoundClip>& clip) const;

    ContainerType containerType = ContainerType::generic;
    /// Its name on every peer.
    int refNumber = 0;
    /// Null keeps `itemsInContainer` as the scene has it.
    Asset<LootTable> lootTable;
    std::string itemsInContainer;
    /// Seconds for which the player holds the interaction.
    float openTimer = 1;
    Asset<SoundClip> openedSound;

    /// A master has rolled its contents.
    bool isFilled = false;

private:
    RoutineHandle reopening;
};

} // namespace kelmar
