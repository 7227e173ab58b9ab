/*
 * Synthesises footsteps on concrete, metal, wood, water and grass, sixteen variations of each.
 * AddFootsteps pairs each sound folder with a recipe, whose function layers noises into a take at
 * random pitches and times. The four dry surfaces pass their own touch to Step, which plays it as
 * heel and sole; water has its own layers.
 */
#include "content/sounds/sound_library.h"

namespace kelmar::content {
namespace {

/// The service refuses the last five and gives up after five draws; of sixteen, one step in 300 is lost.
constexpr int STEPS_PER_SURFACE = 16;

/// The heel comes down, then the sole more softly. `touch` makes the sound of either.
template <class Touch>
void Step(Take& t, Touch touch) {
    t.Lay(0, 1, touch(t.Vary(1, 0.12f)));
    // The touch is made anew for the sole, about 0.07 s after the heel, at less than half its
    // strength and a quarter higher.
    t.Lay(t.Vary(0.07f, 0.25f), t.Vary(0.45f, 0.3f), touch(t.Vary(1.25f, 0.12f)));
    t.Lay(0.01f, 0.05f, t.Rustle(0.2f, 1800));
}

void OnConcrete(Take& t) {
    Step(t, [&](float pitch) {
        return t.Burst(0.06f, 1050 * pitch, 1.1f)
            .Add(t.Thud(0.08f, 115 * pitch), 0.9f)
            .Add(t.Grit(0.1f, 3800, 700), 0.3f);
    });
    t.Lay(0.06f, 0.1f, t.Scrape(t.Vary(0.1f, 0.3f), t.Vary(2300, 0.2f)));
}

void OnMetal(Take& t) {
    // Picked once per step, outside the lambda, so that heel and sole ring the same plate.
    const float plate = t.Vary(240, 0.15f);
    Step(t, [&](float pitch) {
        return t.Burst(0.03f, 1900 * pitch)
            .Add(t.Thud(0.1f, 105 * pitch), 1.1f)
            .Add(t.Clang(0.3f, plate * pitch), 1.2f);
    });
    t.Lay(0.03f, 0.08f, t.Rattle(0.1f, 1700, 3));
}

void OnWood(Take& t) {
    const float board = t.Vary(150, 0.15f);
    Step(t, [&](float pitch) { return t.Knock(0.15f, board * pitch).Add(t.Thud(0.12f, 88 * pitch), 0.9f); });
    // Three steps in ten creak, about five of the sixteen.
    if (t.random.Chance(0.3f)) t.Lay(0.06f, 0.12f, t.Creak(0.18f, {t.Vary(90), t.Vary(170)}, t.Vary(560, 0.2f)));
}

void InWater(Take& t) {
    t.Lay(0, 1, t.Splash(t.Vary(0.42f)).LowPass(4500));
    t.Lay(0, 0.35f, t.Thud(0.12f, t.Vary(95)));
    t.Lay(0.05f, 0.45f, t.Whoosh(0.36f, t.Vary(620, 0.2f)));
}

void OnGrass(Take& t) {
    Step(t, [&](float pitch) {
        return t.Thud(0.1f, 85 * pitch)
            .Add(t.Hiss(0.19f).BandPass(2400 * pitch, 0.7f).LowPass(6000).Decay(0.018f), 0.45f)
            .Add(t.Grit(0.15f, 2900 * pitch, 1100), 0.55f, 0.006f);
    });
}

} // namespace

void AddFootsteps(Resources& resources) {
    AddVariations(resources, SoundFolders::CONCRETE_STEPS, STEPS_PER_SURFACE,
                  {"Step concrete ", 0.26f, -28, OnConcrete});
    // The sole's clang starts near 0.07 s and lasts 0.3 s, so this clip needs more length than
    // concrete.
    AddVariations(resources, SoundFolders::METAL_STEPS, STEPS_PER_SURFACE, {"Step metal ", 0.4f, -26, OnMetal});
    AddVariations(resources, SoundFolders::WOOD_STEPS, STEPS_PER_SURFACE, {"Step wood ", 0.3f, -26, OnWood});
    AddVariations(resources, SoundFolders::WATER_STEPS, STEPS_PER_SURFACE, {"Step water ", 0.52f, -26, InWater});
    AddVariations(resources, SoundFolders::GRASS_STEPS, STEPS_PER_SURFACE, {"Step grass ", 0.3f, -30, OnGrass});
}

} // namespace kelmar::content
