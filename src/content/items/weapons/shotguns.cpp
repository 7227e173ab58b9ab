/*
 * Builds five shotgun models from simple solids and returns them as a list of ids with their
 * builder functions. Each builder makes its own Gunsmith, adds parts and anchor points to it in
 * calls that share its state, and ends by returning Finish(). Positions run along the barrel,
 * negative towards the butt and positive towards the muzzle, and heights are measured from the
 * barrel's axis at 0. SportingStock and SpareShells add to a gun that their caller owns and
 * finishes.
 */
#include "content/items/weapons/armoury.h"
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {
namespace {

using namespace palette;

// Height of the tube under the barrel. R870 and Nova also anchor their pumps on it, so tube and
// pump move together; Spas12 uses its own -30.
constexpr float TUBE_Y = -26;
constexpr float PUMP_TRAVEL = 70;

/// A stock whose wrist the right hand holds.
void SportingStock(Gunsmith& gun, Color color, Color pad) {
    // Rings go from butt to wrist as position, bottom, top and width. The last one reaches 62 so
    // that it runs into receivers starting at 60 or 46 and leaves no gap.
    gun.Hull({{-264, -142, -24, 40},
              {-150, -100, -18, 40},
              {-62, -70, -16, 36},
              {-44, -98, -28, 34},
              {-16, -92, -18, 32},
              {14, -52, -4, 32},
              {62, -40, 10, 36}},
             color, 0.6f);
    gun.Butt(-264, {-144, -22}, 42, pad, 16);
    // Builders with this stock must add their own Trigger; those that call PistolGrip call neither
    // Trigger nor HoldAt.
    gun.HoldAt(-48, 42);
}

void SpareShells(Gunsmith& gun, float z, float x) {
    // The 80 follows from the shells: the last stands at 3 * 22 = 66, plus the same margin of 14
    // as at the start. With x = -29 the holder is centred on -21, so its width of 6 reaches from
    // -24 to -18 and bites into a 38-wide receiver, whose side is at -19.
    gun.Block({z - 14, z + 80}, {-24, 2}, 6, RUBBER, x + 8);
    for (int i = 0; i < 4; ++i) {
        const float at = z + 22 * static_cast<float>(i);
        gun.Add(
            Loft({{{x, -44, at}, Vec2{10}}, {{x, -2, at}, Vec2{10}, {}, BRASS}, {{x, 12, at}, Vec2{10.5f}, {}, BRASS}},
                 {.section = Round(5)}),
            SIGNAL_RED.Shaded(0.85f));
    }
}

WeaponModel R870() {
    Gunsmith gun(27);
    SportingStock(gun, WOOD, RUBBER);
    gun.Hull({{60, -40, 10, 34}, {100, -42, 18, 34}, {262, -42, 18, 34}}, GUNMETAL, 0.5f);
    gun.Trigger(84, -41);
    gun.Pins({{96, -28}, {150, -28}}, 34);
    gun.EjectionPort({170, 244}, {-12, 9}, 34);
    gun.Barrel({260, 735}, 12);
    gun.Pipe({260, 610}, TUBE_Y, 12, IRON);
    gun.Hull({{570, -40, 10, 20}, {588, -40, 10, 20}}, POLYMER);
    gun.AsBolt({0, TUBE_Y, 298}, PUMP_TRAVEL, [&] {
        gun.Hull({{268, -48, -6, 42}, {284, -54, -4, 48}, {462, -52, -4, 48}, {480, -44, -6, 38}}, WOOD, 0.55f);
        gun.Slots({300, 448}, {-38, -17}, 9, 48, DARK_WOOD);
    });
    gun.NotchSight(250, 17);
    gun.FrontSight(718, 10, Guard::None);
    gun.LoadAt({190, -44});
    // The same 298 as the pump's anchor, so that the supporting hand sits on the part that moves.
    gun.SupportAt({298, -32});
    return gun.Finish();
}

WeaponModel Nova() {
    constexpr Color SHELL = Color::Hex(0x45484b);
    Gunsmith gun(38);
    SportingStock(gun, SHELL, RUBBER);
    gun.Hull({{60, -42, 10, 36}, {112, -48, 22, 42}, {262, -48, 20, 42}}, SHELL, 0.55f);
    gun.Slots({-246, -166}, {-84, -50}, 3, 40, RUBBER, 16);
    gun.Slots({-36, 2}, {-66, -38}, 4, 34, RUBBER, 14);
    gun.Trigger(84, -44, SHELL);
    // The last figure is the receiver's width, 42, and has to change with it.
    gun.EjectionPort({168, 246}, {-12, 9}, 42);
    gun.Barrel({260, 740}, 12, STEEL);
    gun.Turned({{260, 12}, {610, 12}, {612, 15}, {640, 13}}, TUBE_Y, STEEL);
    gun.AsBolt({0, TUBE_Y, 298}, PUMP_TRAVEL, [&] {
        gun.Hull({{240, -54, -22, 48}, {310, -60, 0, 54}, {520, -54, 2, 52}, {574, -42, -6, 38}}, SHELL, 0.55f);
        gun.Slots({322, 496}, {-42, -14}, 10, 54, SOOT, 12);
    });
    gun.RingSight(116, 20);
    gun.FrontSight(716, 10, Guard::Ears);
    // Two below the receiver's floor of -48. R870, M4s90 and Spas12 have their floor at -42 and
    // use -44.
    gun.LoadAt({190, -50});
    gun.SupportAt({298, -36});
    return gun.Finish();
}

WeaponModel M4s90() {
    Gunsmith gun(44);
    gun.Hull({{-18, -40, 4, 34}, {26, -42, 20, 38}, {222, -42, 20, 38}}, POLYMER, 0.45f);
    gun.Rail({56, 190}, 20);
    gun.PistolGrip(-42, TAN);
    gun.Add(Rod({0, -14, -14}, {0, -34, -240}, 14), IRON);
    gun.Slab({{-142, -4}, {-272, -8}, {-280, -128}, {-250, -126}, {-222, -58}, {-146, -42}}, 38, TAN, 6);
    gun.Butt(-274, {-130, -6}, 40, RUBBER, 20);
    gun.Hull({{220, -50, 6, 46}, {250, -52, 8, 52}, {440, -48, 8, 50}, {470, -42, 4, 40}}, TAN, 0.55f);
    gun.Slots({270, 430}, {-32, -12}, 5, 52, TAN.Shaded(0.65f), 6);
    gun.Barrel({220, 695}, 12);
    gun.Pipe({460, 660}, TUBE_Y, 12, POLYMER);
    // One clamp goes round both: -40 is just under the tube's lowest point, -26 - 12 = -38, and 13
    // just over the barrel's top at 12.
    gun.Hull({{600, -40, 13, 22}, {618, -40, 13, 22}}, IRON);
    SpareShells(gun, 100, -29);
    gun.EjectionPort({120, 200}, {-12, 10}, 38);
    gun.ChargingHandle({176, -1}, 42, 70);
    gun.RingSight(32, 19);
    gun.FrontSight(664, 10, Guard::Ears);
    gun.LoadAt({160, -44});
    gun.SupportAt({272, -26});
    return gun.Finish();
}

WeaponModel Spas12() {
    Gunsmith gun(46);
    gun.Hull({{-30, -42, 10, 38}, {0, -42, 22, 40}, {205, -42, 22, 40}}, GUNMETAL, 0.35f);
    gun.PistolGrip(-42, POLYMER);
    gun.Pins({{20, -28}, {120, -28}}, 40);
    gun.Hull({{200, -20, 25, 44}, {520, -20, 25, 44}}, IRON, 0.45f);
    gun.Slots({222, 504}, {5, 14}, 7, 44);
    gun.Hull({{236, -56, -2, 52}, {252, -62, 0, 60}, {470, -62, 0, 60}, {486, -54, -2, 52}}, POLYMER, 0.4f);
    gun.Slots({266, 456}, {-48, -14}, 11, 60);
    gun.ChargingHandle({160, 2}, 42, 65);
    gun.Barrel({515, 670}, 12.5f);
    gun.Pipe({640, 668}, 0, 15, POLYMER);
    gun.Pipe({200, 650}, -30, 13, GUNMETAL);
    gun.Hull({{590, -45, 14, 24}, {608, -45, 14, 24}}, IRON);
    // The pierced folding stock, with its hook for the forearm.
    gun.Hull({{-278, -22, 12, 30}, {-26, -22, 12, 34}}, IRON, 0.3f);
    gun.Pins({{-70, -5}, {-115, -5}, {-160, -5}, {-205, -5}}, 34, SOOT, 9);
    gun.Strap({{-200, -20}, {-276, -96}}, 9, 22, IRON);
    gun.Butt(-274, {-112, 14}, 36, GUNMETAL);
    gun.Strap({{-270, -108}, {-262, -146}, {-232, -166}, {-198, -154}, {-188, -128}}, 8, 14, STEEL);
    gun.EjectionPort({100, 182}, {-10, 13}, 40);
    gun.RingSight(30, 21);
    gun.FrontSight(626, 10, Guard::None);
    gun.LoadAt({150, -44});
    gun.SupportAt({276, -36});
    return gun.Finish();
}

WeaponModel Wm1887() {
    constexpr Color CASE_HARDENED = Color::Hex(0x7d7f80);
    Gunsmith gun(30);
    SportingStock(gun, RED_WOOD, BRASS);
    gun.Slab({{46, -46}, {46, 2}, {70, 18}, {104, 24}, {196, 18}, {196, -42}, {150, -50}, {116, -64}, {82, -62}}, 40,
             CASE_HARDENED, 5);
    // This large pin marks the lever's pivot, so its centre must match the first point given to
    // AsLever.
    gun.Pins({{108, -22}}, 40, BRASS, 11);
    gun.Pins({{166, -24}, {66, -20}}, 40, GUNMETAL, 4);
    gun.Slab({{26, 8}, {32, 16}, {54, 4}, {48, -6}}, 8, GUNMETAL);
    gun.Trigger(76, -58);
    gun.AsLever({108, -22}, {10, -104}, [&] {
        gun.Strap({{48, -86}, {36, -116}, {-6, -146}, {-40, -144}, {-48, -118}, {-20, -98}, {22, -58}}, 6, 12, BRASS);
    });
    gun.Barrel({194, 700}, 12.5f);
    gun.Pipe({194, 640}, TUBE_Y, 11.5f, IRON);
    gun.Hull({{196, -44, 0, 42}, {390, -41, 0, 40}, {410, -36, -4, 32}}, RED_WOOD, 0.55f);
    gun.Pins({{240, -22}, {360, -22}}, 42, BRASS);
    gun.Hull({{590, -39, 13, 26}, {602, -39, 13, 26}}, BRASS, 0.8f);
    gun.EjectionPort({140, 186}, {0, 12}, 40);
    gun.NotchSight(188, 17);
    gun.FrontSight(684, 10, Guard::None);
    // Near the height of the port, not under the receiver as in the other four.
    gun.LoadAt({130, 10});
    gun.SupportAt({280, -24});
    return gun.Finish();
}

} // namespace

std::vector<WeaponDesign> Shotguns() {
    // The functions are listed here, not called.
    return {{"r870", R870}, {"nova", Nova}, {"m4s90", M4s90}, {"spas12", Spas12}, {"wm1887", Wm1887}};
}

} // namespace kelmar::content
