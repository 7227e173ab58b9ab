#pragma once

#include "content/buildings/walls.h"

namespace kelmar::content::buildings {

enum class Purpose { Kitchen, Parlour, Bedroom, Lodge, Office, Surgery, Shop, Store, Workshop, Dormitory, Armoury };

/// Furnishes a room, whose edges are the outer walls or the middles of partitions, and leaves it as it was fled.
/// Call it once the storey has its doors, windows and stairs; a piece that finds no place is left out.
void Furnish(Site& site, const Storey& storey, const Rect& room, Purpose purpose);

/// A single piece, where you want it. What opens is a container.
void PutIndoors(Site& site, Prop prop, Vec3 position, float heading = 0, std::optional<LootKind> kind = {});

/// Papers, splinters and fallen plaster on a floor.
void AddLitter(Site& site, const Rect& area, float floor, int pieces, Detail detail = Detail::Inside);

} // namespace kelmar::content::buildings
