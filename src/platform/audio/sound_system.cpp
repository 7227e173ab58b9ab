/*
 * Keeps one voice for each sound that plays and counts its remaining seconds down in game time,
 * whether or not there is a card. `Start` adds a voice and announces it, `Stop` erases voices by
 * source and kind, and `Update` ages them in the output phase and sends the card their current
 * mix.
 */
#include "platform/audio/sound_system.h"

#include "platform/audio/sound_listener.h"
#include "platform/audio/sound_source.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

constexpr float MIN_PITCH = 0.1f;
constexpr float MAX_PITCH = 4;

// The lower bound keeps a voice's countdown moving: a pitch of 0 or -2 counts as 0.1, and one that
// is not finite as 1.
float PitchOf(const SoundSource& source) {
    return IsFinite(source.pitch) ? std::clamp(source.pitch, MIN_PITCH, MAX_PITCH) : 1;
}

// Clamps the product, not the factors: 0.5 times a shot volume of 1.5 gives 0.75.
float VolumeOf(const SoundSource& source, float shotVolume) {
    const float volume = source.volume * shotVolume;
    return IsFinite(volume) ? Clamp01(volume) : 0;
}

} // namespace

SoundSystem::SoundSystem(World& owner, std::unique_ptr<SoundCard> output) : world(owner), card(std::move(output)) {
    world.At(Phase::Output).Subscribe(this, &SoundSystem::Update);
}

void SoundSystem::Start(SoundSource& source, const Asset<SoundClip>& clip, Kind kind, float volume) {
    if (!clip || clip->length <= 0 || !source.IsRunning()) return;
    const bool loop = kind == Kind::OwnClip && source.loop;
    voices.push_back(
        {source, kind, loop, volume, clip->length, world.Time().frame, card ? card->Start(clip, loop) : 0});
    onPlayed.Raise({clip->name, VolumeOf(source, volume), PitchOf(source), loop, world.Time().now, source});
}

void SoundSystem::Stop(const SoundSource& source, Kind kind) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = voice.source.Get() == &source && voice.kind == kind;
        if (stops && card) card->Stop(voice.channel);
        return stops;
    });
}

bool SoundSystem::IsPlaying(const SoundSource& source) const {
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.source.Get() == &source; });
}

void SoundSystem::Update() {
    const FrameTime& time = world.Time();
    for (Voice& voice : voices) {
        // A voice loses nothing in the frame it started. Afterwards a 1 s clip at pitch 2 loses
        // 0.5 for a delta of 0.25, and so ends on the second such update.
        if (!voice.loop && voice.startFrame != time.frame) voice.remaining -= time.delta * PitchOf(*voice.source);
        if (card) card->Adjust(voice.channel, MixOf(voice));
    }
    // The card runs a little behind the game, so a sound that is over here is left to ring out there.
    std::erase_if(voices, [](const Voice& voice) { return voice.remaining <= 0; });
    if (card) card->Update(time.realDelta);
}

SoundCard::Mix SoundSystem::MixOf(const Voice& voice) const {
    const SoundSource& source = *voice.source;
    SoundCard::Mix mix{VolumeOf(source, voice.volume), PitchOf(source)};
    if (source.mixerGroup) mix.gain *= source.mixerGroup->volume;
    if (source.positional && !listeners.empty()) {
        const Object& ears = listeners.back()->GetObject();
        // The inverse rotation turns the world direction into the listener's own space.
        mix.direction = Inverse(ears.Rotation()) * Normalized(source.GetObject().Position() - ears.Position());
    }
    return mix;
}

} // namespace kelmar
