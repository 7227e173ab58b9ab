#pragma once

#include <memory>
#include <vector>

#include "platform/audio/sound_card.h"
#include "platform/core/event.h"

namespace kelmar {

class SoundListener;
class SoundSource;
class World;

/// A sound at the moment it starts.
struct PlayedSound {
    std::string name;
    /// The source's volume times the one-shot's, without the mixer group's.
    float volume = 0;
    float pitch = 1;
    bool loop = false;
    /// Seconds of game time.
    double time = 0;
    Ref<SoundSource> source;
};

/// Knows what every source is playing, by game time, and passes it on to the sound card if there is one.
class SoundSystem final : public Referable {
public:
    /// Without a card the game is silent, and no clip's samples are ever made.
    explicit SoundSystem(World& owner, std::unique_ptr<SoundCard> output = nullptr);

    Event<const PlayedSound&> onPlayed;

private:
    friend class SoundListener;
    friend class SoundSource;

    enum class Kind { OwnClip, OneShot };

    struct Voice {
        Ref<SoundSource> source;
        Kind kind = Kind::OneShot;
        bool loop = false;
        float volume = 1;
        /// Seconds of the clip still to play.
        float remaining = 0;
        uint64_t startFrame = 0;
        SoundCard::Channel channel = 0;
    };

    void Start(SoundSource& source, const Asset<SoundClip>& clip, Kind kind, float volume);
    void Stop(const SoundSource& source, Kind kind);
    bool IsPlaying(const SoundSource& source) const;
    void Update();
    SoundCard::Mix MixOf(const Voice& voice) const;

    World& world;
    std::unique_ptr<SoundCard> card;
    std::vector<Voice> voices;
    std::vector<Ref<SoundListener>> listeners;
};

} // namespace kelmar
