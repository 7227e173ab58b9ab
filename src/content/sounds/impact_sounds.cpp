/*
 * Synthesises bullet impacts, the landing of a crate, the bounce of a grenade, and near and
 * distant explosions. Each function layers a strike at the start of the take with the debris,
 * ringing or echo that follows. AddImpactSounds lists the recipes with their length and level and
 * registers them in one loop.
 */
#include "common/audio/sound_names.h"
#include "content/sounds/sound_library.h"
#include "content/sounds/sounds.h"

namespace kelmar::content {
namespace {

void HitConcrete(Take& t) {
    // Drive roughens the strike alone; the grit and the burst below are separate layers and keep
    // their own sound.
    t.Lay(0, 1, t.Burst(0.06f, {3600, 1700}).Add(t.Thud(0.07f, 210), 0.6f).Drive(2.5f));
    t.Lay(0.02f, 0.35f, t.Grit(0.38f, 3300, 320));
    t.Lay(0.01f, 0.1f, t.Burst(0.3f, {4200, 2600, 1900}, 16));
}

void HitMetal(Take& t) {
    t.Lay(0, 1, t.Burst(0.03f, 3800).Add(t.Clang(0.45f, 880)).Drive(2));
    t.Lay(0, 0.35f, t.Thud(0.09f, 190));
    t.Lay(0.02f, 0.2f, t.Burst(0.5f, {5200, 3100, 2200}, 22).Throb({90, 45}, 0.7f));
}

void HitWood(Take& t) {
    t.Lay(0, 1, t.Knock(0.15f, 310).Add(t.Burst(0.035f, 2300), 1.2f).Drive(2));
    t.Lay(0.012f, 0.45f, t.Grit(0.2f, 1900, 420));
}

void HitWater(Take& t) {
    t.Lay(0, 0.8f, t.Burst(0.04f, {2600, 1100}));
    // The tone glides up from 280 to 760, which gives the plop of water closing.
    t.Lay(0.005f, 0.7f, t.Tone(0.1f, {280, 760}).Decay(0.003f));
    t.Lay(0.01f, 1, t.Splash(0.55f));
}

void HitTerrain(Take& t) {
    t.Lay(0, 1, t.Thud(0.13f, 115).Add(t.Burst(0.1f, {1500, 500}), 1.1f).Drive(2));
    t.Lay(0.03f, 0.25f, t.Grit(0.35f, 1900, 600));
}

void HitMeat(Take& t) {
    t.Lay(0, 1, t.Thud(0.14f, 125).Add(t.Burst(0.04f, 1100), 1.2f).Add(t.Squelch(0.26f), 1, 0.008f).Drive(2.5f));
}

void LandCrate(Take& t) {
    t.Lay(0, 1, t.Thud(0.55f, 55).Add(t.Knock(0.3f, 125), 1.3f).Drive(2.5f));
    // A second, higher knock 0.16 s later lets the crate settle after its first blow.
    t.Lay(0.16f, 0.35f, t.Knock(0.2f, 170));
    t.Lay(0.03f, 0.2f, t.Rattle(0.4f, 1300, 9));
    t.Lay(0.04f, 0.18f, t.Grit(0.7f, 1700, 400));
}

void BounceGrenade(Take& t) {
    t.Lay(0, 1, t.Thud(0.1f, 160));
    t.Lay(0, 0.7f, t.Clang(0.13f, 950));
    t.Lay(0.015f, 0.25f, t.Grit(0.2f, 2200, 300));
}

/// `depth` is the note of the push, in hertz; `soil` how much earth comes down afterwards.
void Explode(Take& t, float depth, float soil) {
    // Kept as a signal of its own because it is laid twice, once in full and once as an echo.
    Signal blast;
    blast.Add(t.Hiss(0.07f).HighPass(1500).Decay(0.0001f), 0.9f);
    blast.Add(t.Rumble(1.1f, {6500, 1900, 800, 420, 260, 180}, 0.001f));
    blast.Add(t.Thud(1.1f, depth), 0.9f);
    blast.Add(t.Grit(0.5f, 900, 700), 0.6f, 0.01f);
    t.Lay(0, 1, blast.Drive(6));
    // As long as the whole clip, so the tail follows the length given in the recipe.
    t.Lay(0.03f, 0.55f, t.Rumble(t.Seconds(), {1300, 480, 260, 170, 120}, 0.12f));
    // Filtering changes the blast itself, so the echo has to be laid after the full blast or both
    // would be muffled. It also keeps the drive applied above.
    t.Lay(t.Vary(0.42f), 0.12f, blast.LowPass(500));
    // The earth falls from 0.3 s to 2.3 s, which fits the shortest close explosion of 3 s.
    t.Lay(0.3f, soil, t.Crackle(2, {120, 300, 110, 30, 8}).BandPass(1800).Shape({0, 1, 0.6f, 0.25f, 0}));
}

// Used for clips of 3.6 s and 4.5 s; the last rumble takes its length from the take and so fits
// both.
void ExplodeFarAway(Take& t) {
    Signal boom;
    boom.Add(t.Thud(0.9f, 48)).Add(t.Rumble(0.8f, {900, 350, 160}, 0.008f), 1.3f).Drive(3).LowPass(700);
    t.Lay(0, 1, boom);
    t.Lay(t.Vary(0.5f), 0.3f, boom.LowPass(320));
    t.Lay(0.05f, 0.7f, t.Rumble(t.Seconds(), {520, 300, 190, 130}, 0.25f).LowPass(900));
}

} // namespace

void AddImpactSounds(Resources& resources) {
    // Held as strings so that the plus below joins the number to the name.
    const std::string close = SoundNames::EXPLOSION_CLOSE;
    const std::string far = SoundNames::EXPLOSION_FAR;
    // Among the close explosions the deeper push gets the longer clip: 60 hertz for 3 s, 50 for
    // 3.2 s and 43 for 3.4 s.
    const SoundRecipe recipes[] = {
        {SoundNames::BULLET_IMPACT_CONCRETE, 0.42f, -18, HitConcrete},
        {SoundNames::BULLET_IMPACT_METAL, 0.55f, -18, HitMetal},
        {SoundNames::BULLET_IMPACT_WOOD, 0.26f, -18, HitWood},
        {SoundNames::BULLET_IMPACT_WATER, 0.62f, -19, HitWater},
        {SoundNames::BULLET_IMPACT_TERRAIN, 0.4f, -19, HitTerrain},
        {SoundNames::BULLET_IMPACT_MEAT, 0.3f, -15, HitMeat},
        {SoundNames::SOLID_GROUND_IMPACT, 0.8f, -12, LandCrate},
        {SoundNames::GRENADE_GROUND_IMPACT, 0.26f, -21, BounceGrenade},
        {close + "1", 3.2f, -6, [](Take& t) { Explode(t, 50, 0.08f); }},
        {close + "2", 3.4f, -6, [](Take& t) { Explode(t, 43, 0.1f); }},
        {close + "6", 3.0f, -6, [](Take& t) { Explode(t, 60, 0.2f); }},
        {far + "1", 3.6f, -11, ExplodeFarAway},
    };
    for (const SoundRecipe& recipe : recipes) AddSound(resources, SoundFolders::EFFECTS, recipe);
    AddWorldSound(resources, WorldSounds::DISTANT_BOMB, 4.5f, -9, ExplodeFarAway);
}

} // namespace kelmar::content
