#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "content/items/loot_tables.h"
#include "content/sounds/sounds.h"
#include "content/zone/infected.h"
#include "zone/loot/generic_container.h"

// How a map places its gameplay. Positions are in the space of `parent`, which lies anywhere below the map's root.
// The scene finds all of it there once the map is built, and numbers the containers in the order of the tree.

namespace kelmar {
class CarContainer;
}

namespace kelmar::content {

struct ContainerSetup {
    LootKind kind = LootKind::Wardrobe;
    Danger danger = Danger::Low;
    /// What the player aims at, in the prop's space. It must enclose the prop's own colliders, and stops nobody.
    Bounds box;
    /// Its lids, doors and drawers, which must not be static: `{lid, ContainerSlot::Movement::ROTATION, {-100, 0, 0}}`.
    std::vector<ContainerSlot> slots;
    const char* sound = WorldSounds::CUPBOARD_OPEN;
    float openSeconds = 1;
    /// The whole prop goes once it is empty, as a bag does; it must then not be static. Other props stay, open.
    bool vanishes = false;
};

/// More than half of all containers turn out empty when a game starts, and stand open.
GenericContainer& MakeContainer(Object& prop, const ContainerSetup& setup);

struct CarSetup {
    LootKind kind = LootKind::Vehicle;
    Danger danger = Danger::Low;
    /// As a container's.
    Bounds box;
    /// The near and the far look, each with the closed car as child 0 and the opened one as child 1; not static.
    Ref<Object> near, far;
};

CarContainer& MakeCar(Object& car, const CarSetup& setup);

/// What the player aims at to open the container on `object`: `box`, in that object's space, and a little more.
void AddContainerTarget(Object& object, const Bounds& box, Quat rotation = {});

/// An extraction point on level ground, with its green smoke and a ring of lamps.
Object& AddExit(Object& parent, Vec3 position, float radius = 5);

struct Pack {
    InfectedType type;
    int amount;
};

/// For an expedition: `AddInfected(farm, {4, 0, 9}, InfectedFamily::Worker, {{InfectedType::Walker, 3}})`.
void AddInfected(Object& parent, Vec3 position, InfectedFamily family, std::initializer_list<Pack> packs,
                 int radius = 8);
/// For a horde game: all seven types, of all families.
void AddHordeSpawn(Object& parent, Vec3 position, int radius = 6);

/// On the ground, under open sky, and more than 4 m from every container.
void AddAirDropPoint(Object& parent, Vec3 position);

/// The cloud hurts within 800 m, and moves at 2 m a second from one of the starts to the end, where it stops hurting.
void AddRadiationPath(Object& parent, const std::array<Vec3, 3>& starts, Vec3 end);

inline constexpr int RESPAWN_LISTS = 8;

/// Marks where a survivor can arrive; the scene hands it to its `PlayerRespawn`.
struct RespawnPlace final : Component {
    int list = 0;
};

/// `position` is on the ground. Every list from 0 to 7 needs a point; a lone player starts at the first of list 0.
void AddRespawnPoint(Object& parent, int list, Vec3 position, float heading);

} // namespace kelmar::content
