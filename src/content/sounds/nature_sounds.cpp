/*
 * Synthesises the outdoors: looping beds of wind, river and radiation, and the separate calls of
 * birds, a cricket and a creaking tree. The beds lay fresh noise for the left and the right, which
 * gives them width. A call is first assembled note by note in one `Signal` and then handed to
 * `Call`, which gives it a place and an echo. Random draws inside the recipes make the two
 * variations registered for each kind differ.
 */
#include "common/audio/sound_names.h"
#include "content/sounds/sound_library.h"

namespace kelmar::content {
namespace {

constexpr int CALLS_PER_KIND = 2;

void Wind(Take& t) {
    const float seconds = t.Seconds();
    // One contour drives both pitch and level, so the wind rises in tone as it grows louder: 0.4
    // to 1 moves the band from 172 to 430 Hz. Being made outside the loop, it also keeps both
    // sides in step. The leaves are shaped by it twice, which turns 0.4 into 0.16 but leaves 1 at
    // 1.
    const Contour gusts = t.Wander(11, 0.4f, 1);
    for (const float side : {-1.0f, 1.0f}) {
        t.Lay(0, 1, t.Hiss(seconds).BandPass(gusts * 430, 0.7f).LowPass(1100).Shape(gusts), side);
        // Leaves only stir in the stronger gusts.
        t.Lay(0, 0.16f, t.Hiss(seconds).BandPass(3400).Shape(gusts).Shape(gusts).Shape(t.Wander(150, 0.5f, 1)), side);
    }
    // A much narrower band makes a faint whistle that follows the gusts. Its own contour can sink
    // to 0, so it comes and goes.
    t.Lay(0, 0.22f, t.Hiss(seconds).BandPass(gusts * 880, 14).Shape(t.Wander(8, 0, 1)), 0.3f);
}

void River(Take& t) {
    const float seconds = t.Seconds();
    for (const float side : {-1.0f, 1.0f}) {
        t.Lay(0, 0.55f, t.Hiss(seconds).BandPass(1300, 0.5f).LowPass(5000).Shape(t.Wander(110, 0.6f, 1)), side);
        t.Lay(0, 0.7f, t.Bubbles(seconds, 650, 330), 0.7f * side);
        t.Lay(0, 0.5f, t.Bubbles(seconds, 1900, 1100), 0.7f * side);
    }
}

/// A low, sick hum under the ticking of a counter.
void Radiation(Take& t) {
    const float seconds = t.Seconds();
    t.Lay(0, 1, t.Crackle(seconds, t.Wander(14, 25, 90)).Resonate({2900, 4700, 1400}, 4).Drive(3));
    for (const float side : {-1.0f, 1.0f}) {
        // The hums are 54 Hz on the left and 56 Hz on the right, and the 2 Hz between them gives
        // an uneasy beating.
        t.Lay(0, 0.3f, t.Buzz(seconds, 55 + side, 0.05f).LowPass(t.Wander(7, 180, 480)), side);
        t.Lay(0, 0.12f, t.Hiss(seconds).BandPass(t.Wander(6, 700, 1500), 6), side);
    }
}

/// Somewhere off to one side, among trees.
void Call(Take& t, const Signal& call) {
    // The place is drawn once for the whole call, so the notes of a song do not jump about.
    t.Lay(0, 1, call, t.random.Range(-0.8f, 0.8f));
    t.Room(1.1f, 0.22f, 1.6f);
}

Signal Whistle(float seconds, const Contour& hertz) {
    // The shape begins and ends at 0, so whistles can be strung together without clicks at the
    // joins.
    return Synth::Tone(seconds, hertz).Add(Synth::Tone(seconds, hertz * 2), 0.07f).Shape({0, 0.9f, 1, 0.6f, 0});
}

void Blackbird(Take& t) {
    Signal song;
    // Each pass moves `at` on by at least 0.07 + 0.02 = 0.09 s, so the loop ends. The last note
    // starts before 1.2 s and lasts at most 0.2 s, which leaves the rest of the 2.3 s clip to the
    // echo.
    for (float at = 0; at < 1.2f;) {
        const float seconds = t.random.Range(0.07f, 0.2f);
        const Contour glide = t.Wander(4, 0.82f, 1.2f) * t.random.Range(1900.0f, 3100.0f);
        song.Add(Whistle(seconds, glide).Throb(70, t.random.Chance(0.3f) ? 0.8f : 0), t.Vary(0.8f, 0.25f), at);
        at += seconds + t.random.Range(0.02f, 0.09f);
    }
    Call(t, song);
}

void Finch(Take& t) {
    constexpr int NOTES = 14;
    const float top = t.Vary(4700);
    Signal trill;
    for (int i = 0; i < NOTES; ++i) {
        const float progress = static_cast<float>(i) / NOTES;
        const float note = top * (1 - 0.3f * progress);
        // `progress` also serves as the start time in seconds: 14 notes come about 0.071 s apart,
        // growing louder as they fall to about 72 % of `top`. The closing flourish at 1.04 s
        // follows the last of them.
        trill.Add(Whistle(0.05f, {1.15f * note, note, 0.75f * note}), 0.4f + 0.6f * progress, progress);
    }
    Call(t, trill.Add(Whistle(0.2f, Contour{0.6f, 1, 0.8f, 0.55f} * top), 1, 1.04f));
}

void Crow(Take& t) {
    // The pitch is drawn once for the three caws, so they come from one bird; their spacing varies
    // instead.
    const Contour caw = Contour{0.9f, 1.05f, 1, 0.8f} * t.Vary(400);
    Signal caws;
    for (const float at : {0.0f, t.Vary(0.48f), t.Vary(1.0f)})
        caws.Add(t.Voice({0.3f, caw, "eaa", {0, 1, 1, 0.7f, 0}, 0.55f, 0.2f, 0.62f}).Drive(2).HighPass(600), 1, at);
    Call(t, caws);
}

void Dove(Take& t) {
    const float note = t.Vary(500);
    const auto coo = [&](float seconds) {
        return Whistle(seconds, Contour{0.92f, 1.04f, 1, 0.9f} * note).Add(t.Burst(seconds, note, 5), 0.15f);
    };
    Call(t, coo(0.22f).Add(coo(0.5f), 1.2f, 0.32f).Add(coo(0.24f), 0.7f, 1.05f));
}

void Woodpecker(Take& t) {
    constexpr int PECKS = 16;
    const float trunk = t.Vary(720, 0.2f);
    Signal drumming;
    for (int i = 0; i < PECKS; ++i) {
        const float progress = static_cast<float>(i) / PECKS;
        // The start times curve so that the pecks quicken, from gaps of about 65 ms at first to 49
        // ms at the end, while the level falls from 1 to about 0.3.
        drumming.Add(t.Knock(0.05f, trunk), 1 - 0.75f * progress, progress * (1.05f - 0.15f * progress));
    }
    Call(t, drumming);
}

void Cricket(Take& t) {
    const float note = t.Vary(4300);
    Signal chirps;
    for (const float at : {0.0f, 0.33f, 0.68f, 1.0f, 1.35f})
        chirps.Add(Whistle(0.14f, {note, 0.98f * note}).Throb(29, 1), t.Vary(0.8f, 0.2f), at);
    Call(t, chirps);
}

void OldTree(Take& t) {
    Signal tree;
    tree.Add(t.Creak(1.3f, t.Wander(5, 18, 70), t.Vary(380, 0.2f)), 1, 0.2f);
    Call(t, tree.Add(t.Rustle(1.7f, 3000), 0.35f));
}

} // namespace

void AddNatureSounds(Resources& resources) {
    AddSound(resources, SoundFolders::NATURE, {SoundNames::WIND_SPRING_LOOP, 20, -33, Wind, SoundForm::StereoLoop});
    AddSound(resources, SoundFolders::NATURE, {SoundNames::SMALL_RIVER_01, 7, -14, River, SoundForm::StereoLoop});
    AddSound(resources, SoundFolders::EFFECTS, {SoundNames::RADIATION, 5, -13, Radiation, SoundForm::StereoLoop});

    const SoundRecipe wildlife[] = {
        {"Blackbird ", 2.3f, -12, Blackbird}, {"Finch ", 2.1f, -14, Finch},           {"Crow ", 2.2f, -10, Crow},
        {"Dove ", 2.1f, -11, Dove},           {"Woodpecker ", 1.7f, -12, Woodpecker}, {"Cricket ", 2.3f, -17, Cricket},
        {"Old tree ", 2.3f, -13, OldTree}};
    // `kind` is a copy, so its form can be set here without repeating it in each row of the
    // constant table.
    for (SoundRecipe kind : wildlife) {
        kind.form = SoundForm::Stereo;
        AddVariations(resources, SoundFolders::WILDLIFE, CALLS_PER_KIND, kind);
    }
}

} // namespace kelmar::content
