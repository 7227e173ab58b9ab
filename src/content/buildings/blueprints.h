#pragma once

#include "platform/core/math.h"

namespace kelmar::content::buildings {

class Site;

/// What a map makes of the ground under a blueprint.
enum class Footing {
    Building, ///< Level and bare, and a roof on the minimap.
    Tower,    ///< Level and bare, and a round roof on the minimap.
    Paving,   ///< Level and bare, and grey on the minimap.
    Earth,    ///< Level and trodden.
    Field,    ///< Ploughed, as it lies.
    Meadow,   ///< As it lies.
};

/// Something that a map can place. It is built round the origin, with its front towards +z.
struct Blueprint {
    const char* name;
    Footing footing;
    /// Of the footing. A map may give another to the blueprints that say so.
    Vec2 size;
    /// No wild tree grows this close to the footing.
    float clearing;
    void (*build)(Site& site);
};

// Homes. All but the cabin stand in a garden that is 22 m wide and reaches 10 m to the front and 14 m to the back.
extern const Blueprint COTTAGE, BUNGALOW, TOWNHOUSE, BURNT_HOUSE, CABIN;

// The village.
extern const Blueprint CHURCH, GRAVEYARD, SQUARE, SHOP, CLINIC, GARAGE, PETROL_STATION, BUS_STOP, VILLAGE_SIGN;

// Farms. The fields and the orchard take any size.
extern const Blueprint BARN, SHED, SILO, FARMYARD, PLOUGHED_FIELD, HAY_MEADOW, ORCHARD, SAWMILL;

// Landmarks.
extern const Blueprint WINDMILL, WATER_TOWER, RADIO_MAST;

// The army's. The perimeter takes any size, and has its gate in front.
extern const Blueprint BARRACKS, COMMAND_POST, HANGAR, WATCHTOWER, PERIMETER, CHECKPOINT, FIELD_HOSPITAL, CRASH_SITE;

// On the roads and the river, which run along z. A portal is where they leave the map, towards -z.
extern const Blueprint STONE_BRIDGE, TIMBER_BRIDGE, PORTAL, JETTY, TRAFFIC_JAM, BREAKDOWN, CAMPSITE, EXIT_POST;

// The factory's buildings.
extern const Blueprint MACHINE_HALL, WAREHOUSE, BOILER_HOUSE, WORKS_OFFICE, GATEHOUSE;

// Its plant and yards. The wall, the paving, the pipes, the siding and the scrap take any size.
extern const Blueprint SMOKESTACK, STORAGE_TANK, COOLING_TOWER, PIPE_BRIDGE, WORKS_WALL, PAVING, SIDING, CONTAINER_YARD,
    LAST_STAND, SCRAP;

} // namespace kelmar::content::buildings
