/*
 * Fills the world in one call: first its resources, then the collision rules between physics
 * layers, then the list of scenes.
 */
#include "content/content.h"

#include "content/avatar/avatar.h"
#include "content/effects/effects.h"
#include "content/items/items.h"
#include "content/maps/maps.h"
#include "content/maps/shelter_camp.h"
#include "content/nature/environment.h"
#include "content/people/clips/controllers.h"
#include "content/people/people.h"
#include "content/props/props.h"
#include "content/scenes/scenes.h"
#include "content/screens/hud/hud.h"
#include "content/screens/rewards.h"
#include "content/sounds/sounds.h"
#include "content/ui/level_icons.h"
#include "content/weapons/weapons.h"
#include "content/zone/zone.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace kelmar::content {

// Call it before anything loads content by its path. Every resource goes into the same
// `Resources`, where one module's factories can look up what another has registered, because they
// run only on first use.
void AddContent(World& world) {
    Resources& resources = world.GetResources();
    AddSounds(resources);
    AddItems(resources);
    AddWeapons(resources);
    AddHudResources(resources);
    AddHouseAdvert(resources);
    AddLevelIcons(resources);
    AddControllers(resources);
    AddPeople(resources);
    AddNature(resources);
    AddProps(resources);
    AddEffects(resources);
    AddShelterMap(resources);
    AddAvatar(resources);
    AddZoneContent(resources);
    AddZoneMaps(resources);

    // Unlike the entries above, these rules are set directly on the physics of this world.
    SetUpLayerCollisions(world.Use<Physics>());
    AddScenes(world.Scenes());
}

} // namespace kelmar::content
