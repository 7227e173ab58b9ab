#pragma once

#include "common/scenes/scenes.h"

namespace kelmar {

/// What the player has chosen to play next.
struct GameMode {
    /// The names are the values of the room property "GameMode".
    enum class Mode { Expedition, Horde };

    Mode mode = Mode::Expedition;
    kelmar::Scenes Scenes;
    int initialHordeLevel = 0;
};

} // namespace kelmar
