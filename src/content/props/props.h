#pragma once

#include <optional>

#include "content/items/loot_tables.h"
#include "platform/core/object.h"

namespace kelmar::content {

/// Every prop stands on y = 0, centred on its origin, with its front towards +z. The sizes given are rough: width,
/// height and depth in metres. `PropBounds` has the exact ones.
enum class Prop {
    // Vehicles, which open.
    Saloon,    ///< 1.7 x 1.45 x 4.3
    Hatchback, ///< 1.6 x 1.45 x 3.7
    Pickup,    ///< 1.8 x 1.7 x 4.9
    Van,       ///< 1.9 x 2.1 x 4.7
    Ambulance,
    PoliceCar,
    Jeep,      ///< The army's: 1.8 x 1.9 x 4
    Lorry,     ///< 2.4 x 3.2 x 7
    ArmyLorry, ///< The same under canvas.
    Bus,       ///< 2.4 x 2.9 x 8.4

    // Furniture and boxes that open. What stands against a wall has its back at `PropBounds().min.z`.
    Tractor, ///< By its tool box: 1.9 x 2.5 x 3.6
    Fridge,
    Cupboard, ///< A kitchen unit with a worktop: 1.2 x 0.9 x 0.6
    Wardrobe,
    Drawers,
    Locker,
    Desk,
    FilingCabinet,
    ToolChest,
    GunCabinet,
    MedicalCabinet, ///< On legs.
    Suitcase,
    WoodCrate, ///< 1 x 0.7 x 0.7
    AmmoBox,   ///< 0.8 x 0.4 x 0.45
    WeaponCase,
    FuelDrum,
    FuelPump,
    Skip, ///< A wheeled rubbish bin: 1.5 x 1.3 x 1

    // Plain furniture.
    Table,
    Chair,
    Bed, ///< Its head is at -z: 1.1 x 0.9 x 2.1
    BunkBed,
    Sofa,
    Armchair,
    Bookcase,
    Shelves, ///< A stocked steel rack: 1.8 x 2 x 0.5
    Stove,
    Sink,
    Television,
    Rug, ///< 2.4 x 1.6; stops nobody.
    Counter,
    Bench,
    Workbench,

    // Yards, roads and fields.
    Wreck, ///< A burnt-out car.
    Drum,
    Pallet,
    LoadedPallet,
    CrateStack,
    CardboardBoxes,
    Tyres,
    CableReel,
    Pipes,             ///< A stack of concrete ones, along z: 2.4 x 2.2 x 3
    ShippingContainer, ///< 2.44 x 2.6 x 6.1; they stack.
    Generator,
    Sandbags,  ///< A wall along x: 2.2 x 1 x 0.6
    Barrier,   ///< Concrete, along x: 2.4 x 0.85 x 0.6
    RoadBlock, ///< A striped trestle.
    TankTrap,
    TrafficCone, ///< Stops nobody.
    RoadSign,
    LampPost,  ///< 6.5 high; its arm points along +z.
    PowerPole, ///< 8.5 high; the line runs along z. See `AddPowerLine`.
    Tent,      ///< The army's, shut: 3.6 x 2.4 x 4.6
    HayBale,   ///< A round one.
    HayStack,  ///< Of square bales.
    WoodPile,
    Well,
    Gravestone,
    GraveCross,
    Rubble,  ///< A low heap, 2.6 across; stops nobody.
    BodyBag, ///< Along z; stops nobody.

    // Nature. Sink them a little on a slope.
    Stone,   ///< 0.6 across; stops nobody.
    Boulder, ///< 2.4 across.
    Crag,    ///< 7 across and 5 high.
    Stump,
    FallenTrunk, ///< Along x.
};

/// Of what stops survivors on foot and nothing else: shots, the camera, bodies, what is thrown and the infected's
/// ground pass through it.
inline constexpr char WALKERS_ONLY_LAYER[] = "Walkers only";

/// Scenery, with its colliders on "Shootable" and their surface tag. One that a survivor could stand on out of the
/// infected's reach, such as a car's roof, has a block of `WALKERS_ONLY_LAYER` over it that no jump clears. Its meshes
/// are static: call `BatchStaticMeshes` once the map stands. `heading` is in degrees clockwise from +z; any `variant`
/// picks one of the prop's colours.
Object& AddProp(Object& parent, Prop prop, Vec3 position, float heading = 0, int variant = 0);

/// Whether it can be a container.
bool Opens(Prop prop);

/// One that `Opens`, as a container or a car that can be looted. Without a `kind` it holds what such a thing would.
Object& AddLootProp(Object& parent, Prop prop, Vec3 position, float heading, Danger danger, int variant = 0,
                    std::optional<LootKind> kind = {});

/// While it is shut, in its own space.
Bounds PropBounds(Prop prop);

/// Registers the props, the doors and the aircraft.
void AddProps(Resources& resources);

} // namespace kelmar::content
