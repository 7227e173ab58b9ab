/*
 * Composes the musical clips from chimes, held swells and drums: stings for rewards, levels,
 * hordes and the end of a game, and the looping theme. Three helpers turn lists of note numbers
 * into layers on a `Take`, and each piece combines them and ends with `Room`. The stings are
 * registered in the interface folder, the theme in the music folder.
 */
#include "common/audio/sound_names.h"
#include "content/sounds/sound_library.h"

// Everything is in D, so that pieces that overlap on the summary screen agree. Notes are semitones above A.

namespace kelmar::content {
namespace {

using Notes = std::initializer_list<int>;

constexpr float SPREAD = 0.5f;

/// One note after another, from left to right.
void Arpeggio(Take& t, float at, float step, float ring, Notes notes) {
    // The pan moves by the full width divided by the number of notes: four notes sit at -0.5,
    // -0.25, 0 and 0.25. An empty list lays nothing and never reaches the division.
    float pan = -SPREAD;
    for (const int note : notes) {
        t.Lay(at, 0.6f, t.Chime(ring, Note(note)), pan);
        at += step;
        pan += 2 * SPREAD / static_cast<float>(notes.size());
    }
}

void Chord(Take& t, float at, float seconds, float brightness, Notes notes) {
    float pan = SPREAD;
    // The sign flips inside the call, before the note is laid, so the first note goes to the left,
    // the second to the right, and so on.
    for (const int note : notes) t.Lay(at, 0.35f, t.Swell(seconds, Note(note), brightness), pan = -pan);
}

void Drum(Take& t, float at, float level) {
    t.Lay(at, level, t.Thud(0.9f, 58).Add(t.Knock(0.25f, 130), 0.6f));
}

void Reward(Take& t) {
    Arpeggio(t, 0, 0.075f, 0.9f, {17, 21, 24, 29});
    t.Lay(0.2f, 0.15f, t.Rattle(0.4f, 5200, 8, 0.2f));
    t.Room(0.9f, 0.25f);
}

void Unlock(Take& t) {
    t.Lay(0, 0.6f, t.Click(2200));
    t.Lay(0.07f, 1, t.Clack(1250));
    Arpeggio(t, 0.12f, 0.09f, 0.8f, {24, 29});
    t.Room(0.8f, 0.2f);
}

void LevelUp(Take& t) {
    t.Lay(0, 0.35f, t.Whoosh(0.7f, 2400));
    // The sixth note starts at 5 * 0.08 = 0.4 s, exactly on the drum below. A change of step or of
    // the number of notes has to move the drum too.
    Arpeggio(t, 0, 0.08f, 1.3f, {5, 12, 17, 21, 24, 29});
    Drum(t, 0.4f, 0.9f);
    Chord(t, 0.33f, 1.7f, 7, {-7, 0, 5, 9});
    t.Room(1.3f, 0.28f);
}

void Survived(Take& t) {
    Drum(t, 0, 0.7f);
    // The three chords climb from B flat major through C major to D major, and the last drum and
    // the arpeggio arrive just after the final one.
    Chord(t, 0, 1.1f, 5, {-11, 1, 5, 8});
    Chord(t, 0.5f, 1.1f, 5, {-9, 3, 7, 10});
    Drum(t, 1.05f, 1);
    Chord(t, 1, 2, 7, {-19, -7, 0, 5, 9});
    Arpeggio(t, 1.05f, 0.11f, 1.4f, {17, 21, 24});
    t.Room(1.4f, 0.28f);
}

void Died(Take& t) {
    Drum(t, 0, 1.2f);
    Chord(t, 0, 1.7f, 4, {-18, -6, 1});
    // D minor, which settles the bare E flat and B flat of the chord before it. The falling A, F
    // and D of the arpeggio spell the same chord.
    Chord(t, 0.9f, 2.2f, 3.5f, {-19, -7, -4, 0});
    Arpeggio(t, 0, 0.5f, 1.8f, {12, 8, 5});
    t.Room(1.6f, 0.3f);
}

/// War drums, and horns a tritone apart.
void NewHorde(Take& t) {
    Drum(t, 0, 0.8f);
    Drum(t, 0.22f, 0.7f);
    Drum(t, 0.55f, 1.3f);
    t.Lay(0.55f, 0.3f, t.Clang(1.8f, Note(-7)));
    Chord(t, 0.45f, 2.1f, 12, {-19, -13, -7, -6});
    t.Room(1.5f, 0.3f, 1.4f);
}

/// Four slow chords under a few bells.
void Theme(Take& t) {
    // A chord enters every 4 s and is held for 6 s, so neighbours overlap by 2 s. Four bars make
    // the 16 s given for the theme in `AddMusic`; change both together.
    constexpr float BAR = 4;
    constexpr float HELD = 6;
    constexpr float DARK = 3.5f;
    Chord(t, 0, HELD, DARK, {-19, 0, 8});
    Chord(t, BAR, HELD, DARK, {-23, -4, 5});
    Chord(t, 2 * BAR, HELD, DARK, {-14, 1, 5});
    Chord(t, 3 * BAR, HELD, DARK, {-12, -5, 4});
    // The first chord again, for the stretch in which the loop closes.
    Chord(t, 4 * BAR, HELD, DARK, {-19, 0, 8});
    // Bells enter 1 s into each bar. Three notes 0.75 s apart and two notes 1.5 s apart both put
    // their last note at 2.5 s, so the bars breathe alike.
    Arpeggio(t, 1, 0.75f, 2.5f, {17, 20, 19});
    Arpeggio(t, BAR + 1, 1.5f, 2.5f, {17, 13});
    Arpeggio(t, 2 * BAR + 1, 0.75f, 2.5f, {10, 13, 17});
    Arpeggio(t, 3 * BAR + 1, 1.5f, 2.5f, {16, 12});
    t.Room(2.5f, 0.4f, 1.5f);
}

} // namespace

void AddMusic(Resources& resources) {
    const SoundRecipe stings[] = {
        {SoundNames::REWARD_01, 1.3f, -20, Reward, SoundForm::Stereo},
        {SoundNames::ITEMS_UNLOCKED, 1.15f, -21, Unlock, SoundForm::Stereo},
        {SoundNames::LEVEL_UP, 2.6f, -18, LevelUp, SoundForm::Stereo},
        {SoundNames::HINT_SUCCESFUL_GAME, 3.6f, -18, Survived, SoundForm::Stereo},
        {SoundNames::HINT_FAILED_GAME, 3.8f, -19, Died, SoundForm::Stereo},
        {SoundNames::HINT_NEW_HORDE, 3.2f, -15, NewHorde, SoundForm::Stereo},
    };
    for (const SoundRecipe& sting : stings) AddSound(resources, SoundFolders::INTERFACE, sting);
    AddSound(resources, SoundFolders::MUSIC, {SoundNames::MUSIC, 16, -23, Theme, SoundForm::StereoLoop});
}

} // namespace kelmar::content
