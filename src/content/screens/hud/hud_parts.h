#pragma once

#include "content/ui/builders.h"

namespace kelmar {
class UIManager;
}

namespace kelmar::content {

/// The HUD's distance from the edges of the screen.
inline constexpr float HUD_MARGIN = 16;
inline constexpr float SMALL_MAP_SIZE = 168;
inline constexpr float CORNER_BUTTON_SIZE = 58;

/// Each fills the fields of `hud` that belong to it.
void AddTouchControls(Object& parent, UIManager& hud);
void AddWeaponBar(Object& parent, UIManager& hud);
void AddMinimap(Object& parent, Vec2 mapSize);

/// Names the key that does the same as a button, on the button's lower edge.
void AddKeyCap(Object& button, const Caption& key);

/// The place of the `index`th small button from the upper right corner.
constexpr Vec2 CornerButtonPlace(int index) {
    return {-HUD_MARGIN - static_cast<float>(index) * (CORNER_BUTTON_SIZE + 12), -HUD_MARGIN};
}

} // namespace kelmar::content
