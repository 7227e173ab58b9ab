#pragma once

#include "content/kit/sound_synth.h"

namespace kelmar::content {

/// Everyday noises, each a little different every time. `hertz` says how small or light the thing is.
class Foley : public Synth {
public:
    using Synth::Synth;

    /// A catch, a switch.
    Signal Click(float hertz);
    /// Machined steel meeting steel, hardly ringing.
    Signal Clack(float hertz);
    /// Sheet metal or a pipe, left to ring.
    Signal Clang(float seconds, float hertz);
    /// On wood.
    Signal Knock(float seconds, float hertz);
    /// Weight arriving: a body, a boot, a blast's push.
    Signal Thud(float seconds, float hertz);
    /// Noise that starts at once and dies away.
    Signal Burst(float seconds, const Contour& hertz, float sharpness = 0.8f);
    /// Loose crumbs settling.
    Signal Grit(float seconds, float hertz, float perSecond);
    /// Cloth, leaves.
    Signal Rustle(float seconds, float hertz);
    /// One surface dragged along another.
    Signal Scrape(float seconds, const Contour& hertz);
    /// A dry hinge that slips `slips` times a second, in a body that rings at `hertz`.
    Signal Creak(float seconds, const Contour& slips, float hertz);
    /// Something passing through the air.
    Signal Whoosh(float seconds, float hertz);
    /// `count` small hard things tumbling, each ringing for `ring` seconds.
    Signal Rattle(float seconds, float hertz, int count, float ring = 0.05f);
    Signal Zip(float seconds);
    /// `count` bubbles and drops around `hertz`, evenly strewn.
    Signal Bubbles(float seconds, float hertz, int count);
    Signal Splash(float seconds);
    /// Flesh giving way.
    Signal Squelch(float seconds);
    /// Thunder rolling away over the land.
    Signal Rumble(float seconds, const Contour& hertz, float attack);

    /// A tuned bar.
    Signal Chime(float seconds, float hertz);
    /// Several players on one note, swelling and fading; `brightness` is in multiples of the note.
    Signal Swell(float seconds, float hertz, float brightness);
};

/// Hertz of the note so many semitones above the A of 220 Hz.
float Note(int semitones);

} // namespace kelmar::content
