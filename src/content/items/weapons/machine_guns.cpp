/*
 * Draws the belt-fed guns, each in one function that a `Gunsmith` carries from receiver to
 * `Finish`. The numbers of one gun hang together: pins, port and slots are given the width of the
 * hull they are painted on, and change with it. Box or drum and the belt are drawn inside
 * `AsMagazine`, so a reload takes them off as one piece.
 */
#include "content/items/weapons/armoury.h"
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// The rounds that climb from the box into the left of the feed.
void Belt(Gunsmith& gun, float z) {
    // The arc lies across the gun, so its points are (x, y) here and not (z, y). Each round is a
    // loft along z from `z` - 28 to a point at `z` + 32, and turns copper at `z` + 12.
    for (const Vec2& at : Arc({-26, -16}, 30, 95, 215, 5))
        gun.Add(Loft({{{at, z - 28}, Vec2{6}}, {{at, z + 12}, Vec2{6}, {}, COPPER}, {{at, z + 32}, Vec2{0}}},
                     {.section = Round(4)}),
                BRASS);
}

/// It leans to the right, out of the line of sight.
void CarryingHandle(Gunsmith& gun, float z, float reach) {
    gun.Add(Rod({0, 6, z}, {40, 72, z}, 5, 4), IRON);
    // The sign of `reach` sets the direction: -90 runs back from the foot, 95 forwards. At x = 40
    // with a radius of 10 the grip stays clear of the sight line at x = 0.
    gun.Add(Rod({40, 72, z}, {42, 78, z + reach}, 10, 6), RUBBER);
}

WeaponModel M249() {
    Gunsmith gun(64);
    gun.Hull({{-54, -42, 20, 50}, {250, -42, 20, 50}}, GUNMETAL, 0.2f);
    gun.Hull({{-40, 18, 36, 42}, {90, 18, 40, 46}, {110, 18, 44, 60}, {204, 18, 42, 60}}, POLYMER, 0.5f);
    gun.Pins({{-36, -26}, {-36, 4}, {230, -24}}, 50, STEEL, 5);
    gun.PistolGrip(-42, POLYMER);
    gun.Slab({{-52, 14},
              {-130, 4},
              {-180, 22},
              {-290, 20},
              {-290, -106},
              {-240, -100},
              {-170, -50},
              {-120, -62},
              {-52, -38}},
             40, POLYMER, 7);
    gun.Butt(-288, {-108, 22}, 42);
    gun.Hull({{246, -62, -6, 58}, {420, -52, -6, 52}}, POLYMER, 0.45f);
    gun.Slots({266, 404}, {-42, -20}, 6, 56, RUBBER);
    gun.Hull({{262, 2, 30, 38}, {480, 2, 26, 34}}, IRON, 0.6f);
    gun.Slots({284, 462}, {10, 18}, 5, 37);
    CarryingHandle(gun, 262, -90);
    gun.Pipe({416, 560}, -30, 10, GUNMETAL, 6);
    gun.Barrel({246, 660}, 11);
    gun.FlashHider(52, 13);
    gun.Bipod({500, 700}, -46, 34);
    // A lean of 0 leaves the magazine's axes parallel to the gun's, so it comes off straight down.
    gun.AsMagazine({156, -104}, 0, [&] {
        gun.Add(Box({132, 122, 92}, 8).At(-10, -104, 156), OLIVE);
        gun.Block({126, 186}, {-112, -96}, 134, MUSTARD, -10);
        Belt(gun, 156);
    });
    gun.EjectionPort({116, 190}, {-24, -4}, 50);
    // The knob's end is at x = 54, 29 mm outside the receiver's side at 25, and slides from z =
    // 214 back to 104.
    gun.ChargingHandle({214, -8}, 54, 110);
    gun.RingSight(-16, 35);
    gun.FrontSight(532, -30, Guard::Hood);
    gun.SupportAt({276, -36});
    return gun.Finish();
}

WeaponModel Negev() {
    Gunsmith gun(62);
    gun.Hull({{-48, -40, 18, 46}, {240, -40, 18, 46}}, IRON, 0.25f);
    gun.Hull({{-36, 16, 34, 36}, {112, 16, 34, 36}}, GUNMETAL, 0.5f);
    gun.Hull({{112, 16, 44, 58}, {196, 16, 40, 58}}, POLYMER, 0.5f);
    gun.Pins({{-30, -24}, {90, -24}, {222, -22}}, 46, POLYMER, 5);
    gun.PistolGrip(-40, POLYMER);
    // Two single bars on the centre line make an open stock. Both end at z = -280, which is 4 mm
    // inside the pad that begins at -276, so the pad ties them together.
    gun.Strap({{-46, 4}, {-280, 0}}, 18, 18, GUNMETAL);
    gun.Strap({{-46, -30}, {-150, -40}, {-280, -92}}, 16, 16, GUNMETAL);
    // A cheek piece round the upper bar: wider and taller than it, so the bar disappears inside.
    gun.Hull({{-230, -8, 20, 32}, {-120, -8, 20, 32}}, TAN, 0.7f);
    gun.Butt(-276, {-106, 14}, 38);
    gun.Hull({{238, -52, 6, 56}, {430, -44, 6, 52}}, TAN, 0.45f);
    gun.Slots({256, 410}, {-32, -8}, 7, 55, TAN.Shaded(0.55f), 6);
    gun.Pipe({426, 540}, -26, 10, GUNMETAL, 6);
    gun.Barrel({238, 650}, 11);
    gun.FlashHider(56, 14);
    CarryingHandle(gun, 300, 95);
    gun.Bipod({484, 690}, -42, 34);
    gun.AsMagazine({152, -108}, 0, [&] {
        gun.Add(Cylinder(74, 88, 10, 10).Turned(90, 0, 0).At(-10, -108, 108), KHAKI.Shaded(0.85f));
        // The band is 1 mm larger in radius than the drum, or it would not show. Both are centred
        // on z = 152, where the hand and the belt are too.
        gun.Add(Cylinder(75, 18, 10).Turned(90, 0, 0).At(-10, -108, 143), LEATHER);
        Belt(gun, 152);
    });
    gun.EjectionPort({112, 186}, {-22, -2}, 46);
    gun.ChargingHandle({206, -6}, 52, 110);
    // The rear ring at -18 puts the eye at -18 - 170 = -188, well ahead of the pad's rear face at
    // -290.
    gun.RingSight(-18, 33);
    gun.FrontSight(516, -28, Guard::Ears);
    gun.SupportAt({276, -28});
    return gun.Finish();
}

} // namespace

std::vector<WeaponDesign> MachineGuns() {
    return {{"m249", M249}, {"negev", Negev}};
}

} // namespace kelmar::content
