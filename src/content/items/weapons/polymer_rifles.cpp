/*
 * Builds six rifles from fixed measurements and lists them by id. Three start from LowerReceiver,
 * which sets the housing, grip and magazine at fixed places, and then add an upper, stock and
 * barrel to fit. Two others share FrameStock, and the last uses neither helper. In each gun
 * FlashHider follows Barrel and is given no position of its own, so that order should be kept.
 */
#include "content/items/weapons/armoury.h"
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// The trigger housing and magazine well that three of these rifles share, with the magazine in it.
void LowerReceiver(Gunsmith& gun, Color color, Color grip, Color magazine) {
    // The housing's top is fixed at -8 and its front at 186, so a caller's upper part has to reach
    // below -8 to meet it. The three callers start theirs at -10 or -12.
    gun.Slab({{-40, -8}, {186, -8}, {180, -28}, {178, -66}, {104, -76}, {100, -40}, {-6, -40}, {-36, -24}}, 32, color,
             3);
    gun.Pins({{-22, -17}, {172, -17}}, 32);
    // At 37 wide on a housing of 32, it stands out 2.5 on each side.
    gun.Block({8, 30}, {-27, -21}, 37, STEEL);
    gun.PistolGrip(-40, grip);
    // The top at -32 is well above the mouth of the well, which slopes from -66 to -76, so the
    // upper end of the magazine is hidden. The width is not given and keeps its default.
    gun.Magazine({.top = {140, -32}, .length = 175, .depth = 60, .lean = 1, .curve = 20, .color = magazine});
}

/// A stock that is only its frame, with a comb on top.
void FrameStock(Gunsmith& gun, float front, float butt, Color color) {
    // Both ends are positions along the gun, with the butt the smaller number. The lower strap
    // bends at front - 70 and butt + 44, so the stock has to be more than 114 long or the bends
    // change places. The callers use 234 and 220.
    gun.Hull({{butt, -14, 16, 30}, {front, -14, 20, 32}}, color, 0.5f);
    gun.Strap({{front, -24}, {front - 70, -34}, {butt + 44, -94}, {butt, -98}}, 15, 22, color);
    // A short post from the comb down to the lower strap. With the front at -56 it ends at (-154,
    // -52), where the strap's centre line is at -48, so the end is buried in it.
    gun.Strap({{front - 92, -10}, {front - 98, -52}}, 12, 18, color);
    gun.Butt(butt + 6, {-110, 18}, 36, RUBBER, 22);
}

WeaponModel M416() {
    Gunsmith gun(66);
    LowerReceiver(gun, POLYMER, POLYMER, IRON);
    gun.Hull({{-36, -10, 26, 32}, {182, -10, 26, 32}}, POLYMER, 0.45f);
    gun.Hull({{182, -26, 26, 46}, {410, -26, 26, 46}}, GUNMETAL, 0.55f);
    // The block is 54 wide on a 46 handguard, so it forms a rail standing 4 out on each side. The
    // slots below take the same 54 to lie on its faces.
    gun.Block({196, 400}, {-9, 9}, 54, POLYMER);
    gun.Slots({202, 394}, {-9, 9}, 8, 54);
    // One rail covers both the receiver and the handguard, which works because both have their top
    // at 26.
    gun.Rail({-30, 406}, 26);
    // The tube starts inside the receiver, which reaches back to -36. The stock only begins at
    // -104, so the stretch between them stays bare.
    gun.Pipe({-190, -34}, 2, 14, IRON);
    gun.Slab({{-104, 20}, {-256, 22}, {-256, -100}, {-228, -96}, {-176, -34}, {-104, -20}}, 38, POLYMER, 7);
    gun.Slots({-236, -186}, {-34, -24}, 1, 38);
    gun.Butt(-254, {-102, 22}, 38);
    gun.Barrel({408, 510}, 9);
    gun.FlashHider(44, 11.5f);
    gun.EjectionPort({92, 164}, {0, 16}, 32);
    gun.AsBolt({0, 22, -42}, 65, [&] { gun.Block({-48, -34}, {17, 25}, 46, IRON); });
    gun.DotSight({62, 108}, 32);
    gun.SupportAt({268, -6});
    return gun.Finish();
}

WeaponModel ScarL() {
    constexpr Color ANODISED = Color::Hex(0xb39760);
    Gunsmith gun(66);
    LowerReceiver(gun, TAN.Shaded(0.8f), TAN.Shaded(0.8f), TAN.Shaded(0.7f));
    // The second and third stations, 186 and 196, drop the underside from -12 to -24 just past the
    // front of the lower receiver, so the handguard is deeper without cutting into it.
    gun.Hull({{-46, -12, 32, 40}, {186, -12, 32, 40}, {196, -24, 32, 42}, {372, -24, 32, 42}}, ANODISED, 0.4f);
    gun.Rail({-40, 368}, 32);
    gun.Block({250, 364}, {-14, 2}, 50, POLYMER);
    gun.Slots({244, 356}, {12, 20}, 4, 42);
    gun.Slots({70, 226}, {17, 22}, 1, 41);
    gun.Slab({{-44, 30},
              {-104, 30},
              {-116, 38},
              {-216, 38},
              {-226, 24},
              {-268, 24},
              {-268, -102},
              {-236, -102},
              {-206, -50},
              {-150, -36},
              {-44, -30}},
             40, TAN.Shaded(0.88f), 6);
    gun.Slots({-206, -120}, {2, 6}, 1, 40, DARK_WOOD);
    gun.Butt(-266, {-104, 26}, 40);
    gun.Barrel({370, 520}, 8.5f);
    gun.FlashHider(52, 11.5f);
    gun.EjectionPort({98, 166}, {-2, 14}, 40);
    // The side is given by the sign: -44 puts the handle on the opposite side from a rifle with a
    // positive value, such as the Sig552 with 42.
    gun.ChargingHandle({212, 19}, -44, 90);
    gun.RingSight(-18, 38);
    gun.FrontSight(392, -8, Guard::Hood);
    gun.SupportAt({266, -6});
    return gun.Finish();
}

WeaponModel XcrL() {
    constexpr Color COATING = Color::Hex(0x66705a);
    Gunsmith gun(68);
    LowerReceiver(gun, COATING, POLYMER, POLYMER);
    gun.Hull({{-42, -10, 28, 36}, {184, -10, 28, 36}, {200, -24, 28, 44}, {440, -24, 28, 44}, {456, -8, 28, 38}},
             COATING, 0.5f);
    gun.Rail({-36, 300}, 28);
    gun.Slots({222, 424}, {-6, 12}, 6, 44, SOOT, 10);
    // This strap and the next leave an open triangle for a stock. Both run to -262, and the butt
    // at -258 overlaps their ends and ties them together.
    gun.Strap({{-40, 8}, {-262, 8}}, 20, 20, POLYMER);
    gun.Strap({{-40, -20}, {-120, -24}, {-262, -84}}, 13, 14, POLYMER);
    gun.Hull({{-226, 4, 30, 34}, {-120, 4, 30, 34}}, COATING, 0.6f);
    gun.Butt(-258, {-100, 22}, 34);
    gun.Add(Limb({0, -22, 290}, {0, -112, 290}, 14, 16, 6), POLYMER);
    gun.Barrel({452, 560}, 9);
    gun.FlashHider(46, 12);
    gun.EjectionPort({98, 166}, {0, 17}, 36);
    gun.ChargingHandle({168, 16}, -42, 85);
    gun.DotSight({50, 104}, 34);
    // The hand goes to the middle of the vertical grip above, which runs from -22 to -112 at z
    // 290. Moving the grip means moving this point.
    gun.ForeGripAt({290, -66});
    return gun.Finish();
}

WeaponModel G36() {
    constexpr Color SHELL = Color::Hex(0x464a4d);
    Gunsmith gun(74);
    gun.Hull({{-58, -28, 24, 42}, {206, -28, 30, 44}}, SHELL, 0.4f);
    gun.Slab({{-22, -24}, {186, -24}, {180, -72}, {104, -80}, {100, -42}, {-14, -42}}, 36, POLYMER, 3);
    gun.PistolGrip(-42, POLYMER);
    gun.Pins({{-36, -12}, {110, -34}, {220, -14}}, 46);
    gun.Hull({{204, -36, 30, 50}, {300, -32, 30, 50}, {476, -18, 26, 38}}, SHELL, 0.55f);
    gun.Slots({300, 450}, {4, 13}, 5, 49);
    // The carrying handle, which ends in the optical sight.
    gun.Strap({{60, 60}, {216, 56}, {262, 28}}, 11, 24, POLYMER);
    // Fills the space between the receiver and the sight housing. Its top at 54 is exactly the
    // housing's underside.
    gun.Slab({{-52, 22}, {30, 22}, {50, 54}, {-44, 54}}, 26, POLYMER);
    gun.Hull({{-56, 54, 92, 32}, {40, 54, 92, 34}, {96, 54, 84, 30}}, SHELL, 0.6f);
    // Has the same z as the rear face of the housing, so the lens lies at its back end.
    gun.Eyepiece(-56, 12);
    FrameStock(gun, -56, -290, SHELL);
    gun.Barrel({472, 630}, 8.5f);
    gun.FlashHider(50, 11);
    gun.Magazine({.top = {142, -34},
                  .length = 180,
                  .depth = 62,
                  .lean = 2,
                  .curve = 26,
                  .width = 28,
                  .color = Color::Hex(0x93825c)});
    gun.EjectionPort({96, 164}, {-2, 16}, 44);
    gun.ChargingHandle({176, 38}, -30, 90);
    gun.SupportAt({268, -12});
    return gun.Finish();
}

WeaponModel Sig552() {
    constexpr Color GREY = Color::Hex(0x7b8288);
    Gunsmith gun(52);
    gun.Hull({{-44, -10, 22, 34}, {-28, -10, 30, 36}, {196, -10, 30, 36}}, GREY, 0.55f);
    gun.Slab({{-44, -8}, {192, -8}, {180, -46}, {104, -54}, {100, -38}, {-40, -38}}, 34, GREY.Shaded(0.8f), 3);
    gun.PistolGrip(-38, POLYMER);
    gun.Pins({{-28, -20}, {176, -20}}, 34, POLYMER);
    gun.Pins({{30, -22}}, 34, SIGNAL_RED, 3);
    gun.Hull({{194, -34, 32, 48}, {310, -26, 32, 46}, {334, -18, 28, 36}}, POLYMER, 0.55f);
    gun.Slots({216, 300}, {8, 17}, 3, 48);
    gun.Slots({210, 300}, {-18, -4}, 6, 48, RUBBER);
    FrameStock(gun, -42, -262, POLYMER);
    gun.Pipe({330, 366}, 21, 9, GREY, 6);
    gun.Barrel({330, 392}, 9);
    gun.FlashHider(48, 12);
    gun.Magazine({.top = {140, -28},
                  .length = 185,
                  .depth = 60,
                  .lean = 4,
                  .curve = 24,
                  .width = 26,
                  .color = Color::Hex(0x96693a)});
    gun.EjectionPort({96, 170}, {2, 19}, 36);
    gun.ChargingHandle({172, 12}, 42, 85);
    // This sight and the front one are placed on parts of different height, so each takes its own
    // base: 29 here, just under the receiver's top at 30.
    gun.RingSight(-12, 29);
    gun.FrontSight(346, -8, Guard::Hood);
    gun.SupportAt({256, -10});
    return gun.Finish();
}

WeaponModel Famas() {
    Gunsmith gun(96);
    // A single outline makes the body from butt to fore end. The magazine and the ejection port
    // further down are placed at negative z, behind the pistol grip at -44.
    gun.Slab({{-330, 22},
              {196, 22},
              {214, 8},
              {214, -26},
              {186, -44},
              {-92, -44},
              {-100, -62},
              {-186, -62},
              {-250, -74},
              {-330, -106}},
             46, POLYMER, 7);
    gun.Hull({{-290, 10, 38, 40}, {-130, 10, 38, 40}}, GUNMETAL, 0.7f);
    gun.Butt(-328, {-108, 24}, 44);
    gun.Slots({104, 186}, {-30, -12}, 4, 46);
    gun.Pins({{-60, -22}, {-220, -30}}, 46);
    gun.PistolGrip(-44, POLYMER);
    // The long carrying handle is a trough, with both sights down inside it.
    gun.Slab({{-112, 20}, {-76, 20}, {-66, 66}, {160, 66}, {170, 20}, {200, 20}, {192, 82}, {-100, 82}}, 26, GUNMETAL,
             3);
    gun.Strap({{-98, 85}, {190, 85}}, 10, 3, GUNMETAL, 12);
    gun.Strap({{172, 30}, {-90, 8}}, 8, 6, STEEL, 28);
    gun.Barrel({210, 360}, 9);
    // The radius alternates between about 11 and 14 over a barrel of radius 9, which gives two
    // raised ribs.
    gun.Turned({{236, 12}, {250, 14}, {264, 11}, {278, 14}, {292, 11}}, 0, IRON, 6);
    gun.FlashHider(52, 11);
    gun.Magazine({.top = {-140, -36}, .length = 150, .depth = 60, .lean = 4, .color = IRON});
    gun.EjectionPort({-190, -120}, {-8, 10}, 46);
    // The handle rises from 20 to 50 between z 80 and 98, so it stays in the opening under the bar
    // at 66 and between the two feet.
    gun.AsBolt({0, 40, 90}, 90, [&] { gun.Strap({{80, 20}, {84, 40}, {98, 50}}, 7, 10, STEEL); });
    gun.RingSight(-80, 80);
    gun.FrontSight(178, 80, Guard::None);
    gun.SupportAt({160, -22});
    return gun.Finish();
}

} // namespace

std::vector<WeaponDesign> PolymerRifles() {
    return {{"m416", M416}, {"scarl", ScarL}, {"xcrl", XcrL}, {"g36", G36}, {"sig552", Sig552}, {"famas", Famas}};
}

} // namespace kelmar::content
