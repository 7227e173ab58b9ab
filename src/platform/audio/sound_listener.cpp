/*
 * Enabling appends the component to the sound system's list, whose last entry is heard; disabling
 * takes it out again.
 */
#include "platform/audio/sound_listener.h"

#include "platform/audio/sound_system.h"
#include "platform/core/world.h"

namespace kelmar {

void SoundListener::OnEnable() {
    GetWorld().Use<SoundSystem>().listeners.emplace_back(this);
}

void SoundListener::OnDisable() {
    std::erase(GetWorld().Use<SoundSystem>().listeners, Ref<SoundListener>(this));
}

} // namespace kelmar
