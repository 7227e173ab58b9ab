#pragma once

namespace kelmar {
class SettingsMenuStateManager;
}

namespace kelmar::content {

/// Fills the settings window's account tab.
void AddAccountTab(SettingsMenuStateManager& window);

} // namespace kelmar::content
