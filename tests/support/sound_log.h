#pragma once

#include <algorithm>
#include <vector>

#include "platform/audio/sound_system.h"
#include "platform/core/world.h"

namespace kelmar {

/// Collects the sounds that start while it lives. Gives the world a silent sound system if it has none.
class SoundLog : public Referable {
public:
    explicit SoundLog(World& world) {
        if (!world.TryUse<SoundSystem>()) world.Provide<SoundSystem>(world);
        world.Use<SoundSystem>().onPlayed.Subscribe(this, [this](const PlayedSound& each) { played.push_back(each); });
    }

    /// How many had a name that begins so. A sound of the service's tables has the name by which it is asked for.
    int Count(std::string_view prefix) const {
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const PlayedSound& each) { return each.name.starts_with(prefix); }));
    }

    /// Nameless when nothing has played.
    PlayedSound Last() const { return played.empty() ? PlayedSound() : played.back(); }

    std::vector<PlayedSound> played;
};

} // namespace kelmar
