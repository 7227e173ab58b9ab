#pragma once

#include "content/ui/builders.h"
#include "platform/core/scene_director.h"

namespace kelmar {
class SettingsMenuStateManager;
}

namespace kelmar::content {

/// The settings window. Add it after the HUD, where there is one.
SettingsMenuStateManager& AddSettingsWindow(SceneBuild& scene);

/// The sign-in scene's language-and-region panel and the button that opens it. Add `GlobalSettings` after it.
void AddLanguageAndRegionPanel(SceneBuild& scene, SettingsMenuStateManager& window);

/// A line. An option's index is its key in `Multiplayer::dicRegion`.
Widget<ui::Dropdown> AddRegionDropdown(Object& parent);

} // namespace kelmar::content
