/*
 * Passes each request on to the world's `SoundSystem`, which holds the voices, so a source keeps
 * no playing state itself.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/sound_system.h"
#include "platform/core/world.h"

namespace kelmar {

void SoundSource::Play() {
    SoundSystem& system = GetWorld().Use<SoundSystem>();
    // Only the voice of its own clip is ended, so one-shots sound on through a restart.
    system.Stop(*this, SoundSystem::Kind::OwnClip);
    system.Start(*this, clip, SoundSystem::Kind::OwnClip, 1);
}

void SoundSource::PlayOnce(const Asset<SoundClip>& shot, float shotVolume) {
    GetWorld().Use<SoundSystem>().Start(*this, shot, SoundSystem::Kind::OneShot, shotVolume);
}

void SoundSource::Stop() {
    SoundSystem& system = GetWorld().Use<SoundSystem>();
    system.Stop(*this, SoundSystem::Kind::OwnClip);
    system.Stop(*this, SoundSystem::Kind::OneShot);
}

bool SoundSource::IsPlaying() const {
    return GetWorld().Use<SoundSystem>().IsPlaying(*this);
}

} // namespace kelmar
