/*
 * Builds five rifle models and lists them by id with their builder functions. Ak47, Aks74u and
 * Galil start from StampedReceiver, which also sets the pistol grip, the ejection port and the
 * charging handle, and the last two add FoldingStock; G3 and Type89 use neither. Each builder
 * fills one Gunsmith and ends with Finish(). Many neighbouring parts overlap by a few units to
 * close the joints, so moving one means checking those it runs into.
 */
#include "content/items/weapons/armoury.h"
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {
namespace {

using namespace palette;

constexpr Color BAKELITE = Color::Hex(0xa5542a);

/// The receiver that three of these rifles share: a pressed box under a round cover, with a long safety lever.
void StampedReceiver(Gunsmith& gun, Color grip) {
    gun.Hull({{-40, -34, 6, 36}, {110, -38, 6, 36}, {228, -32, 8, 36}}, GUNMETAL, 0.15f);
    // The cover starts at 0 while the box below reaches up to 6 or 8, which hides the seam.
    gun.Hull({{-38, 0, 12, 30}, {-16, 0, 30, 33}, {190, 0, 30, 33}}, IRON, 0.75f);
    gun.Pins({{-24, -20}, {52, -24}, {80, -24}, {208, -16}}, 36, STEEL, 3);
    gun.Panel({{112, -22}, {170, -20}, {170, -11}, {112, -13}}, 36, POLYMER);
    // The box is 36 wide, so its side is at 18; a lever 2 thick and centred on 19 lies flat
    // against it, from 18 to 20.
    gun.Add(Beam({19, -4, 10}, {19, 1, 112}, {2, 10}), STEEL);
    gun.PistolGrip(-36, grip);
    // 33 is the width of the cover, not of the 36-wide box, because heights 6 to 19 lie in the
    // cover.
    gun.EjectionPort({112, 184}, {6, 19}, 33);
    gun.ChargingHandle({178, 12}, 42, 90);
}

void FoldingStock(Gunsmith& gun, float drop, float thickness) {
    gun.Hull({{-56, -34, 6, 32}, {-38, -34, 6, 34}}, POLYMER, 0.3f);
    gun.Strap({{-50, -2}, {-272, -6}}, thickness, 16, GUNMETAL);
    // The drop is a negative height. The lower strut ends 10 above the butt's lower edge to leave
    // room for half its thickness: with a drop of -96 and a thickness of 16 it reaches down to -86
    // - 8 = -94. Both struts run 4 past the butt's position of -268.
    gun.Strap({{-50, -26}, {-272, drop + 10}}, thickness, 16, GUNMETAL);
    gun.Butt(-268, {drop, 6}, 34, GUNMETAL, 12);
}

WeaponModel Ak47() {
    Gunsmith gun(48);
    StampedReceiver(gun, DARK_WOOD);
    gun.Hull({{-280, -116, -8, 40}, {-130, -62, -2, 36}, {-96, -50, -8, 32}, {-38, -34, 6, 34}}, RED_WOOD, 0.55f);
    gun.Butt(-280, {-117, -7}, 41, GUNMETAL, 8);
    gun.Hull({{188, 0, 34, 26}, {252, 0, 37, 26}}, GUNMETAL, 0.3f);
    gun.Hull({{228, -36, 10, 42}, {262, -30, 10, 44}, {384, -20, 10, 36}}, RED_WOOD, 0.6f);
    gun.Hull({{254, 12, 38, 32}, {372, 12, 36, 30}}, RED_WOOD, 0.8f);
    gun.Hull({{372, -21, 37, 33}, {386, -21, 35, 33}}, GUNMETAL, 0.7f);
    gun.Strap({{384, 24}, {452, 24}, {482, 2}}, 17, 16, GUNMETAL);
    gun.Barrel({380, 575}, 8.5f);
    gun.Pipe({384, 556}, -15, 2.5f, STEEL, 4);
    // Takes a length and a radius but no position, so keep it after Barrel.
    gun.FlashHider(20, 10.5f);
    // The top sits about 11 inside the receiver, whose floor here is near -37, so no gap shows.
    // Fields left out keep their defaults, and those given must stay in this order.
    gun.Magazine({.top = {138, -26}, .length = 210, .depth = 62, .lean = 4, .curve = 44});
    gun.NotchSight(196, 33);
    gun.FrontSight(552, -16, Guard::Ears);
    gun.SupportAt({280, -12});
    return gun.Finish();
}

WeaponModel Aks74u() {
    Gunsmith gun(52);
    StampedReceiver(gun, BAKELITE.Shaded(0.6f));
    FoldingStock(gun, -104, 12);
    gun.Hull({{188, 0, 33, 30}, {232, 0, 33, 30}}, GUNMETAL, 0.5f);
    gun.Hull({{228, -38, 10, 46}, {256, -32, 10, 46}, {332, -26, 10, 42}}, WOOD, 0.6f);
    gun.Hull({{232, 12, 37, 34}, {330, 12, 36, 34}}, WOOD, 0.8f);
    // Heights 5 to 14 straddle the seam between the lower guard, which ends at 10, and the upper
    // one, which starts at 12.
    gun.Slots({252, 316}, {5, 14}, 2, 44);
    gun.Hull({{330, -26, 35, 34}, {344, -24, 35, 32}, {372, -12, 30, 24}}, GUNMETAL, 0.6f);
    gun.Turned({{370, 14}, {412, 14}, {416, 9}, {448, 16}}, 0, POLYMER);
    // This builder has no Barrel call, so the muzzle is stated by hand, at the end of the turned
    // piece.
    gun.Muzzle(448, 13);
    gun.Magazine({.top = {138, -26}, .length = 190, .depth = 58, .lean = 6, .curve = 28, .color = BAKELITE});
    gun.Block({112, 150}, {28, 42}, 22, GUNMETAL);
    gun.NotchSight(122, 40);
    gun.FrontSight(358, 28, Guard::Ears);
    gun.SupportAt({274, -12});
    return gun.Finish();
}

WeaponModel Galil() {
    Gunsmith gun(54);
    StampedReceiver(gun, POLYMER);
    FoldingStock(gun, -96, 16);
    gun.Hull({{226, -38, 20, 50}, {412, -30, 20, 46}}, PALE_WOOD.Shaded(0.85f), 0.3f);
    gun.Slots({246, 392}, {-8, -3}, 1, 49, DARK_WOOD);
    gun.Pipe({188, 470}, 24, 10, GUNMETAL, 6);
    gun.Barrel({410, 640}, 8.5f);
    gun.FlashHider(48, 11);
    gun.Bipod({466, 660}, -22, 22);
    gun.Magazine({.top = {138, -26}, .length = 225, .depth = 58, .lean = 4, .curve = 30, .color = POLYMER});
    gun.RingSight(-6, 28);
    gun.FrontSight(470, -8, Guard::Hood);
    gun.SupportAt({280, -14});
    return gun.Finish();
}

WeaponModel G3() {
    Gunsmith gun(52);
    gun.Hull({{-62, -24, 22, 38}, {-40, -24, 33, 36}, {262, -24, 33, 36}}, GUNMETAL, 0.6f);
    gun.Slots({-36, 250}, {-7, 0}, 1, 36, POLYMER);
    gun.Hull({{-36, -44, -20, 30}, {108, -44, -20, 30}}, POLYMER, 0.3f);
    gun.Hull({{104, -56, -20, 34}, {196, -44, -20, 34}}, GUNMETAL, 0.2f);
    gun.PistolGrip(-44, OLIVE);
    gun.Pins({{-50, -10}, {-26, -32}, {96, -32}}, 38);
    gun.Hull({{-296, -108, 8, 40}, {-200, -74, 14, 38}, {-140, -44, 6, 34}, {-60, -28, 18, 38}}, OLIVE, 0.55f);
    gun.Butt(-296, {-110, 10}, 42);
    gun.Pipe({258, 560}, 23, 10.5f, GUNMETAL);
    gun.Hull({{240, -30, 18, 44}, {545, -18, 18, 36}}, OLIVE, 0.5f);
    gun.Slots({330, 520}, {0, 8}, 6, 42);
    gun.Barrel({540, 660}, 8.5f);
    gun.FlashHider(52, 11);
    // Centred on 150, a depth of 76 spans 112 to 188 and fits the well, 104 to 196, with 8 to
    // spare at both ends.
    gun.Magazine({.top = {150, -30}, .length = 140, .depth = 76, .lean = 7, .width = 26, .color = IRON});
    gun.EjectionPort({112, 190}, {4, 21}, 36);
    gun.ChargingHandle({440, 27}, -36, 100);
    gun.RingSight(-20, 31);
    gun.FrontSight(560, -10, Guard::Hood);
    gun.SupportAt({268, -10});
    return gun.Finish();
}

WeaponModel Type89() {
    Gunsmith gun(52);
    gun.Hull({{-44, -10, 20, 34}, {-30, -10, 28, 36}, {218, -10, 28, 36}}, IRON, 0.5f);
    gun.Hull({{-44, -38, -8, 32}, {108, -38, -8, 32}}, GUNMETAL, 0.25f);
    gun.Hull({{104, -62, -8, 34}, {184, -52, -8, 34}, {214, -18, -8, 32}}, GUNMETAL, 0.25f);
    gun.PistolGrip(-38, POLYMER);
    gun.Pins({{-30, -22}, {30, -22}, {196, -18}}, 33);
    gun.Hull({{-274, -108, 8, 38}, {-206, -94, 6, 36}, {-150, -42, 4, 32}, {-42, -34, 16, 34}}, POLYMER, 0.5f);
    gun.Butt(-274, {-110, 10}, 40);
    gun.Hull({{216, -26, 30, 46}, {330, -24, 30, 46}}, POLYMER, 0.6f);
    gun.Hull({{330, -22, 29, 42}, {436, -18, 27, 38}}, IRON, 0.6f);
    gun.Slots({234, 318}, {4, 13}, 3, 46);
    gun.Pins({{350, 4}, {372, 4}, {394, 4}, {416, 4}}, 41, SOOT, 5.5f);
    gun.Barrel({434, 570}, 8.5f);
    gun.FlashHider(58, 11.5f);
    // The second position is smaller than the first, so the legs lie back under the handguard;
    // Galil's run forwards, from 466 to 660.
    gun.Bipod({462, 262}, -32, 40);
    gun.Magazine({.top = {144, -30}, .length = 180, .depth = 60, .lean = 2, .curve = 18, .color = IRON});
    gun.EjectionPort({104, 176}, {2, 18}, 36);
    gun.ChargingHandle({186, 12}, 40, 85);
    gun.RingSight(-14, 27);
    gun.FrontSight(460, -12, Guard::Ears);
    gun.SupportAt({274, -6});
    return gun.Finish();
}

} // namespace

std::vector<WeaponDesign> SteelRifles() {
    return {{"ak47", Ak47}, {"aks74u", Aks74u}, {"galil", Galil}, {"g3", G3}, {"type89", Type89}};
}

} // namespace kelmar::content
