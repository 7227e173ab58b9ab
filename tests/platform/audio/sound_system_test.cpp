/*
 * Checks sounds at two levels: play state and timing in a world without a sound card, and the
 * samples that come out of a card. Most of the sample tests use a card that plays into memory,
 * advancing the game and recording by equal steps so that both clocks agree. They play a plain
 * tone of known pitch and peak, and judge volume, pitch, balance and clicks from the recorded
 * numbers.
 */
#include "platform/audio/sound_system.h"

#include <cstdlib>
#include <future>

#include <gtest/gtest.h>

#include "platform/audio/sound_listener.h"
#include "platform/audio/sound_source.h"
#include "support/sound_log.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

constexpr float TONE_HERTZ = 500;
constexpr float TONE_PEAK = 0.5f;

// Fills the left channel only. A tone of 0.1 seconds holds 500 * 0.1 = 50 whole cycles, so it can
// loop without a seam.
Waveform ToneSamples(float seconds) {
    Waveform tone;
    for (int i = 0; i < RoundToInt(seconds * Waveform::RATE); ++i)
        tone.left.push_back(TONE_PEAK * std::sin(2 * PI * TONE_HERTZ * static_cast<float>(i) / Waveform::RATE));
    return tone;
}

Asset<SoundClip> Tone(float seconds) {
    // The samples are made when the clip's function is called, not here; the length is given apart
    // from them.
    return MakeAsset(SoundClip{"Tone", seconds, [seconds] { return ToneSamples(seconds); }});
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Keeps the tests off the machine's real speakers. The mixer reads this once, when the first card is opened.
void UseDeadSpeakers() {
    setenv("ALSOFT_DRIVERS", "null", 1);
}

/// A source in a world whose sound card plays into memory.
struct Speakers : TestWorld {
    Speakers() {
        UseDeadSpeakers();
        std::unique_ptr<SoundCard> opened = SoundCard::OpenMemory();
        // Kept before the ownership moves into the sound system; the pointer is good for as long
        // as that system holds the card.
        card = opened.get();
        world.Provide<SoundSystem>(world, std::move(opened));
        source = world.Create("Source").Add<SoundSource>();
    }

    Waveform Hear(float seconds) {
        constexpr float FRAME_SECONDS = 0.02f;
        Waveform heard;
        // Rounded, because 0.1f / 0.02f may fall just short of 5 and cutting it off would lose a
        // frame.
        for (int frame = 0; frame < RoundToInt(seconds / FRAME_SECONDS); ++frame) {
            RunFrames(1, FRAME_SECONDS);
            const Waveform more = card->Record(FRAME_SECONDS);
            heard.left.insert(heard.left.end(), more.left.begin(), more.left.end());
            heard.right.insert(heard.right.end(), more.right.begin(), more.right.end());
        }
        return heard;
    }

    /// Once the mixer has glided to the last change.
    Waveform HearSettled() {
        // Three frames are thrown away, then five are returned, which hold 50 cycles of the tone
        // at normal pitch.
        Hear(0.06f);
        return Hear(0.1f);
    }

    SoundCard* card;
    Ref<SoundSource> source;
};

TEST(SoundSystem, KeepsPlayStateByGameTimeAndMakesNoSamplesWithoutACard) {
    TestWorld test;
    SoundLog log(test.world);
    SoundSource& source = test.world.Create("Source").Add<SoundSource>();
    // Throws if anyone asks for its samples, which proves that play state needs only the stated
    // length of one second.
    const auto clip = MakeAsset(SoundClip{"Unheard", 1, []() -> Waveform { throw std::logic_error("made"); }});

    source.PlayOnce(clip, 0.5f);
    test.RunFor(0.5);
    // Half of the clip is left and now takes a whole second: after 0.95 it has reached 0.975, and
    // the next 0.1 carries it past the end.
    source.pitch = 0.5f;
    test.RunFor(0.95);
    EXPECT_TRUE(source.IsPlaying());
    test.RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.clip = clip;
    source.loop = true;
    source.Play();
    test.RunFor(10);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    // Playing on an inactive object is not kept for later: activating the object does not start
    // it, and the log below counts only the two earlier starts.
    source.Play();
    source.GetObject().SetActive(true);
    source.PlayOnce(nullptr);
    source.PlayOnce(Tone(0));
    EXPECT_FALSE(source.IsPlaying());
    // Must hold before the next line may index the log.
    ASSERT_EQ(log.Count("Unheard"), 2);
    EXPECT_EQ(log.played[0].volume, 0.5f);
}

TEST(SoundSystem, FramesGoOnWhileAClipIsMadeAndItIsMadeOnce) {
    UseDeadSpeakers();
    // Declared outside the block, as is the count, because the clip's function uses them while the
    // world lives. The count is read only after the world is gone.
    std::promise<void> framesRan;
    int madeAfterTheFrames = 0;
    {
        TestWorld test;
        test.world.Provide<SoundSystem>(test.world, SoundCard::OpenSpeakers());
        // The future is shared because the function that holds it has to be copyable. The wait has
        // a limit so that making the clip inside a frame fails the test instead of hanging it: the
        // promise is kept only after the frames.
        const auto makeSlowly = [&, ran = framesRan.get_future().share()] {
            madeAfterTheFrames += ran.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
            return ToneSamples(1);
        };
        const auto clip = MakeAsset(SoundClip{"Slow", 1, makeSlowly});
        SoundSource& source = test.world.Create("Source").Add<SoundSource>();
        for (int i = 0; i < 3; ++i) {
            source.PlayOnce(clip);
            test.RunFrames(1);
        }
        framesRan.set_value();
    }
    EXPECT_EQ(madeAfterTheFrames, 1);
}

TEST(SoundSystem, PlayingSoundsFollowVolumeGroupAndPitch) {
    Speakers speakers;
    speakers.source->PlayOnce(Tone(3), 0.8f);
    const float full = Peak(speakers.HearSettled().left);
    EXPECT_GT(full, 0.15f);

    speakers.source->volume = 0.5f;
    speakers.source->mixerGroup = MakeAsset(MixerGroup{"Quiet", 0.5f});
    speakers.source->pitch = 2;
    const std::vector<float> changed = speakers.HearSettled().left;
    // The source's 0.5 and the group's 0.5 multiply to a quarter; the 0.8 of the shot itself is in
    // both peaks and cancels out.
    EXPECT_NEAR(Peak(changed), full / 4, 0.01f);
    int cycles = 0;
    // Each cycle rises through zero once: at double pitch 1000 * 0.1 = 100 times, give or take one
    // at the edges.
    for (size_t i = 1; i < changed.size(); ++i) cycles += changed[i - 1] < 0 && changed[i] >= 0;
    EXPECT_NEAR(cycles, 2 * TONE_HERTZ * 0.1f, 1);
}

TEST(SoundSystem, LoopsUntilItsObjectGoesAndThenStopsWithoutAClick) {
    Speakers speakers;
    // Its frames end on the tone's crests, where a sudden stop would be the loudest.
    Waveform crests = ToneSamples(0.1f);
    // Moves the start on by a quarter of a cycle, from zero to a crest. The clip still holds whole
    // cycles, so the loop has no seam of its own.
    std::rotate(crests.left.begin(), crests.left.begin() + Waveform::RATE / 500 / 4, crests.left.end());
    speakers.source->clip = MakeAsset(SoundClip{"Crests", 0.1f, [crests] { return crests; }});
    speakers.source->loop = true;
    speakers.source->Play();
    speakers.Hear(0.5f);
    std::vector<float> heard = speakers.Hear(0.1f).left;
    EXPECT_GT(Peak(heard), 0.15f);

    speakers.source->GetObject().Destroy();
    const std::vector<float> ending = speakers.Hear(0.3f).left;
    // Joined to what was heard before, so that the step across the moment of destruction is
    // checked too. A cut at a crest would jump by more than the 0.15 found above, far over the
    // limit of 0.06.
    heard.insert(heard.end(), ending.begin(), ending.end());
    for (size_t i = 1; i < heard.size(); ++i) ASSERT_LT(std::abs(heard[i] - heard[i - 1]), 0.06f) << i;
    EXPECT_LT(Peak(speakers.Hear(0.1f).left), 0.001f);
}

TEST(SoundSystem, PlacesASoundByTheLastListenerEnabled) {
    Speakers speakers;
    speakers.source->GetObject().SetPosition({500, 0, 0});
    speakers.source->positional = true;
    speakers.source->PlayOnce(Tone(3));
    const auto balance = [&] {
        const Waveform heard = speakers.HearSettled();
        return Peak(heard.right) - Peak(heard.left);
    };
    // Without a listener there is no left or right, so even a sound far out on +x is heard evenly.
    EXPECT_NEAR(balance(), 0, 0.01f);

    speakers.world.Create("Facing forward").Add<SoundListener>();
    EXPECT_GT(balance(), 0.2f);
    // Turned round, this listener has +x on its left. It takes over from the first while enabled
    // and hands back when disabled.
    SoundListener& turned = speakers.world.Create("Facing back", {.rotation = Euler(0, 180, 0)}).Add<SoundListener>();
    EXPECT_LT(balance(), -0.2f);
    turned.SetEnabled(false);
    EXPECT_GT(balance(), 0.2f);
}

TEST(SoundSystem, AFloodOfShotsNeitherClipsNorEndsALoop) {
    Speakers speakers;
    speakers.source->clip = Tone(0.1f);
    speakers.source->loop = true;
    speakers.source->Play();
    const Asset<SoundClip> shot = Tone(0.2f);
    // Added up plainly, 400 shots with a peak of 0.5 would reach about 200. They last 0.2 seconds,
    // so the loop must be heard alone at the end.
    for (int i = 0; i < 400; ++i) speakers.source->PlayOnce(shot);
    EXPECT_LE(Peak(speakers.Hear(0.3f).left), 1.001f);
    speakers.Hear(2);
    EXPECT_GT(Peak(speakers.Hear(0.1f).left), 0.1f);
}

} // namespace
} // namespace kelmar
