#pragma once

#include "platform/core/scene_director.h"

namespace kelmar {
class UIManager;
}

namespace kelmar::content {

struct ShelterCamp;

/// The shelter menu with its four tabs, the player's level and balances, the first-time hints and the game summary.
/// Add them after the HUD, whose inventory window and weapon bar they borrow, and after the game driver.
void AddShelterScreens(SceneBuild& scene, UIManager& hud);

/// Writes on the camp's two notice boards.
void AddShelterSigns(SceneBuild& scene, const ShelterCamp& camp);

} // namespace kelmar::content
