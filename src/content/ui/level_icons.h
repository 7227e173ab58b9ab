#pragma once

namespace kelmar {
class Resources;
}

namespace kelmar::content {

/// The badges of rank, each a `ui::Sprite` at "LevelSprites/N_level_icon", where N is the first level that wears it.
void AddLevelIcons(Resources& resources);

} // namespace kelmar::content
