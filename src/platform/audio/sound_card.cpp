/*
 * Plays sound clips through OpenAL, to the speakers or into memory. Start makes a clip's buffer on
 * first use and adds a playback, which begins in a later Update, once its samples are ready.
 * Adjust and Stop reach it by its channel number, and Update removes it when it has ended or faded
 * out. The state owns the device, the context, the buffers and the playbacks, and the playbacks
 * refer to the buffers.
 */
#include "platform/audio/sound_card.h"

#include <chrono>
#include <future>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/log.h"

namespace kelmar {
namespace {

constexpr size_t MAX_CHANNELS = 96;
/// The mixer glides to a new gain within one of its periods, and this is a few of them.
constexpr float FADE_OUT_SECONDS = 0.1f;

/// Hands the samples to the mixer, which wants 16 bits and the two sides interleaved.
ALuint Upload(const Waveform& waveform) {
    // Clamping comes first, because a value beyond 16 bits has no defined conversion: 1 becomes
    // 32767, and so does 1.5.
    const auto pack = [](float sample) { return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX); };
    // An empty right side means mono. Otherwise it has to be as long as the left, whose length
    // drives the loop.
    const bool stereo = !waveform.right.empty();
    std::vector<int16_t> packed;
    packed.reserve(waveform.left.size() + waveform.right.size());
    for (size_t i = 0; i < waveform.left.size(); ++i) {
        packed.push_back(pack(waveform.left[i]));
        if (stereo) packed.push_back(pack(waveform.right[i]));
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, packed.data(),
                 static_cast<ALsizei>(packed.size() * sizeof(int16_t)), Waveform::RATE);
    return id;
}

/// A clip's samples. Even handing over a long one would cost a frame, so that too is left to the thread that makes
/// them.
class Buffer {
public:
    // With `async` the work starts at once on another thread; with `deferred` it waits until the
    // result is asked for. The lambda holds its own copy of the clip's handle.
    Buffer(const Asset<SoundClip>& clip, std::launch policy)
        : id(std::async(policy, [clip] { return Upload(clip->make()); })) {}
    Buffer(const Buffer&) = delete;
    // This waits for an upload that is still running, since the id is not known before.
    ~Buffer() { alDeleteBuffers(1, &id.get()); }

    /// 0 while another thread is still at work.
    ALuint Id() const { return id.wait_for(std::chrono::seconds(0)) == std::future_status::timeout ? 0 : id.get(); }

private:
    std::shared_future<ALuint> id;
};

/// One playing of a buffer.
class Playback {
public:
    Playback(const Buffer& samples, bool repeat) : buffer(samples), loop(repeat) {
        alGenSources(1, &id);
        alSourcei(id, AL_LOOPING, loop);
        // The position counts from the listener, so `direction` can be used as it is. Without
        // rolloff, distance does not change the gain.
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    }
    Playback(const Playback&) = delete;
    ~Playback() { alDeleteSources(1, &id); }

    bool IsLoop() const { return loop; }

    void Adjust(const SoundCard::Mix& mix) const {
        alSourcef(id, AL_GAIN, mix.gain);
        alSourcef(id, AL_PITCH, mix.pitch);
        // The mixer's space is right-handed.
        alSource3f(id, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    }

    void FadeOut() {
        alSourcef(id, AL_GAIN, 0);
        fading = true;
    }

    /// False once it is over.
    bool Update(float seconds) {
        if (fading) {
            // The time is checked before it is added, so the fade gets at least one whole step:
            // with steps of 0.06 seconds it is over at the third update. A playback that never
            // started is over at once.
            const bool faded = fadedFor >= FADE_OUT_SECONDS;
            fadedFor += seconds;
            return started && !faded;
        }
        if (!started) {
            StartWhenReady();
            // Still waiting for its samples, it must count as alive, or Update would remove it.
            return true;
        }
        ALint playState = AL_STOPPED;
        alGetSourcei(id, AL_SOURCE_STATE, &playState);
        // A looping source does not stop by itself, so it lasts until it is faded out or makes
        // room for another.
        return playState == AL_PLAYING;
    }

private:
    void StartWhenReady() {
        // A deferred buffer is made right here, so its playback starts in the first update.
        const ALuint samples = buffer.Id();
        if (samples == 0) return;
        alSourcei(id, AL_BUFFER, static_cast<ALint>(samples));
        alSourcePlay(id);
        started = true;
    }

    // The buffer must outlive the playback. It sits in a map, whose entries stay in place when
    // others are added.
    const Buffer& buffer;
    bool loop;
    ALuint id = 0;
    bool started = false;
    bool fading = false;
    float fadedFor = 0;
};

} // namespace

struct SoundCard::State {
    /// Takes over the device. `attributes` are pairs of a key and a value.
    static std::unique_ptr<State> Open(ALCdevice* device, std::vector<ALCint> attributes, std::launch policy) {
        if (!device) return nullptr;
        // The limiter keeps a fire fight from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        ALCcontext* const context = alcCreateContext(device, attributes.data());
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        // The current context holds for the whole process, so the uploading threads use it too.
        alcMakeContextCurrent(context);
        return std::make_unique<State>(device, context, policy);
    }

    State(ALCdevice* opened, ALCcontext* current, std::launch policy)
        : device(opened), context(current), making(policy) {}
    State(const State&) = delete;
    ~State() {
        // Sources go first, because OpenAL does not delete a buffer that one still uses. Both need
        // the context, and the context needs the device.
        playbacks.clear();
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    std::launch making;
    std::map<Asset<SoundClip>, Buffer> buffers;
    /// Channels count up, so the oldest comes first.
    std::map<Channel, Playback> playbacks;
    // The first channel handed out is 1.
    Channel lastChannel = 0;
};

std::unique_ptr<SoundCard> SoundCard::OpenSpeakers() {
    std::unique_ptr<State> opened = State::Open(alcOpenDevice(nullptr), {}, std::launch::async);
    if (!opened) Log::Warning("There is no sound output; the game will be silent.");
    return std::unique_ptr<SoundCard>(opened ? new SoundCard(std::move(opened)) : nullptr);
}

std::unique_ptr<SoundCard> SoundCard::OpenMemory() {
    // Samples are rendered on request, and buffers are made on the calling thread, so a recording
    // does not depend on the timing of threads. The format has to match the pairs of floats in
    // Record.
    std::unique_ptr<State> opened = State::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, Waveform::RATE},
                                                std::launch::deferred);
    return std::unique_ptr<SoundCard>(opened ? new SoundCard(std::move(opened)) : nullptr);
}

SoundCard::SoundCard(std::unique_ptr<State> opened) : state(std::move(opened)) {}

SoundCard::~SoundCard() = default;

SoundCard::Channel SoundCard::Start(const Asset<SoundClip>& clip, bool loop) {
    auto& playbacks = state->playbacks;
    if (playbacks.size() >= MAX_CHANNELS) {
        // At the limit the oldest sound that does not loop gives way, or the oldest loop if there
        // is nothing else.
        const auto oldest =
            std::find_if(playbacks.begin(), playbacks.end(), [](const auto& each) { return !each.second.IsLoop(); });
        playbacks.erase(oldest == playbacks.end() ? playbacks.begin() : oldest);
    }
    // Later starts of the same clip find this buffer and share it.
    const Buffer& buffer = state->buffers.try_emplace(clip, clip, state->making).first->second;
    playbacks.try_emplace(++state->lastChannel, buffer, loop);
    return state->lastChannel;
}

void SoundCard::Adjust(Channel channel, const Mix& mix) {
    // A channel that has already ended is ignored, so callers may hold on to old numbers.
    if (const auto found = state->playbacks.find(channel); found != state->playbacks.end()) found->second.Adjust(mix);
}

void SoundCard::Stop(Channel channel) {
    if (const auto found = state->playbacks.find(channel); found != state->playbacks.end()) found->second.FadeOut();
}

void SoundCard::Update(float seconds) {
    auto& playbacks = state->playbacks;
    for (auto each = playbacks.begin(); each != playbacks.end();)
        each = each->second.Update(seconds) ? std::next(each) : playbacks.erase(each);
}

Waveform SoundCard::Record(float seconds) {
    const int count = RoundToInt(seconds * Waveform::RATE);
    std::vector<std::array<float, 2>> frames(count);
    // This moves the device's time on by `count` frames. A playback is heard only after Update has
    // started it.
    alcRenderSamplesSOFT(state->device, frames.data(), count);
    Waveform mix;
    for (const auto& [left, right] : frames) {
        mix.left.push_back(left);
        mix.right.push_back(right);
    }
    return mix;
}

} // namespace kelmar
