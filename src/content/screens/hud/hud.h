#pragma once

#include "platform/core/color.h"
#include "platform/core/resources.h"
#include "platform/core/scene_director.h"
#include "platform/ui/sprite.h"

namespace kelmar {
class UIManager;
}

namespace kelmar::content {

/// Registers the name tag.
void AddHudResources(Resources& resources);

/// All that a scene with a player shows over the world: the `Inventory`, the HUD with its touch controls, weapon bar
/// and minimap, the inventory and loot windows, and the settings window. `mapSize` is the minimap's `terrainSize`.
/// Add it before the game driver and the player.
UIManager& AddHud(SceneBuild& scene, Vec2 mapSize);

/// Registers a scene's map. The square picture shows the world from (0, 0) to the map's size, with +z at the top, and
/// is shown about 400 units wide: a third of that in the small window.
void AddMinimapPicture(Resources& resources, const std::string& sceneName, Asset<ui::Sprite> picture);

} // namespace kelmar::content
