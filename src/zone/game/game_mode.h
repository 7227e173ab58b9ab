#pragma once

#include "common/scenes/scenes.h"
#include "platform/core/enum_names.h"

namespace kelmar {

/// What the player has chosen to play next.
struct GameMode {
    /// The names are the values of the room property "GameMode".
    enum class Mode { Expedition, Horde };

    /// A text that names no mode keeps the current one. Returns the mode.
    Mode SetGameModeByString(std::string_view text) { return mode = ParseEnum<Mode>(text).value_or(mode); }

    Mode mode = Mode::Expedition;
    kelmar::Scenes Scenes;
    int initialHordeLevel = 0;
};

} // namespace kelmar
