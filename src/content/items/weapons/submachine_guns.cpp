/*
 * Builds five submachine gun models and lists them by id with their builder functions. Each
 * builder fills one Gunsmith and returns Finish(), but they differ in how the hands are placed. M3
 * and Mp5 use the ready PistolGrip, while the others shape a grip of their own and then call
 * Trigger and HoldAt. The second hand gets either SupportAt or, where it closes round an upright
 * part, ForeGripAt.
 */
#include "content/items/weapons/armoury.h"
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {
namespace {

using namespace palette;

WeaponModel M3() {
    constexpr Color PARKERISED = Color::Hex(0x5d655e);
    Gunsmith gun(40);
    gun.Turned({{-42, 16}, {-34, 24}, {250, 24}}, 0, PARKERISED, 10);
    gun.Turned({{246, 26}, {276, 26}, {290, 13}}, 0, GUNMETAL, 10);
    gun.Slots({250, 274}, {-7, 7}, 4, 51);
    gun.Barrel({286, 470}, 10);
    gun.Hull({{-22, -42, -10, 32}, {150, -42, -10, 32}}, PARKERISED, 0.3f);
    gun.Hull({{100, -62, -20, 30}, {158, -62, -20, 30}}, PARKERISED.Shaded(0.85f));
    gun.Hull({{158, -74, -12, 36}, {214, -74, -12, 36}}, PARKERISED, 0.3f);
    gun.Pins({{128, -46}, {10, -28}}, 32, IRON, 5);
    gun.PistolGrip(-42, PARKERISED.Shaded(0.8f));
    // Centred on 186 with a depth of 40, it fills 166 to 206 of a housing that runs from 158 to
    // 214. Its top at -40 is hidden, as the housing reaches down to -74.
    gun.Magazine({.top = {186, -40}, .length = 215, .depth = 40, .width = 26});
    gun.Strap({{90, -18}, {-250, -18}, {-268, -30}, {-272, -112}}, 8, 7, IRON, 21);
    gun.Butt(-264, {-120, -100}, 50, IRON);
    gun.Block({120, 215}, {14, 26}, 26, GUNMETAL, 6);
    // The receiver is round with a radius of 24, so the port is given its diameter.
    gun.EjectionPort({130, 205}, {-6, 7}, 48);
    gun.ChargingHandle({110, 4}, 38, 70);
    gun.RingSight(-16, 22);
    gun.FrontSight(236, 22, Guard::None);
    // The magazine serves as the fore grip: 186 is its centre, and -105 lies between its top at
    // -40 and its foot at -255.
    gun.ForeGripAt({186, -105});
    return gun.Finish();
}

WeaponModel Mac10() {
    Gunsmith gun(39);
    gun.Hull({{-102, -8, 24, 46}, {140, -8, 24, 46}}, GUNMETAL, 0.2f);
    gun.Hull({{-106, -36, -2, 50}, {132, -36, -2, 50}}, POLYMER, 0.15f);
    gun.Pins({{-88, -22}, {58, -24}, {116, -16}}, 50, STEEL, 4.5f);
    gun.Barrel({138, 166}, 10, STEEL);
    // The suppressor, in its canvas sleeve, is what the left hand holds.
    gun.Turned({{160, 25}, {262, 25}, {268, 20}, {400, 20}, {406, 15}}, 0, POLYMER, 10);
    gun.Pipe({172, 250}, 0, 27, OLIVE, 10);
    // The barrel ended at 166, but the bore now opens at the suppressor's end, so a change to the
    // suppressor's length has to be repeated here.
    gun.Muzzle(406, 6);
    gun.Hull({{-20, -128, -30, 34}, {26, -128, -30, 34}}, GUNMETAL, 0.3f);
    gun.Slab({{-28, -36}, {-16, -36}, {-16, -122}, {-42, -122}, {-40, -92}}, 30, RUBBER, 4);
    gun.Trigger(58, -36);
    gun.HoldAt(-78, 4);
    // The magazine goes up through the grip, which spans -20 to 26: a depth of 36 centred on 3
    // gives -15 to 21. It ends at -30 - 205 = -235, so 107 of it show below the grip's foot at
    // -128.
    gun.Magazine({.top = {3, -30}, .length = 205, .depth = 36, .color = IRON});
    gun.Strap({{-100, -26}, {-262, -26}, {-274, -44}, {-270, -108}}, 7, 6, STEEL, 17);
    gun.Butt(-264, {-114, -98}, 42, STEEL, 12);
    gun.Strap({{134, -30}, {140, -84}, {128, -104}, {120, -80}, {126, -34}}, 2.5f, 20, KHAKI);
    gun.EjectionPort({-14, 46}, {2, 19}, 46);
    gun.AsBolt({0, 28, 88}, 70, [&] { gun.Add(Cylinder(9, 9, 6).At(0, 23, 88), STEEL); });
    gun.RingSight(-92, 22);
    gun.FrontSight(130, 22, Guard::Ears);
    gun.SupportAt({210, -4});
    return gun.Finish();
}

WeaponModel Mp5() {
    Gunsmith gun(50);
    gun.Hull({{-48, -22, 20, 36}, {-30, -22, 32, 36}, {212, -22, 32, 36}}, GUNMETAL, 0.6f);
    gun.Slots({-26, 200}, {-6, 0}, 1, 36, POLYMER);
    gun.Pipe({205, 352}, 22, 10.5f, GUNMETAL);
    gun.Hull({{205, -32, 16, 44}, {270, -31, 16, 48}, {340, -18, 14, 36}}, POLYMER, 0.65f);
    gun.Barrel({335, 398}, 8);
    gun.Pipe({372, 384}, 0, 11, IRON);
    gun.Hull({{-34, -42, -18, 32}, {112, -42, -18, 32}}, POLYMER, 0.3f);
    gun.Hull({{112, -54, -18, 32}, {164, -46, -18, 32}}, GUNMETAL, 0.25f);
    gun.PistolGrip(-42, POLYMER);
    gun.Pins({{-22, -28}, {102, -30}}, 32);
    gun.Pins({{30, -30}}, 32, SIGNAL_RED, 2.5f);
    gun.Magazine({.top = {138, -30}, .length = 195, .depth = 34, .lean = 2, .curve = 30, .width = 22, .color = IRON});
    gun.Hull({{-276, -98, 14, 38}, {-190, -66, 14, 36}, {-110, -30, 16, 34}, {-46, -26, 22, 38}}, POLYMER);
    gun.Butt(-276, {-100, 16}, 40);
    gun.EjectionPort({110, 160}, {4, 20}, 36);
    // The handle rides on the upper tube, which starts at 205. A stroke of 75 towards the butt
    // ends at 230, still on the tube.
    gun.ChargingHandle({305, 26}, -34, 75);
    gun.RingSight(-8, 30);
    gun.FrontSight(352, -8, Guard::Hood);
    gun.SupportAt({262, -12});
    return gun.Finish();
}

WeaponModel Mp7() {
    constexpr Color SHELL = Color::Hex(0x484a48);
    Gunsmith gun(62);
    gun.Slab({{-128, 28}, {196, 28}, {206, 14}, {206, -24}, {186, -34}, {100, -38}, {-70, -38}, {-128, -22}}, 42, SHELL,
             6);
    gun.Rail({-120, 190}, 28);
    gun.Block({112, 190}, {-8, 10}, 50, POLYMER);
    gun.Slots({117, 185}, {-8, 10}, 4, 50);
    gun.Pins({{-108, -8}, {-62, -22}, {84, -22}}, 42);
    gun.Barrel({200, 232}, 7);
    gun.FlashHider(40, 10.5f);
    gun.Slab({{-18, -34}, {32, -34}, {18, -132}, {-38, -130}, {-24, -60}}, 34, SHELL, 6);
    gun.Trigger(60, -38, SHELL);
    gun.HoldAt(-80, 8);
    gun.Magazine({.top = {4, -34}, .length = 178, .depth = 38, .lean = -9, .curve = 12, .width = 22});
    gun.Add(Limb({0, -30, 172}, {0, -124, 176}, 13, 16), POLYMER);
    gun.Strap({{-120, 2}, {-262, 2}}, 11, 5, STEEL, 17);
    gun.Butt(-256, {-78, 20}, 42, POLYMER, 22);
    gun.EjectionPort({-20, 36}, {0, 17}, 42);
    // The block is 52 wide on a 42-wide body, so 5 stick out on either side.
    gun.AsBolt({0, 22, -134}, 60, [&] { gun.Block({-140, -124}, {17, 26}, 52, IRON); });
    gun.DotSight({-20, 24}, 34);
    // About halfway down the limb, which goes from height -30 at 172 to height -124 at 176.
    gun.ForeGripAt({174, -76});
    return gun.Finish();
}

WeaponModel Mp9() {
    Gunsmith gun(50);
    gun.Hull({{-88, -6, 20, 38}, {-72, -6, 26, 42}, {150, -6, 26, 42}, {168, -6, 18, 36}}, POLYMER, 0.5f);
    // One outline holds the lower body, the fore grip and the pistol grip. Its points go round the
    // edge in order: along the top, down the fore grip to -112, back up, and down the pistol grip
    // to -128. A swapped pair would make the edges cross.
    gun.Slab({{-92, -2},
              {168, -2},
              {168, -26},
              {156, -44},
              {152, -112},
              {120, -112},
              {114, -46},
              {100, -32},
              {32, -32},
              {14, -128},
              {-40, -126},
              {-18, -44},
              {-40, -30},
              {-84, -26}},
             38, OLIVE, 5);
    gun.Slots({126, 148}, {-100, -58}, 3, 38, OLIVE.Shaded(0.65f));
    gun.Panel({{-10, -56}, {18, -56}, {7, -116}, {-26, -116}}, 38, OLIVE.Shaded(0.7f));
    gun.Pins({{-66, -14}, {84, -16}}, 38);
    gun.Rail({-56, 140}, 26);
    gun.Turned({{164, 14}, {188, 14}, {190, 11}, {212, 11}}, 0, IRON);
    gun.Muzzle(212, 5);
    gun.Trigger(60, -32, OLIVE);
    gun.HoldAt(-76, 11);
    // The negative lean follows the grip, whose front edge goes back 18 while it falls 96, or
    // about 10.6 degrees.
    gun.Magazine(
        {.top = {7, -28}, .length = 185, .depth = 34, .lean = -11, .width = 23, .color = Color::Hex(0x8b7a55)});
    gun.Strap({{-84, 4}, {-262, 0}}, 17, 16, POLYMER);
    gun.Strap({{-190, -2}, {-262, -58}}, 10, 12, POLYMER);
    gun.Butt(-258, {-82, 14}, 30);
    gun.EjectionPort({-6, 46}, {3, 17}, 42);
    gun.AsBolt({0, 20, -94}, 55, [&] { gun.Block({-100, -84}, {10, 18}, 44, GUNMETAL); });
    gun.RingSight(-66, 25);
    gun.FrontSight(152, 24, Guard::Ears);
    // The fore grip's foot runs from 120 to 152, so 136 is its middle.
    gun.ForeGripAt({136, -74});
    return gun.Finish();
}

} // namespace

std::vector<WeaponDesign> SubmachineGuns() {
    return {{"m3", M3}, {"mac10", Mac10}, {"mp5", Mp5}, {"mp7", Mp7}, {"mp9", Mp9}};
}

} // namespace kelmar::content
