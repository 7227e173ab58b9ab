/*
 * Builds five handguns, each on its own Gunsmith, and lists them by id. In the four with a slide,
 * the moving parts are added inside the AsBolt callback, while the frame, grip and barrel are
 * added outside it and stay out of that group. GripMagazine does the same for the magazine through
 * AsMagazine, and the revolver uses AsMagazine for its cylinder instead. Which callback a part is
 * added in therefore matters as much as its position.
 */
#include "content/items/weapons/armoury.h"
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// Lies inside the grip, with only its floor plate showing.
void GripMagazine(Gunsmith& gun, float rake, float bottom, float depth) {
    // The rake is in degrees and the bottom is a height, which has to be below -18. The centre
    // line always crosses z 0 at height -56. With a rake of 12 and a bottom of -89, the slope is
    // 0.213, the top is at z 8.1 and the foot at z -7.0.
    const float slope = std::tan(Radians(rake)), half = depth / 2;
    const Vec2 top{slope * 38, -18}, foot{top.x + slope * (bottom - top.y), bottom};
    // The reference point is the middle of the centre line, about (0.5, -53.5) for the WaltherPP,
    // and the angle is the rake with its sign turned.
    gun.AsMagazine((top + foot) / 2.0f, -rake, [&] {
        gun.Slab({{top.x - half, top.y}, {top.x + half, top.y}, {foot.x + half, foot.y}, {foot.x - half, foot.y}}, 17,
                 IRON);
        // The plate sticks out 5 behind the magazine body and 8 in front, and hangs up to 6 below
        // its bottom. That is the part that shows under the grip.
        gun.Hull({{foot.x - half - 5, bottom - 5, bottom + 2, 24}, {foot.x + half + 8, bottom - 6, bottom + 1, 24}},
                 POLYMER);
        // A cartridge lying at the mouth of the magazine: radius 5 along the case, narrowing to 2
        // at the nose. Its axis is 2 above the top of the body, so more than half of it stands
        // clear.
        gun.Turned({{top.x - half, 5}, {top.x + half - 8, 5}, {top.x + half - 2, 2}}, top.y + 2, BRASS, 5);
    });
}

WeaponModel WaltherPP() {
    Gunsmith gun(17);
    gun.AsBolt({0, 2, -8}, 24, [&] {
        gun.Hull({{-24, -9, 8, 20}, {-16, -9, 11, 22}, {84, -9, 11, 22}, {104, -15, 10, 20}, {132, -12, 9, 18}}, STEEL,
                 0.6f);
        gun.Slots({2, 26}, {-3, 4}, 6, 22, IRON, 2);
        gun.Pins({{-9, 1}}, 22, POLYMER, 5);
        gun.Pins({{-1, -4}}, 22, SIGNAL_RED, 1.6f);
        gun.EjectionPort({42, 68}, {-3, 4.4f}, 22);
        gun.NotchSight(-12, 10, 15);
        gun.FrontSight(124, 9, Guard::None);
    });
    // Outside the callback, so the barrel does not belong to the slide. It ends at 134, 2 past the
    // slide's front at 132, which leaves the muzzle visible.
    gun.Barrel({80, 134}, 6, CHROME);
    gun.Slab({{-34, -15},
              {-22, -9},
              {100, -9},
              {100, -16},
              {86, -22},
              {34, -24},
              {26, -46},
              {17, -88},
              {-30, -90},
              {-28, -62},
              {-12, -28}},
             19, STEEL.Shaded(0.85f), 2.5f);
    gun.Slab({{-12, -17}, {26, -17}, {21, -46}, {12, -84}, {-28, -85}, {-25, -60}, {-10, -30}}, 27, POLYMER, 4);
    gun.Pins({{-1, -52}}, 27);
    gun.Slab({{-31, 2}, {-27, 9}, {-20, 6}, {-20, -8}, {-25, -6}}, 6, GUNMETAL);
    // The guard starts just inside the front of the grip and ends at (75, -20), just above the
    // frame's underside, so both ends are hidden in the slab.
    gun.Strap({{26, -42}, {46, -48}, {64, -44}, {74, -32}, {75, -20}}, 3.5f, 10, STEEL);
    gun.Slab({{42, -22}, {50, -22}, {49, -32}, {55, -41}, {44, -35}}, 6, GUNMETAL);
    // The bottom is 1 above the lowest point of the frame, here -89 against -90. The other callers
    // keep the same offset, so a longer grip needs a new value here.
    GripMagazine(gun, 12, -89, 30);
    gun.HoldAsPistol(-52, 12);
    return gun.Finish();
}

WeaponModel Glock17() {
    Gunsmith gun(19);
    gun.AsBolt({0, 2, -4}, 38, [&] {
        gun.Hull({{-22, -9, 13, 26}, {158, -9, 13, 26}, {164, -8, 12, 22}}, GUNMETAL, 0.28f);
        // The 26 is the slide's width from the Hull above, repeated so that the slots and the
        // ejection port lie on its sides. A wider slide has to change all three, or these details
        // sink into it.
        gun.Slots({-16, 16}, {-5, 9}, 6, 26, RUBBER);
        gun.EjectionPort({48, 82}, {0, 10}, 26);
        gun.NotchSight(-14, 12, 19);
        gun.FrontSight(153, 12, Guard::None);
    });
    gun.Barrel({80, 166}, 7, IRON);
    gun.Slab({{-27, -19},
              {-22, -9},
              {160, -9},
              {160, -22},
              {152, -28},
              {40, -29},
              {29, -48},
              {27, -62},
              {21, -72},
              {20, -86},
              {10, -112},
              {-46, -110},
              {-38, -78},
              {-12, -32}},
             29, POLYMER, 4);
    gun.Panel({{-8, -48}, {18, -48}, {3, -101}, {-33, -101}}, 29, RUBBER);
    gun.Slots({106, 148}, {-21, -17}, 3, 29);
    gun.Block({18, 36}, {-15, -10}, 32, IRON);
    gun.Strap({{28, -50}, {84, -53}, {91, -50}, {91, -26}}, 4, 14, POLYMER);
    gun.Slab({{50, -28}, {60, -28}, {59, -37}, {66, -47}, {54, -40}}, 7, RUBBER);
    GripMagazine(gun, 19, -111, 36);
    gun.HoldAsPistol(-62, 19);
    return gun.Finish();
}

WeaponModel Colt1911() {
    Gunsmith gun(18);
    gun.AsBolt({0, 2, 0}, 40, [&] {
        // The underside drops from -10 to -23 between z 122 and 128, just where the frame ends at
        // 124, so the slide fills the full height in front of it.
        gun.Hull({{-20, -10, 9, 22}, {-14, -10, 12, 23}, {122, -10, 12, 23}, {128, -23, 12, 23}, {172, -23, 12, 23}},
                 IRON, 0.55f);
        gun.Slots({-8, 22}, {-4, 5}, 7, 23, POLYMER);
        gun.EjectionPort({52, 84}, {-2, 5.6f}, 23);
        gun.NotchSight(-9, 11, 16);
        gun.FrontSight(162, 11, Guard::None);
    });
    gun.Barrel({90, 175}, 7.5f, CHROME);
    // Reaches 174, 2 past the front of the slide, so its end shows below the muzzle.
    gun.Pipe({150, 174}, -15, 5, STEEL, 6);
    gun.Slab({{-42, -19},
              {-24, -10},
              {124, -10},
              {124, -23},
              {38, -26},
              {28, -52},
              {12, -114},
              {-42, -110},
              {-34, -76},
              {-15, -32},
              {-24, -24}},
             21, GUNMETAL, 3);
    gun.Slab({{-4, -20}, {29, -20}, {7, -107}, {-30, -104}}, 32, RED_WOOD, 4.5f);
    gun.Panel({{6, -42}, {14, -62}, {-6, -84}, {-12, -64}}, 32, DARK_WOOD);
    gun.Pins({{10, -32}, {-10, -94}}, 32);
    gun.Slab({{-38, 7}, {-34, 11}, {-20, 5}, {-18, -10}, {-26, -10}, {-27, 1}}, 7, STEEL);
    gun.Block({36, 62}, {-17, -12}, 25, STEEL);
    gun.Strap({{28, -48}, {62, -51}, {77, -46}, {82, -36}, {80, -22}}, 3.5f, 10, GUNMETAL);
    gun.Slab({{32, -27}, {54, -27}, {51, -36}, {54, -45}, {30, -45}}, 6, STEEL);
    GripMagazine(gun, 15, -113, 35);
    gun.HoldAsPistol(-62, 15);
    return gun.Finish();
}

WeaponModel DesertEagle() {
    Gunsmith gun(24);
    gun.AsBolt({0, 0, 0}, 48, [&] {
        gun.Hull({{-34, -16, 4, 30}, {-18, -16, 17, 32}, {78, -16, 17, 32}}, CHROME.Shaded(0.85f), 0.5f);
        // This lower part runs forwards beneath the barrel. Its top at -8 overlaps the barrel's
        // underside at -9 by 1, which leaves no slit between them.
        gun.Hull({{70, -30, -8, 32}, {214, -30, -8, 32}}, CHROME.Shaded(0.85f), 0.35f);
        gun.Slots({-10, 34}, {-8, 7}, 7, 32, GUNMETAL, 5);
        gun.Block({-16, 2}, {3, 9}, 38, POLYMER);
        gun.EjectionPort({44, 76}, {-3, 9}, 32);
        gun.NotchSight(-12, 16, 20);
    });
    // The barrel is fixed, and a wedge in section.
    gun.Add(ExtrudeFront({{-15, -9}, {15, -9}, {15, 0}, {7, 17}, {-7, 17}, {-15, 0}}, 150, 2).At(0, 0, 153), CHROME);
    gun.Hull({{200, -31, -8, 30}, {222, -28, -8, 28}, {228, -16, -8, 28}}, CHROME);
    gun.Slots({92, 190}, {-7, -3}, 1, 30, IRON);
    gun.Muzzle(228, 7);
    // Added outside the callback because it stands on the fixed barrel, while the rear sight is
    // inside with the slide.
    gun.FrontSight(216, 16, Guard::None);
    gun.Slab({{-52, -26},
              {-34, -16},
              {130, -20},
              {130, -36},
              {44, -37},
              {32, -62},
              {20, -126},
              {-44, -124},
              {-38, -88},
              {-20, -42},
              {-30, -31}},
             27, STEEL, 3);
    gun.Slab({{-18, -34}, {34, -34}, {29, -62}, {17, -120}, {-45, -119}, {-40, -86}}, 36, RUBBER, 5);
    gun.Pins({{-4, -74}}, 36, BRASS, 7);
    gun.Slab({{-46, 2}, {-42, 8}, {-28, 2}, {-28, -16}, {-36, -14}}, 8, POLYMER);
    gun.Strap({{30, -62}, {90, -65}, {98, -62}, {97, -34}}, 4.5f, 14, STEEL);
    gun.Slab({{54, -36}, {64, -36}, {62, -47}, {70, -58}, {57, -50}}, 7, POLYMER);
    GripMagazine(gun, 11, -125, 44);
    gun.HoldAsPistol(-74, 12);
    return gun.Finish();
}

WeaponModel Magnum357() {
    Gunsmith gun(22);
    gun.Slab({{8, -22}, {26, -8}, {36, 12}, {46, 16}, {116, 16}, {116, -30}, {104, -44}, {36, -46}, {22, -52}}, 18,
             STEEL, 2.5f);
    // The cylinder takes the place of a magazine. The reference point is its centre: z 76 is
    // halfway between 54 and 98, and -13 is the height of its axis.
    gun.AsMagazine({76, -13}, 0, [&] {
        gun.Turned({{54, 21}, {94, 21}, {98, 18}}, -13, CHROME, 12);
        for (const float angle : {30.0f, 90.0f, 150.0f, 210.0f, 270.0f, 330.0f}) {
            // Moves the origin to the cylinder's axis and turns about it, so the two polygons are
            // drawn once as if upright and repeated every 60 degrees. A y of 13 in them means 13
            // out from the axis, not a height on the gun.
            const Placement chamber{{0, -13, 0}, Euler(0, 0, angle)};
            gun.Add(
                Polygon({{-3.5f, 20.6f, 70}, {-3.5f, 20.6f, 94}, {3.5f, 20.6f, 94}, {3.5f, 20.6f, 70}}).Placed(chamber),
                GUNMETAL);
            // The cartridge base lies at z 53.6, 0.4 behind the cylinder's rear face at 54. In the
            // same plane the two would flicker against each other.
            gun.Add(Polygon({{-4, 13, 53.6f}, {0, 17, 53.6f}, {4, 13, 53.6f}, {0, 9, 53.6f}}).Placed(chamber), BRASS);
        }
    });
    gun.EjectionPort({58, 70}, {-18, -8}, 18);
    gun.Barrel({112, 268}, 9.5f, CHROME);
    gun.Hull({{114, -25, -6, 15}, {258, -25, -6, 15}, {267, -16, -6, 15}}, STEEL, 0.7f);
    gun.Block({114, 266}, {6, 16}, 8, STEEL);
    gun.Slots({128, 236}, {10, 13.5f}, 3, 8);
    gun.Slots({118, 172}, {-18, -13}, 1, 15, GUNMETAL);
    gun.Slab({{8, -16},
              {22, -26},
              {32, -48},
              {20, -62},
              {17, -84},
              {18, -118},
              {-34, -112},
              {-28, -78},
              {-14, -44},
              {-2, -32}},
             33, RED_WOOD, 6);
    gun.Pins({{4, -52}}, 33, BRASS, 6);
    gun.Pins({{36, -30}, {106, -33}}, 18, IRON, 2.5f);
    gun.Slab({{8, 9}, {12, 14}, {32, 10}, {34, -6}, {24, -8}, {22, 4}}, 7, GUNMETAL);
    gun.Strap({{28, -52}, {40, -70}, {62, -74}, {80, -64}, {84, -42}}, 3.5f, 10, STEEL);
    gun.Slab({{48, -44}, {58, -44}, {55, -56}, {62, -67}, {50, -59}}, 7, GUNMETAL);
    // The frame slab has no opening, so a dark panel on its sides stands for the window. The
    // cylinder is 42 across against the frame's 18 and covers the middle, leaving a dark margin of
    // 4 at its front and back.
    gun.Panel({{50, -37}, {102, -37}, {102, 10}, {50, 10}}, 18, SOOT);
    gun.NotchSight(48, 15, 16);
    gun.FrontSight(256, 15, Guard::None);
    gun.HoldAsPistol(-70, 14);
    return gun.Finish();
}

} // namespace

std::vector<WeaponDesign> Pistols() {
    return {{"waltherPP", WaltherPP},
            {"glock17", Glock17},
            {"colt1911", Colt1911},
            {"desertEagle", DesertEagle},
            {"magnum357", Magnum357}};
}

} // namespace kelmar::content
