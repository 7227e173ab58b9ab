/*
 * Models the rounds, explosives and cartons that count as ammunition, in millimetres and standing
 * on y = 0 apart from the grenade. Lathe profiles are lists of radius and height, turned about the
 * y axis. `Cartridge` makes a round from such a profile, `Carton` sets copies of a round before a
 * box, and `Ammunition` pairs the build functions with item ids.
 */
#include "content/items/supplies/supplies.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// Stands on its base. `profile` is the case's; the bullet runs on from there to `length`.
Model Cartridge(std::vector<Vec2> profile, float length, float nose, Color metal, Color bullet) {
    Model m;
    const Vec2 mouth = profile.back();
    const float rim = profile.front().x;
    // Rim, groove, then the case: a radius of 5 gives a rim of 5 up to height 1.4, then 4 at
    // height 2. The caller's first point must therefore lie above 2.
    profile.insert(profile.begin(), {{rim, 0}, {rim, 1.4f}, {rim * 0.8f, 2}});
    m.Add(Lathe(profile, 8).Smoothed(), metal);
    // For mm9 the mouth's radius is 4.85, so the bullet starts at 4.46, just inside the case, and
    // narrows to 1.56 at height 30.
    const float radius = mouth.x * 0.92f;
    m.Add(Lathe({{radius, mouth.y}, {radius * 0.85f, Lerp(mouth.y, length, 0.5f)}, {radius * nose, length}}, 8)
              .Smoothed(),
          bullet);
    return m;
}

Model PistolRound(float radius, float caseLength, float length, Color metal, Color bullet) {
    return Cartridge({{radius, 3.4f}, {radius * 0.97f, caseLength}}, length, 0.35f, metal, bullet);
}

Model RifleRound(float radius, float neck, float caseLength, float length, Color metal, Color bullet) {
    // For mm556 the shoulder narrows from 4.4 at height 34.2 to the neck's 3.2 at 37.8, which runs
    // straight to the mouth at 45.
    return Cartridge(
        {{radius, 3.4f}, {radius * 0.92f, caseLength * 0.76f}, {neck, caseLength * 0.84f}, {neck, caseLength}}, length,
        0.1f, metal, bullet);
}

/// A carton with a band and a label, and loose rounds standing before it.
Model Carton(Vec3 size, Color card, Color band, const Model& round, int count, float pitch) {
    Model m;
    m.Add(Box(size, 1.2f).At(0, size.y / 2, 0), card);
    // Higher and deeper than the box by 0.6, so it stands 0.3 proud and its faces do not coincide
    // with the card's.
    m.Add(Box({size.x * 0.26f, size.y + 0.6f, size.z + 0.6f}, 1.2f).At(size.x * 0.24f, size.y / 2, 0), band);
    for (int line = 0; line < 3; ++line) {
        const float z = size.z * (0.22f * static_cast<float>(line) - 0.22f);
        m.Add(Box({size.x * (line == 0 ? 0.42f : 0.3f), 0.6f, size.z * 0.11f}).At(-size.x * 0.2f, size.y, z), band);
    }
    // Centres the row: four rounds 12.5 apart stand at -18.75, -6.25, 6.25 and 18.75, then shift
    // towards -x by a twentieth of the width.
    for (int i = 0; i < count; ++i)
        m.Add(round, {{pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2) - size.x * 0.05f, 0,
                       size.z / 2 + pitch}});
    return m;
}

Model Acp380() {
    return Carton({52, 22, 32}, LINEN, SIGNAL_BLUE, PistolRound(4.8f, 17, 25, CHROME, COPPER), 4, 11.5f);
}

Model Mm9() {
    return Carton({58, 27, 34}, FADED_BLUE, SIGNAL_YELLOW, PistolRound(5, 19, 30, BRASS, COPPER), 4, 12.5f);
}

Model Acp45() {
    return Carton({60, 30, 38}, MUSTARD, POLYMER, PistolRound(6.2f, 23, 33, BRASS, STEEL), 3, 15.5f);
}

Model Mm556() {
    return Carton({68, 46, 30}, OLIVE, SIGNAL_YELLOW, RifleRound(4.8f, 3.2f, 45, 58, BRASS, SIGNAL_GREEN.Shaded(0.75f)),
                  5, 11);
}

Model Mm762() {
    return Carton({72, 44, 34}, CARDBOARD, FADED_RED, RifleRound(5.7f, 4.3f, 39, 57, Lerp(IRON, OLIVE, 0.5f), COPPER),
                  4, 14);
}

Model Magnum308() {
    return Carton({72, 54, 32}, POLYMER, SIGNAL_ORANGE, RifleRound(6.6f, 4.4f, 56, 78, BRASS, CHROME), 3, 17);
}

Model Gauge12() {
    Model shell;
    shell.Add(Lathe({{11.4f, 0}, {11.4f, 2}, {10.4f, 2.4f}, {10.4f, 16}}, 8).Smoothed(), BRASS);
    shell.Add(Lathe({{10, 16}, {10, 60}, {8, 62}, {7, 59}, {0, 59}}, 8).Smoothed(), SIGNAL_RED);
    return Carton({84, 58, 44}, FADED_GREEN, LINEN, shell, 3, 24);
}

Model Grenade() {
    Model m;
    m.Add(Lathe({{10, -42}, {23, -30}, {29, -10}, {29, 8}, {24, 24}, {12, 36}}, 10), OLIVE);
    m.Add(Cylinder(30, 4, 10).At(0, -4, 0), OLIVE.Shaded(0.7f));
    // Follows the slope of the shoulder about 0.8 outside it, with the same 10 sides.
    m.Add(Limb({0, 22, 0}, {0, 28, 0}, 25.4f, 20.8f, 10), SIGNAL_YELLOW);
    m.Add(Box({20, 20, 15}, 2).At(0, 45, 0), IRON);
    m.Add(ExtrudeFront({{11, 53},
                        {11, 58},
                        {-14, 58},
                        {-27, 38},
                        {-35, 8},
                        {-33, -26},
                        {-30, -26},
                        {-32, 8},
                        {-24, 36},
                        {-12, 53}},
                       13),
          STEEL);
    m.Add(Torus(12, 2.6f, 10, 4).Turned(80, 0, 0).At(8, 37, 19), CHROME);
    return m;
}

Model Landmine() {
    Model m;
    m.Add(Lathe({{112, 0}, {124, 8}, {124, 44}, {112, 56}, {74, 62}}, 14), OLIVE);
    m.Add(Cylinder(126, 8, 14).At(0, 24, 0), SIGNAL_YELLOW.Shaded(0.85f));
    m.Add(Lathe({{66, 60}, {66, 72}, {56, 78}, {24, 78}}, 12), GUNMETAL);
    m.Add(Cylinder(20, 12, 8, 3).At(0, 76, 0), SIGNAL_RED);
    for (const float angle : {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f})
        m.Add(Beam({0, 63, 68}, {0, 56, 112}, {14, 8}).Turned(0, angle, 0), OLIVE.Shaded(0.72f));
    // Both ends start 121.5 from the axis, inside the body's 124, so that no gap shows.
    m.Add(Tube({{114, 18, -42}, {154, 14, -34}, {154, 14, 34}, {114, 18, 42}}, 4, 4), STEEL);
    return m;
}

} // namespace

std::vector<SupplyDesign> Ammunition() {
    // A name is the item's id and needs a row in items/ammunition.json.
    return {{"acp380", Acp380},       {"mm9", Mm9},     {"acp45", Acp45},
            {"gauge12", Gauge12},     {"mm556", Mm556}, {"mm762", Mm762},
            {"magnum308", Magnum308}, {"m26", Grenade}, {"landmine01", Landmine}};
}

} // namespace kelmar::content
