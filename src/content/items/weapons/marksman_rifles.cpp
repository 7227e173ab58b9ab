/*
 * Builds three long rifles from fixed measurements and lists them by id. Each builder owns a
 * Gunsmith, adds parts to it call by call and returns the result of Finish, so no state passes
 * between guns. Side views share one frame: the first number runs along the gun and grows towards
 * the muzzle, the second is height. Parts join only because their numbers overlap, so moving one
 * means checking its neighbours.
 */
#include "content/items/weapons/armoury.h"
#include "content/items/weapons/gunsmith.h"

namespace kelmar::content {
namespace {

using namespace palette;

WeaponModel Awp() {
    constexpr Color CHASSIS = Color::Hex(0x66784a);
    Gunsmith gun(62);
    // The stock is two pieces, above and below the thumb hole.
    gun.Slab({{-290, -2}, {-60, -2},  {-40, -12},  {470, -8},    {478, -30},   {452, -52},   {230, -66},
              {96, -66},  {92, -46},  {36, -46},   {14, -134},   {-34, -134},  {-10, -54},   {-28, -36},
              {-72, -38}, {-92, -70}, {-78, -106}, {-110, -104}, {-190, -100}, {-214, -128}, {-290, -128}},
             46, CHASSIS, 7);
    // One outline cannot enclose a hole, so the slab leaves the thumb hole open between the grip's
    // foot at (-34, -134) and the stock at (-78, -106). This strap closes that gap.
    gun.Strap({{-96, -98}, {-24, -124}}, 20, 32, CHASSIS);
    gun.Hull({{-240, -6, 20, 38}, {-110, -6, 20, 38}}, POLYMER, 0.6f);
    gun.Butt(-288, {-130, 2}, 46, RUBBER, 24);
    gun.Pins({{-250, -60}, {-140, -56}, {250, -34}, {420, -30}}, 46, POLYMER, 4.5f);
    gun.Trigger(62, -46);
    gun.HoldAt(-88, 16);
    gun.Hull({{-14, -14, 22, 36}, {226, -14, 22, 36}}, GUNMETAL, 0.45f);
    gun.Turned({{224, 15}, {810, 10.5f}}, 0, GUNMETAL);
    // Starts at 806, 4 before the barrel's end at 810, so the joint leaves no gap. Its front face
    // and the Muzzle call share 872 and have to move together.
    gun.Hull({{806, -14, 14, 32}, {872, -14, 14, 32}}, POLYMER);
    gun.Slots({816, 862}, {-7, 7}, 2, 32);
    gun.Muzzle(872, 6);
    gun.Magazine({.top = {148, -30}, .length = 66, .depth = 88, .lean = 3, .width = 28, .color = POLYMER});
    gun.EjectionPort({100, 186}, {-2, 13}, 36);
    // The point given to AsBolt is also the centre of the knob. The rod stops at (50, -20, 4),
    // under 3 from that centre, so the knob of radius 11 hides its end.
    gun.AsBolt({52, -22, 4}, 95, [&] {
        gun.Pipe({-44, 90}, 4, 11, STEEL, 6);
        gun.Add(Rod({0, 6, 10}, {50, -20, 4}, 4, 4), STEEL);
        gun.Add(Ellipsoid(Vec3{11}, 6, 3).At(52, -22, 4), POLYMER);
    });
    gun.Scope({-50, 300}, 20, 30);
    gun.SupportAt({262, -40});
    return gun.Finish();
}

WeaponModel Dragunov() {
    Gunsmith gun(64);
    gun.Hull({{-22, -36, 6, 34}, {246, -32, 8, 34}}, GUNMETAL, 0.15f);
    gun.Hull({{-22, 0, 12, 28}, {4, 0, 28, 31}, {250, 0, 28, 31}}, IRON, 0.75f);
    // The stock is a frame, whose front post is the grip.
    gun.Slab({{-290, -8},
              {-90, -6},
              {-20, 2},
              {-20, -34},
              {34, -34},
              {12, -130},
              {-36, -128},
              {-12, -52},
              {-36, -34},
              {-236, -40},
              {-248, -96},
              {-246, -130},
              {-290, -132}},
             32, RED_WOOD, 5);
    // Closes the bottom of the frame, from the butt at z -256 to the foot of the grip at z -24,
    // because the slab's outline stays open there.
    gun.Strap({{-256, -116}, {-130, -96}, {-24, -118}}, 22, 26, RED_WOOD);
    gun.Hull({{-214, -16, 16, 40}, {-110, -16, 16, 40}}, LEATHER, 0.7f);
    gun.Butt(-288, {-133, -6}, 34, GUNMETAL, 8);
    gun.Trigger(62, -35);
    gun.HoldAt(-82, 16);
    gun.Hull({{246, -28, 34, 46}, {500, -20, 32, 40}}, RED_WOOD, 0.65f);
    gun.Slots({290, 470}, {6, 15}, 3, 45);
    gun.Slots({290, 470}, {-9, -2}, 3, 45);
    gun.Strap({{498, 22}, {590, 22}, {612, 2}}, 14, 13, GUNMETAL);
    gun.Barrel({496, 850}, 8);
    gun.FlashHider(74, 10.5f);
    gun.Slab({{832, 6}, {856, 6}, {850, 40}, {840, 40}}, 12, POLYMER);
    gun.Magazine({.top = {150, -24}, .length = 104, .depth = 78, .lean = 6, .curve = 18, .width = 26});
    gun.EjectionPort({120, 206}, {6, 18}, 31);
    gun.ChargingHandle({204, 12}, 42, 100);
    gun.Scope({-40, 250}, 26, 19, Color::Hex(0x7c8386));
    // Begins at -40, the rear end of the scope, and flares back to -84, where the eyepiece sits.
    // Shifting the scope means shifting both.
    gun.Turned({{-84, 22}, {-66, 17}, {-40, 19}}, 64, RUBBER);
    gun.Eyepiece(-84, 17);
    gun.SupportAt({278, -6});
    return gun.Finish();
}

WeaponModel SpringfieldM1A() {
    Gunsmith gun(38);
    // The whole stock is one hull of (z, bottom, top, width) stations: 122 deep at the butt, from
    // -142 to -20, and 26 deep at the fore end.
    gun.Hull({{-290, -142, -20, 42},
              {-150, -96, -14, 42},
              {-66, -70, -14, 38},
              {-46, -98, -26, 36},
              {-16, -90, -18, 34},
              {14, -54, -8, 36},
              {70, -50, -2, 46},
              {250, -48, 0, 48},
              {560, -26, 0, 36}},
             DARK_WOOD.Shaded(1.25f), 0.6f);
    gun.Butt(-290, {-143, -19}, 43, GUNMETAL, 8);
    gun.HoldAt(-50, 42);
    gun.Trigger(80, -50);
    gun.Hull({{34, -6, 8, 30}, {60, -6, 20, 34}, {240, -6, 18, 34}}, IRON, 0.5f);
    // Crosses the gun at height 18 and z 72, the same two numbers that RingSight gets below, so
    // its ends show on both sides of the sight.
    gun.Add(Rod({-22, 18, 72}, {22, 18, 72}, 8, 6), GUNMETAL);
    gun.Hull({{242, -4, 22, 36}, {520, -4, 17, 30}}, Color::Hex(0x4e3428), 0.7f);
    gun.Slots({280, 480}, {3, 9}, 6, 35);
    gun.Hull({{548, -28, 13, 38}, {564, -28, 13, 38}}, GUNMETAL, 0.7f);
    gun.Pipe({560, 660}, -19, 8, IRON, 6);
    gun.Barrel({516, 740}, 9);
    gun.FlashHider(76, 10.5f);
    gun.Magazine({.top = {172, -24}, .length = 130, .depth = 76, .lean = 9, .width = 26});
    gun.EjectionPort({130, 214}, {1, 12}, 34);
    gun.ChargingHandle({214, 5}, 42, 95);
    gun.RingSight(72, 18);
    gun.FrontSight(748, 6, Guard::Ears);
    gun.SupportAt({274, -26});
    return gun.Finish();
}

} // namespace

std::vector<WeaponDesign> MarksmanRifles() {
    return {{"awp", Awp}, {"dragunov", Dragunov}, {"springfieldM1A", SpringfieldM1A}};
}

} // namespace kelmar::content
