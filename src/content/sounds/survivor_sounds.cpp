/*
 * Makes the sounds of the survivor's own body and of items being used: jumping, landing, dying,
 * and the things consumed. `Grunt` and `Sigh` wrap the voice synthesis for reuse, and the other
 * functions lay such voices between noises of cloth, metal and impact. The clips go into the
 * effects folder, and the death cry is registered in three variations.
 */
#include "common/audio/sound_names.h"
#include "content/sounds/sound_library.h"

namespace kelmar::content {
namespace {

constexpr int DEATHS = 3;

Signal Grunt(Take& t, float seconds, float hertz) {
    // The pitch falls to 0.8 of where it starts, so the jump's 145 Hz ends at 116 Hz.
    return t.Voice({seconds, {hertz, 0.8f * hertz}, "@u", {0, 1, 0.6f, 0.25f, 0.08f, 0}, 0.25f, 0.45f});
}

Signal Sigh(Take& t, float seconds) {
    return t.Voice({seconds, 100, "a@", {0, 1, 0.7f, 0.4f, 0.15f, 0}, 0, 1});
}

void Jump(Take& t) {
    t.Lay(0, 0.6f, t.Thud(0.08f, 110));
    t.Lay(0, 0.35f, t.Grit(0.1f, 2600, 700));
    t.Lay(0.02f, 0.7f, Grunt(t, 0.18f, 145));
    t.Lay(0.02f, 0.45f, t.Rustle(0.3f, 1500));
}

void Land(Take& t) {
    t.Lay(0, 1, t.Thud(0.2f, 78).Add(t.Burst(0.07f, 800), 0.8f));
    // A second, lighter impact 35 ms after the first lets the landing be heard as two feet.
    t.Lay(0.035f, 0.7f, t.Thud(0.14f, 100).Add(t.Grit(0.2f, 2500, 700), 0.6f));
    t.Lay(0.03f, 0.25f, t.Rustle(0.28f, 1300));
    t.Lay(0.05f, 0.12f, t.Rattle(0.15f, 2400, 4));
}

/// A cry that runs out of breath, and the body going down.
void Die(Take& t) {
    const float seconds = t.Vary(0.95f, 0.15f);
    // The contour is in multiples of the drawn pitch: at 165 Hz the cry peaks at about 215 Hz and
    // sinks to about 83 Hz.
    const Contour cry = Contour{1, 1.3f, 1.2f, 0.95f, 0.7f, 0.5f} * t.Vary(165, 0.15f);
    const std::string_view vowels[] = {"aa@o", "@aao", "eaa@"};
    t.Lay(0, 1,
          t.Voice({seconds, cry, t.random.Pick(vowels), {0, 1, 1, 0.9f, 0.7f, 0.5f, 0.3f, 0.15f, 0}}).Drive(1.5f));
    // The sigh is timed from the drawn length so that it overlaps the fading end of the cry. With
    // 0.95 s it starts at 0.76 s and ends at 1.46 s, inside the clip's 1.8 s. The fall below stays
    // at a fixed 0.8 s.
    t.Lay(0.8f * seconds, 0.15f, Sigh(t, 0.7f));
    t.Lay(0.8f, 0.6f, t.Thud(0.3f, 70).Add(t.Rustle(0.3f, 1100), 0.4f));
    t.Room(0.6f, 0.1f);
}

void Bandage(Take& t) {
    t.Lay(0, 1, t.Crackle(0.3f, {500, 2600, 3400}).BandPass({1500, 2600, 3400}).Shape({0.3f, 1, 1, 0.8f, 0}));
    // Three wraps follow the tearing 0.26 s apart, each at a pitch of its own so that they do not
    // sound like one noise repeated.
    for (const float at : {0.36f, 0.62f, 0.88f}) t.Lay(at, 0.55f, t.Rustle(0.3f, t.Vary(1700, 0.2f)));
    t.Lay(1.12f, 0.3f, t.Thud(0.08f, 170));
}

void SwallowPills(Take& t) {
    for (const float at : {0.0f, 0.15f}) t.Lay(at, 0.7f, t.Rattle(0.1f, 2700, 10, 0.02f));
    t.Lay(0.36f, 1, t.Knock(0.06f, 760));
    // The swallow: a short tone that leaps from 170 to 420 Hz and drops back, with a little
    // wetness on top.
    t.Lay(0.72f, 0.6f, t.Tone(0.14f, {170, 420, 260}).Decay(0.02f).Add(t.Squelch(0.12f), 0.3f));
    t.Lay(0.9f, 0.2f, Sigh(t, 0.4f));
}

void Inject(Take& t) {
    t.Lay(0, 0.6f, t.Click(2100));
    t.Lay(0.2f, 1, t.Clack(1500));
    t.Lay(0.22f, 0.45f, t.Hiss(0.55f).BandPass({6500, 4200}, 2).Decay(0.02f));
    t.Lay(0.45f, 0.3f, Sigh(t, 0.5f));
    // The heart answers.
    for (const float at : {0.75f, 1.2f}) {
        // One heartbeat is a low thud and a lighter, higher one 0.15 s later. The two beats are
        // 0.45 s apart, a racing pulse of about 133 a minute.
        t.Lay(at, 1, t.Thud(0.2f, 62));
        t.Lay(at + 0.15f, 0.7f, t.Thud(0.16f, 74));
    }
}

void PickLock(Take& t) {
    for (const float at : {0.0f, 0.17f, 0.3f}) {
        t.Lay(at, 0.3f, t.Scrape(0.09f, t.Vary(3600, 0.2f)));
        // Each click comes 80 ms into its scrape, as if a pin gave way under the pick. The uneven
        // starts keep the three tries from sounding mechanical.
        t.Lay(at + 0.08f, 0.5f, t.Click(t.Vary(3000, 0.2f)));
    }
    t.Lay(0.52f, 1, t.Clack(1500));
}

} // namespace

void AddSurvivorSounds(Resources& resources) {
    // Held as a `std::string` so that `+` can join the prefix to each item's name in the table.
    const std::string consume = SoundNames::CONSUME;
    const SoundRecipe recipes[] = {
        {SoundNames::JUMP, 0.36f, -21, Jump},
        {SoundNames::JUMP_LAND, 0.36f, -18, Land},
        {consume + "bandages", 1.3f, -24, Bandage},
        {consume + "painkillers", 1.4f, -23, SwallowPills},
        {consume + "adrenalineInjector", 1.6f, -22, Inject},
        {consume + "lockPicks", 0.7f, -25, PickLock},
    };
    for (const SoundRecipe& recipe : recipes) AddSound(resources, SoundFolders::EFFECTS, recipe);
    AddVariations(resources, SoundFolders::EFFECTS, DEATHS, {SoundNames::DEAD_MALE, 1.8f, -14, Die});
}

} // namespace kelmar::content
