#pragma once

#include <functional>

#include "platform/core/resources.h"
#include "platform/core/scene_director.h"

namespace kelmar {
class GameManager;
}

namespace kelmar::content {

/// Registers the infected, the crates, the aircraft and the cloud.
void AddZoneContent(Resources& resources);

/// The layers, the game driver and the match events, for the shelter and the zones. Add them after the scene's
/// `EnvironmentManager` and before its `PlayerRespawn`.
GameManager& AddGameDriver(SceneBuild& scene);

struct ZoneMap {
    /// Metres along x and z, from the origin.
    Vec2 size{0};
    /// Builds the ground, the scenery and the gameplay of "content/zone/placing.h" below `root`, with a `NavSurface`
    /// and, for a river, a `WaterZone`. It may go on in further steps of the scene.
    std::function<void(SceneBuild& scene, Object& root)> build;
};

/// A whole zone scene round a map: the services, the screens, the weather, the managers and the player.
void BuildZoneScene(SceneBuild& scene, const ZoneMap& map);

} // namespace kelmar::content
