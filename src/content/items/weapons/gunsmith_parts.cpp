/*
 * Composes whole gun parts from the plain pieces, and records the places that hands, eye and
 * effects need from them. Some calls build on earlier ones: `FlashHider` starts at the muzzle that
 * `Barrel` left, so it has to follow it. The rear sights, the scope and the dot sight all end in
 * `SightFrom`, so the last one drawn decides where `Finish` puts the eye. `Magazine` and
 * `ChargingHandle` draw inside a callback, which sends their shapes to meshes of their own. Flat
 * marks stand a fraction of a millimetre off the surface behind them, or the two would flicker.
 */
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {

using namespace palette;

namespace {

constexpr Color SIGHT = Color::Hex(0x2c2e32);
constexpr Color LENS = Color::Hex(0x3f7fa6);

/// A disc across the barrel's axis, seen from the front.
Shape Disc(Vec3 center, float radius, int sides = 8) {
    // The face looks towards +z; lenses and dots meant for the shooter's eye are `Inverted`.
    std::vector<Vec3> corners;
    for (const Vec2& point : Round(sides)) corners.push_back(center + Vec3{point * radius, 0});
    return Polygon(corners);
}

/// A short pipe along the barrel that can be looked through.
Shape Hoop(Vec3 center, float inner, float outer, float length, int sides) {
    // The profile ends on its first point, which closes the ring and gives it an inner wall. The
    // quarter turn then lays the lathe's axis along the barrel.
    const float half = length / 2;
    return Lathe({{inner, -half}, {outer, -half}, {outer, half}, {inner, half}, {inner, -half}}, sides)
        .Turned(90, 0, 0)
        .At(center);
}

} // namespace

void Gunsmith::Barrel(Span z, float radius, Color color) {
    Pipe(z, 0, radius, color);
    Muzzle(z.to, radius * 0.6f);
}

void Gunsmith::FlashHider(float length, float radius) {
    // On a barrel that ends at 660, a length of 52 covers 660 to 712, and 712 becomes the new
    // muzzle.
    const Span z{places.muzzle.z, places.muzzle.z + length};
    Pipe(z, 0, radius, POLYMER);
    // With a count of 1 the pitch is the span / 0.6, so the single mark fills the whole span.
    Slots({z.from + length * 0.35f, z.to - length * 0.12f}, {-2, 2}, 1, radius * 1.85f);
    Muzzle(z.to, radius * 0.6f);
}

void Gunsmith::Muzzle(float z, float boreRadius) {
    places.muzzle = {0, 0, z};
    Add(Disc({0, 0, z + 0.3f}, boreRadius, 6), SOOT);
}

void Gunsmith::PistolGrip(float top, Color color) {
    // The outline begins 4 mm above `top`, so that the grip sinks into the receiver and no gap
    // shows.
    Slab({{-14, top + 4},
          {36, top + 4},
          {31, top - 24},
          {20, top - 52},
          {8, top - 98},
          {-38, top - 92},
          {-10, top - 22}},
         30, color, 6);
    Trigger(62, top);
    // The right hand follows from the receiver's underside: a `top` of -42 puts the fist at y =
    // -87. A `HoldAt` after this call replaces it.
    HoldAt(top - 45, 18);
}

void Gunsmith::Trigger(float z, float top, Color color) {
    Strap({{z - 34, top - 4}, {z - 27, top - 28}, {z + 18, top - 31}, {z + 29, top - 22}, {z + 30, top + 2}}, 3.5f, 12,
          color);
    Slab({{z - 14, top}, {z - 5, top}, {z - 6, top - 12}, {z + 2, top - 23}, {z - 11, top - 15}}, 6, STEEL);
}

void Gunsmith::Butt(float z, Span y, float width, Color color, float thickness) {
    Hull({{z - thickness, y.from + 2, y.to - 2, width - 2}, {z, y.from, y.to, width}}, color);
    // The middle of the pad's rear face. For z = -288, y from -108 to 22 and a thickness of 14
    // that is y = -43, z = -302.
    places.butt = {0, y.Middle(), z - thickness};
}

void Gunsmith::Rail(Span z, float base, Color color) {
    constexpr float HEIGHT = 8, WIDTH = 20, PITCH = 22;
    Block(z, {base, base + HEIGHT}, WIDTH, color.Shaded(1.25f));
    // Rounded down, so a rail shorter than one `PITCH` gets no slots, and the pitch worked out
    // below goes unused.
    const int count = static_cast<int>(z.Size() / PITCH);
    Slots({z.from + 6, z.to - 6}, {base + HEIGHT / 2, base + HEIGHT}, count, WIDTH, color.Shaded(0.55f));
    // The same sum as in `Slots`, over the same span shortened by 6 at each end, so the marks on
    // top meet those on the sides. Change both together. A rail of 120 has 5 slots at a pitch of
    // 108 / 4.6 = 23.5.
    const float pitch = (z.Size() - 12) / (static_cast<float>(count) - 0.4f), y = base + HEIGHT + 0.3f, x = WIDTH / 2;
    for (int i = 0; i < count; ++i) {
        const float from = z.from + 6 + pitch * static_cast<float>(i), to = from + pitch * 0.6f;
        Add(Polygon({{-x, y, from}, {-x, y, to}, {x, y, to}, {x, y, from}}), color.Shaded(0.55f));
    }
}

void Gunsmith::Bipod(Span z, float y, float spread) {
    Block({z.from - 10, z.from + 10}, {y - 7, y + 16}, spread, POLYMER);
    // Half the spread as `x` makes `Strap` draw both legs, while the feet need a block for each
    // side.
    Strap({{z.from, y}, {z.to, y - 14}}, 9, 7, IRON, spread / 2);
    for (const float x : {-spread / 2, spread / 2}) Block({z.to - 5, z.to + 5}, {y - 27, y - 5}, 12, RUBBER, x);
}

void Gunsmith::EjectionPort(Span z, Span y, float width) {
    const auto patch = [&](float inset, float x, Color color) {
        Add(Polygon({{x, y.from + inset, z.from + inset},
                     {x, y.to - inset, z.from + inset},
                     {x, y.to - inset, z.to - inset},
                     {x, y.from + inset, z.to - inset}}),
            color);
    };
    // Drawn on the right side only, where the cases leave. The steel patch is 2.5 mm smaller all
    // round and stands 0.4 mm further out, so the dark one shows as a rim.
    patch(0, width / 2 + 0.6f, SOOT);
    patch(2.5f, width / 2 + 1, STEEL);
    places.ejectionPort = {width / 2, y.Middle(), z.Middle()};
}

void Gunsmith::Magazine(const MagazineStyle& style) {
    // A straight magazine needs one segment, a curved one gets three. `spine` and `ahead` both end
    // up with `steps` + 1 points, which `strip` indexes together.
    const int steps = style.curve > 0 ? 3 : 1;
    std::vector<Vec2> spine{style.top};
    std::vector<Vec2> ahead;
    const auto leanAt = [&](float step) {
        return Radians(style.lean + style.curve * step / static_cast<float>(steps));
    };
    for (int i = 0; i <= steps; ++i) {
        // `here` is the lean at a joint, `next` the one halfway to the following joint, which the
        // segment between them takes. With lean 5 and curve 30 the joints lean 5, 15, 25 and 35
        // degrees, and the segments 10, 20 and 30.
        const float here = leanAt(static_cast<float>(i)), next = leanAt(static_cast<float>(i) + 0.5f);
        ahead.emplace_back(std::cos(here), std::sin(here));
        if (i < steps)
            spine.push_back(spine.back() +
                            Vec2{std::sin(next), -std::cos(next)} * style.length / static_cast<float>(steps));
    }
    // A strip that follows the curve, between two shares of the depth.
    const auto strip = [&](float back, float front) {
        Outline outline;
        // Down the front edge and back up the rear one, which closes the outline without crossing
        // itself.
        for (int i = 0; i <= steps; ++i) outline.push_back(spine[i] + ahead[i] * style.depth * front);
        for (int i = steps; i >= 0; --i) outline.push_back(spine[i] + ahead[i] * style.depth * back);
        return outline;
    };

    // The hand holds the middle between the two ends of the spine, and the magazine's own axes
    // take the lean at its top, not that of its curved end.
    AsMagazine((spine.front() + spine.back()) / 2.0f, style.lean, [&] {
        Slab(strip(-0.5f, 0.5f), style.width, style.color);
        for (const float groove : {-0.2f, 0.2f})
            Panel(strip(groove - 0.05f, groove + 0.05f), style.width, style.color.Shaded(0.7f));
        const Vec2 reach = ahead.back() * (style.depth / 2 + 2);
        Strap({spine.back() - reach, spine.back() + reach}, 7, style.width + 4, style.color.Shaded(0.7f));
        const Vec2 round = ahead.front() * style.depth * 0.4f;
        Add(Limb(OnCenterLine(style.top - round), OnCenterLine(style.top + round), 6, 3, 4), BRASS);
    });
}

void Gunsmith::ChargingHandle(Vec2 at, float x, float travel) {
    // The stem starts on the centre line, inside the receiver, and the hand's place is its outer
    // end. The sign of `x` picks the side.
    AsBolt(OnCenterLine(at, x), travel, [&] { Add(Limb(OnCenterLine(at), OnCenterLine(at, x), 3, 6.5f, 6), IRON); });
}

void Gunsmith::NotchSight(float z, float base, float width) {
    // The notch is 5.2 wide and its floor lies 4.5 below the sight line, so the view passes
    // through it and not over the sight.
    const float x = width / 2, top = sightLine + 0.5f, gap = 2.6f;
    Add(ExtrudeFront({{-x, base},
                      {x, base},
                      {x - 2, top},
                      {gap, top},
                      {gap, top - 5},
                      {-gap, top - 5},
                      {-gap, top},
                      {2 - x, top}},
                     5)
            .At(0, 0, z),
        SIGHT);
    SightFrom(z);
}

void Gunsmith::RingSight(float z, float base) {
    const float deck = sightLine - 13;
    Add(Hoop({0, sightLine, z}, 7.2f, 9, 3, 12), SIGHT);
    // The stem ends 8 below the sight line, within the ring's wall between 7.2 and 9, so it joins
    // the ring without showing in the hole.
    Block({z - 2, z + 2}, {deck, sightLine - 8}, 7, SIGHT);
    if (base < deck) Slab({{z - 13, base - 2}, {z + 22, base - 2}, {z + 12, deck}, {z - 10, deck}}, 22, POLYMER);
    // A wing on each side keeps the ring from knocks.
    const Outline wing{{z - 10, deck - 3}, {z + 14, deck - 3}, {z + 7, sightLine - 2}, {z - 5, sightLine - 2}};
    target->AddPair(ExtrudeSide(wing, 2.5f).At(12, 0, 0), GUNMETAL);
    SightFrom(z);
}

void Gunsmith::FrontSight(float z, float base, Guard guard) {
    // A guarded post is always 11 tall, and a pedestal fills what is left down to `base`: with a
    // sight line at 64 and `base` at -30 it runs from -30 to 53. Without a guard the post itself
    // starts at `base`.
    const float foot = guard == Guard::None ? base : sightLine - 11;
    if (foot > base) Slab({{z - 15, base}, {z + 11, base}, {z + 6, foot}, {z - 6, foot}}, 13, POLYMER);
    // The tip ends exactly at the sight line, so the aim runs over it.
    Block({z - 3, z + 3}, {foot, sightLine}, 3.4f, SIGHT);
    // A dab of paint on the tip, so that it shows against a dark target.
    const float back = z - 3.3f, low = sightLine - 3.5f;
    Add(Polygon({{-1.7f, low, back}, {-1.7f, sightLine, back}, {1.7f, sightLine, back}, {1.7f, low, back}}), AMBER);

    if (guard == Guard::Hood) Add(Hoop({0, sightLine, z}, 11, 13.5f, 11, 8), SIGHT);
    if (guard == Guard::Ears)
        target->AddPair(
            ExtrudeFront({{4, foot - 2}, {11, foot + 3}, {12, sightLine + 4}, {9, sightLine + 4}}, 10).At(0, 0, z),
            SIGHT);
}

void Gunsmith::Scope(Span z, float base, float bellRadius, Color color) {
    constexpr float TUBE = 14, EYEPIECE = 20;
    // The steps take 75 mm from the rear and 100 from the front, so the span must be at least 175
    // long, or the profile runs back over itself.
    Turned({{z.from, EYEPIECE},
            {z.from + 55, EYEPIECE},
            {z.from + 75, TUBE},
            {z.to - 100, TUBE},
            {z.to - 60, bellRadius},
            {z.to, bellRadius}},
           sightLine, color);
    Add(Disc({0, sightLine, z.to + 0.3f}, bellRadius - 3), LENS);
    Eyepiece(z.from, EYEPIECE - 3);

    const float turrets = z.Middle() - 12;
    Add(Rod({0, sightLine, turrets}, {0, sightLine + 28, turrets}, 11, 6), IRON);
    Add(Rod({-24, sightLine, turrets}, {27, sightLine, turrets}, 10, 6), IRON);
    // The mounts reach 7 mm above the tube's underside, so they meet it without a gap.
    for (const float mount : {turrets - 34, turrets + 34})
        Block({mount - 8, mount + 8}, {base, sightLine - TUBE / 2}, 22, GUNMETAL);
}

void Gunsmith::Eyepiece(float z, float radius) {
    Add(Disc({0, sightLine, z - 0.3f}, radius).Inverted(), LENS);
    SightFrom(z);
}

void Gunsmith::DotSight(Span z, float base) {
    Add(Hoop({0, sightLine, z.Middle()}, 15.5f, 18.5f, z.Size(), 10), POLYMER);
    Block({z.from + 4, z.to - 4}, {base, sightLine - 16}, 22, GUNMETAL);
    Add(Rod({17, sightLine, z.Middle()}, {26, sightLine, z.Middle()}, 7, 6), IRON);
    // The dot lies on the sight line near the front end and faces back, so the eye sees it in the
    // middle of the tube.
    Add(Disc({0, sightLine, z.to - 2}, 0.9f, 6).Inverted(), SIGNAL_RED.Shaded(1.6f));
    SightFrom(z.from);
}

} // namespace kelmar::content
