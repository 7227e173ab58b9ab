#pragma once

#include <string>

#include "platform/audio/sound_clip.h"
#include "platform/core/resources.h"

namespace kelmar {

/// A row of one of the sound service's tables.
struct Sound {
    std::string name;
    Asset<SoundClip> clip;
};

} // namespace kelmar
