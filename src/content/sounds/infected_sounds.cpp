/*
 * Synthesises the voices of the infected, four kinds for patrol and four for the chase, and the
 * blow of their attack. Each voice function chooses pitch, vowels and loudness and passes them to
 * Utter, which sets the duration, varies the throat and lays voice, bubbles and echo. Maul builds
 * its layers itself. AddInfectedSounds sends each group to its own folder.
 */
#include "common/audio/sound_names.h"
#include "content/sounds/sound_library.h"

namespace kelmar::content {
namespace {

constexpr int VOICES_PER_KIND = 4;
constexpr int HITS = 3;
/// Of a voice's clip, the seconds left for its echo.
constexpr float ECHO = 0.3f;

/// Fits the utterance to the clip, gives it a throat of its own, and fills that throat with fluid.
void Utter(Take& t, Utterance utterance, float strain, float gurgle) {
    // One factor for both pitch and throat: a size of 1.1 lengthens the throat by a tenth and
    // lowers the pitch to about 0.91, before its own variation.
    const float size = t.Vary(1, 0.16f);
    // Replaces the 0 that the callers pass as seconds. A moan of 2.3 s leaves 2 s after the echo
    // and so lasts 1.5 to 2 s. A clip must be longer than ECHO.
    utterance.seconds = (t.Seconds() - ECHO) * t.random.Range(0.75f, 1.0f);
    utterance.pitch = utterance.pitch * t.Vary(1 / size, 0.15f);
    utterance.throat *= size;
    // The filter comes after the drive, to soften the harsh overtones that the drive adds.
    const Signal voice = t.Voice(utterance).Throb(t.Wander(6, 17, 38), gurgle).Drive(strain).LowPass(5500);
    t.Lay(0, 1, voice);
    // The bubbles follow the loudness of the voice, so they fall silent with it. At a gurgle of
    // 0.9 their strength is 0.225.
    t.Lay(0, 0.25f * gurgle, t.Bubbles(utterance.seconds, 480, 24).Shape(utterance.loudness));
    t.Room(0.5f, 0.1f);
}

std::string_view OneOf(Take& t, std::initializer_list<std::string_view> vowels) {
    // The view stays valid after the list is gone, because the callers pass string literals.
    return t.random.Pick(vowels);
}

void Moan(Take& t) {
    const Contour pitch{88, t.Vary(112), t.Vary(104), t.Vary(92), 66};
    Utter(t, {0, pitch, OneOf(t, {"uoao", "u@ou", "oa@u"}), {0, 0.6f, 1, 0.9f, 0.5f, 0}, 0.35f, 0.15f, 1.08f}, 1.5f,
          0.2f);
}

void Groan(Take& t) {
    // The dip in the middle splits the groan into two pushes.
    const Contour twice{0, 1, 0.8f, t.Vary(0.15f, 0.8f), 0.9f, 0.7f, 0.3f, 0};
    Utter(t, {0, t.Wander(6, 52, 84), OneOf(t, {"@a@o", "o@a@", "e@ou"}), twice, 0.75f, 0.2f, 1.12f}, 2, 0.45f);
}

void Wheeze(Take& t) {
    // Loudness nearly vanishes at 0.05, the turn between breathing in and breathing out.
    const Contour inAndOut{0, 0.35f, 0.6f, 0.05f, 1, 0.8f, 0.4f, 0};
    Utter(t, {0, {150, 170, 70, 55}, OneOf(t, {"iea@", "e@ao", "ieao"}), inAndOut, 0.9f, 0.7f}, 1.3f, 0.5f);
}

void Gurgle(Take& t) {
    Utter(t, {0, t.Wander(8, 40, 70), OneOf(t, {"ouo@", "@oau", "uoao"}), {0, 1, 0.7f, 1, 0.5f, 0}, 1, 0.25f, 1.15f}, 2,
          0.9f);
}

void Roar(Take& t) {
    const Contour pitch{95, t.Vary(165), t.Vary(170), t.Vary(135), 80};
    Utter(t, {0, pitch, OneOf(t, {"@aao", "oaa@", "uaaa"}), {0, 1, 1, 0.9f, 0.7f, 0.3f, 0}, 0.8f, 0.3f, 1.1f}, 4.5f,
          0.35f);
}

void Shriek(Take& t) {
    // The highest pitch of the eight voices.
    const Contour pitch{240, t.Vary(430), t.Vary(470), t.Vary(400), t.Vary(330), 190};
    Utter(t, {0, pitch, OneOf(t, {"eaae", "iea@", "aaea"}), {0, 0.9f, 1, 0.9f, 0.6f, 0.2f, 0}, 0.5f, 0.3f, 0.85f}, 3.5f,
          0.2f);
}

void Snarl(Take& t) {
    Utter(t, {0, t.Wander(7, 75, 140), OneOf(t, {"e@ae", "iea@", "@eao"}), {0, 1, 0.6f, 1, 0.7f, 0.2f, 0}, 1, 0.45f}, 4,
          0.7f);
}

void Bark(Take& t) {
    const Contour thrice{0, 1, 0.5f, 0.03f, 1, 0.4f, 0.03f, 1, 0.8f, 0.3f, 0};
    // Eleven points, as in the loudness above, so the pitch peaks near 200, 210 and 230 fall on
    // the three barks.
    const Contour pitch{140, t.Vary(200), 130, 120, t.Vary(210), 140, 125, t.Vary(230), 190, 130, 90};
    Utter(t, {0, pitch, OneOf(t, {"a@a@ao", "o@a@aa", "e@e@a@"}), thrice, 0.7f, 0.35f}, 3, 0.3f);
}

/// A blow that lands and tears, and the survivor's gasp.
void Maul(Take& t) {
    Signal blow;
    blow.Add(t.Thud(0.2f, t.Vary(88))).Add(t.Burst(0.05f, t.Vary(1200)), 0.9f).Add(t.Squelch(0.35f), 0.8f, 0.01f);
    t.Lay(0, 1, blow.Drive(3));
    t.Lay(0.02f, 0.35f, t.Crackle(0.18f, 2200).BandPass({2800, 1500}).Shape({1, 0.7f, 0}));
    // The gasp starts at 0.08 s and lasts 0.28 s, so it ends at 0.36 s, inside the clip of 0.45 s.
    // Its contour is relative: around 160 it runs 160, 176, 120.
    t.Lay(0.08f, 0.55f,
          t.Voice({0.28f, Contour{1, 1.1f, 0.75f} * t.Vary(160), "a@", {0, 1, 0.6f, 0.2f, 0}, 0.3f, 0.3f}));
}

} // namespace

void AddInfectedSounds(Resources& resources) {
    const SoundRecipe patrol[] = {{"Infected moan ", 2.3f, -12, Moan},
                                  {"Infected groan ", 2.1f, -12, Groan},
                                  {"Infected wheeze ", 1.9f, -15, Wheeze},
                                  {"Infected gurgle ", 1.7f, -13, Gurgle}};
    const SoundRecipe chase[] = {{"Infected roar ", 1.6f, -15, Roar},
                                 {"Infected shriek ", 1.4f, -18, Shriek},
                                 {"Infected snarl ", 1.4f, -16, Snarl},
                                 {"Infected bark ", 1.5f, -16, Bark}};
    // Four kinds with four variations each put sixteen clips in the folder.
    for (const SoundRecipe& kind : patrol) AddVariations(resources, SoundFolders::PATROL_VOICES, VOICES_PER_KIND, kind);
    for (const SoundRecipe& kind : chase) AddVariations(resources, SoundFolders::CHASE_VOICES, VOICES_PER_KIND, kind);
    AddVariations(resources, SoundFolders::EFFECTS, HITS, {SoundNames::ZOMBIE_HIT, 0.45f, -10, Maul});
}

} // namespace kelmar::content
