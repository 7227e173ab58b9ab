/*
 * Sets up the objects that run a game: the manager with its layers, a separate object for the
 * effect pools it refers to, and an event manager that has a network view.
 */
#include "content/effects/effects.h"
#include "content/zone/zone.h"
#include "platform/relay/network_view.h"
#include "survivor/effects/objects_pool.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/game/layers.h"

namespace kelmar::content {

GameManager& AddGameDriver(SceneBuild& scene) {
    Object& object = scene.Add("GameManager");
    object.Add<Layers>();
    GameManager& driver = object.Add<GameManager>();
    driver.Pool = AddEffectPools(scene.Add("Pool"));

    Object& events = scene.Add("GameEventManager");
    events.Add<NetworkView>();
    events.Add<GameEventManager>();
    return driver;
}

} // namespace kelmar::content
