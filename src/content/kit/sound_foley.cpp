/*
 * Synthesises everyday noises by layering short signals. Noise or a pitched source is filtered,
 * given a loudness curve and mixed in with a level and, where needed, a start time in seconds.
 * Small sounds such as `Click`, `Burst`, `Thud`, `Grit` and `Bubbles` are also parts of larger
 * ones, so a change to them is heard in those too. Frequencies are mostly multiples of one
 * `hertz`, which lets a caller move a whole sound up or down with a single number.
 */
#include "content/kit/sound_foley.h"

namespace kelmar::content {

Signal Foley::Click(float hertz) {
    return Burst(0.012f, 1.5f * hertz).Add(Ring(0.03f, Vary(hertz, 0.04f), {1, Vary(1.7f), Vary(2.6f)}), 0.35f);
}

// Four resonances excited by noise give the body, a ring the metal and a thud the weight. At 1200
// Hz the thud sits at 200 Hz and the late click at 2400 Hz, starting around 11 ms in.
Signal Foley::Clack(float hertz) {
    Signal clack;
    clack.Add(Hiss(0.07f).Decay().Resonate({hertz, Vary(1.6f * hertz), Vary(2.7f * hertz), Vary(4.3f * hertz)}, 7));
    clack.Add(Ring(0.11f, Vary(1.3f * hertz), {1, Vary(1.45f), Vary(2.2f), Vary(3.1f)}), 0.35f);
    clack.Add(Thud(0.05f, hertz / 6), 0.4f);
    // Moving parts never seat in one go.
    return clack.Add(Click(2 * hertz), 0.5f, Vary(0.011f, 0.4f));
}

Signal Foley::Clang(float seconds, float hertz) {
    Signal clang;
    clang.Add(Ring(seconds, Vary(hertz, 0.04f),
                   {1, Vary(1.48f), Vary(2.1f), Vary(2.76f), Vary(3.7f), Vary(4.9f), Vary(6.3f), Vary(8.4f)}));
    return clang.Add(Burst(seconds / 4, 4 * hertz, 0.6f), 0.6f);
}

Signal Foley::Knock(float seconds, float hertz) {
    Signal knock;
    knock.Add(Hiss(seconds).Decay().Resonate({hertz, Vary(2.3f * hertz), Vary(3.9f * hertz), Vary(6.4f * hertz)}, 6));
    knock.Add(Ring(seconds, hertz, {1, Vary(1.6f), Vary(2.5f)}), 0.8f);
    return knock.Add(Burst(0.012f, 2200), 0.4f);
}

Signal Foley::Thud(float seconds, float hertz) {
    Signal thud;
    // The pitch drops from 2 to 0.7 times `hertz`, so 60 Hz starts at 120 and settles at 42. The
    // early fall is heard as the blow.
    thud.Add(Tone(seconds, Contour{2, 1.15f, 0.95f, 0.85f, 0.8f, 0.75f, 0.7f, 0.7f} * hertz).Decay(0.002f));
    return thud.Add(Hiss(0.7f * seconds).LowPass(5 * hertz).Decay(0.001f), 0.7f);
}

Signal Foley::Burst(float seconds, const Contour& hertz, float sharpness) {
    return Signal().Add(Hiss(seconds).BandPass(hertz, sharpness).Decay());
}

Signal Foley::Grit(float seconds, float hertz, float perSecond) {
    // The grains thin out as they fade: 500 a second at the start are down to 100 at the end.
    return Crackle(seconds, Contour{1, 0.5f, 0.2f} * perSecond).BandPass(hertz, 1.2f).Shape({1, 0.5f, 0.2f, 0.06f, 0});
}

Signal Foley::Rustle(float seconds, float hertz) {
    // Longer rustles get more folds instead of slower ones: half a second has 18. The filter
    // wanders over about half as many points as the loudness.
    const int folds = 3 + RoundToInt(30 * seconds);
    Signal rustle;
    rustle.Add(Hiss(seconds).BandPass(Wander(folds / 2 + 1, 0.6f, 1.3f) * hertz), 0.7f);
    rustle.Add(Crackle(seconds, 900).BandPass(1.6f * hertz));
    return rustle.LowPass(3 * hertz).Shape(Wander(folds, 0.25f, 1)).Shape({0, 1, 0.8f, 0.35f, 0});
}

Signal Foley::Scrape(float seconds, const Contour& hertz) {
    Signal friction = Hiss(seconds).Add(Crackle(seconds, 500), 3);
    Signal scrape;
    // The first band filters a copy, so that the second still starts from the unfiltered friction.
    // Both come from the same noise and stay in step.
    scrape.Add(Signal(friction).BandPass(hertz, 4)).Add(friction.BandPass(hertz * 2.3f, 5), 0.6f);
    return scrape.Shape({0, 0.7f, 0.9f, 1, 0.8f, 0});
}

Signal Foley::Creak(float seconds, const Contour& slips, float hertz) {
    // `slips` sets how often the surface sticks and lets go, and `hertz` the body that answers.
    // The high-pass takes out the low tone of the buzz itself and leaves its edges to excite the
    // resonances.
    return Buzz(seconds, slips, 0.25f)
        .HighPass(hertz)
        .Resonate({hertz, Vary(1.8f * hertz), Vary(2.9f * hertz), Vary(4.4f * hertz)}, 14)
        .Shape(Wander(3 + RoundToInt(12 * seconds), 0.35f, 1))
        .Shape({0, 1, 1, 0.8f, 0.4f, 0});
}

Signal Foley::Whoosh(float seconds, float hertz) {
    return Hiss(seconds)
        .BandPass(Contour{0.4f, 0.7f, 1.3f, 0.8f, 0.5f, 0.35f} * hertz, 2)
        .LowPass(4 * hertz)
        .Shape({0, 0.08f, 0.4f, 1, 0.55f, 0.2f, 0.05f, 0});
}

Signal Foley::Rattle(float seconds, float hertz, int count, float ring) {
    Signal rattle;
    for (int i = 0; i < count; ++i) {
        // The first hit falls exactly at 0, and later ones land at an uneven spot in their own
        // slot. A `count` of 0 skips the loop and gives an empty signal.
        const float progress = (static_cast<float>(i) + (i > 0 ? Vary(0.5f, 0.9f) : 0)) / static_cast<float>(count);
        const Signal hit = Burst(0.01f, 1.5f * hertz).Add(Ring(ring, Vary(hertz, 0.25f), {1, Vary(1.6f), Vary(2.4f)}));
        // Hits weaken as they go: halfway through, the level is 0.65 before it is varied.
        rattle.Add(hit, Vary(1 - 0.7f * progress, 0.4f), progress * seconds);
    }
    return rattle;
}

Signal Foley::Zip(float seconds) {
    Signal zip;
    zip.Add(Buzz(seconds, {90, 260, 380, 300}, 0.5f).HighPass(1500).BandPass({2200, 3200, 3600}, 1.5f));
    return zip.Add(Hiss(seconds).BandPass(4500), 0.25f).Shape({0, 0.8f, 1, 1, 0.7f, 0});
}

Signal Foley::Bubbles(float seconds, float hertz, int count) {
    Signal bubbles(seconds);
    for (int i = 0; i < count; ++i) {
        // Up to an octave either way: 520 Hz gives notes from 260 to 1040.
        const float note = hertz * std::exp2(random.Range(-1.0f, 1.0f));
        // A bubble's note rises as it nears the surface, and small ones are over sooner.
        const float ring = std::min(Vary(45, 0.4f) / note, seconds);
        const float level = random.Value();
        // Squaring makes most bubbles quiet and a few loud: 0.5 becomes 0.25.
        bubbles.Add(Tone(ring, {note, 1.7f * note}).Decay(0.001f), level * level, random.Range(0.0f, seconds - ring));
    }
    return bubbles;
}

Signal Foley::Splash(float seconds) {
    Signal splash;
    splash.Add(Hiss(seconds).BandPass({Vary(900), 2600, 3200, 2200}).Shape(Wander(24, 0.3f, 1)).Decay(0.025f));
    splash.Add(Bubbles(0.4f * seconds, 520, 5), 0.6f, 0.01f);
    // The fine spray starts at 0.15 and lasts 0.8 of the length, so it ends at 0.95, within the
    // splash.
    return splash.Add(Bubbles(0.8f * seconds, 1900, 26).Shape({1, 0.5f, 0.1f}), 0.35f, 0.15f * seconds);
}

Signal Foley::Squelch(float seconds) {
    Signal squelch;
    squelch.Add(Hiss(seconds).BandPass(Wander(9, 500, 1900), 4).Shape(Wander(16, 0.1f, 1)).Decay(0.004f));
    return squelch.Add(Grit(0.7f * seconds, 2400, 500), 0.5f);
}

Signal Foley::Rumble(float seconds, const Contour& hertz, float attack) {
    // Ever more hills join in, so it dies more slowly than a struck thing.
    const Contour answers{1, 1.8f, 3.2f, 5.6f, 10};
    return Hiss(seconds)
        .LowPass(hertz)
        .Shape(Wander(3 + RoundToInt(14 * seconds), 0.4f, 1))
        .Shape(answers)
        .Decay(attack);
}

Signal Foley::Chime(float seconds, float hertz) {
    Signal chime;
    // The partials at 1 and 1.004 beat slowly against each other: at 500 Hz they are 2 Hz apart,
    // two swells a second. The high pair lasts a quarter as long, so the tone mellows as it rings.
    chime.Add(Ring(seconds, hertz, {1, 1.004f, 2, 3.01f})).Add(Ring(seconds / 4, hertz, {4.1f, 5.4f}), 0.2f);
    return chime.Add(Burst(0.015f, 3 * hertz), 0.15f);
}

Signal Foley::Swell(float seconds, float hertz, float brightness) {
    Signal players;
    // Three slightly detuned voices drift against each other and sound like several players: 220
    // Hz becomes about 219.1, 220 and 221.1.
    for (const float tuning : {0.996f, 1.0f, 1.005f}) players.Add(Buzz(seconds, hertz * tuning, 0.015f));
    return players.LowPass(Contour{0.4f, 1, 0.75f, 0.5f, 0.3f} * (brightness * hertz))
        .Shape({0, 0.8f, 1, 0.8f, 0.5f, 0.25f, 0.08f, 0});
}

// Equal temperament counted from 220 Hz: 0 gives 220, 12 gives 440, -12 gives 110 and 3 about
// 261.6.
float Note(int semitones) {
    return 220 * std::exp2(static_cast<float>(semitones) / 12);
}

} // namespace kelmar::content
