/*
 * Builds ten hand weapons as meshes and lists them by id. Each builder fills a local Model with
 * handle parts and a head or blade, then passes it to Finish, which bakes it and measures the
 * result. Outlines are flat (z, y) pairs while the mesh is (x, y, z) with x as thickness, so the
 * helpers swap the pair when they make points. Most cutting parts go through AddBlade, which joins
 * a list of cuts from first to last, so the order of the cuts sets the shape.
 */
#include "content/items/millimetres.h"
#include "content/items/weapons/armoury.h"

// In millimetres, with side views given as (z, y): the handle runs up through the fist, and the edge looks forwards.

namespace kelmar::content {
namespace {

using namespace palette;

/// One place along a blade: its back, and its edge across from that.
struct Cut {
    // The Vec2's x holds the model's z, and its y holds the height.
    Vec2 back;
    // Equal to the back at a point. AddBlade compares the two exactly, so a tip has to repeat the
    // same numbers.
    Vec2 edge;
};

// Builders name only the members they change, and the rest keep these defaults. The initialisers
// have to follow the order of declaration.
struct BladeStyle {
    float thickness = 5;
    /// The share of the width that is ground down to the edge.
    float grind = 0.35f;
    Color flat = STEEL;
    Color ground = CHROME.Shaded(1.1f);
};

// Turns each cut into a loop of five points: ridge, edge, ridge on the other side, then the two
// corners of the back. Bridge joins the loops into a skin. The colouring below depends on both the
// count of five and this order, so a change to the section needs a new test there.
void AddBlade(Model& model, const std::vector<Cut>& cuts, const BladeStyle& style) {
    std::vector<std::vector<Vec3>> loops;
    for (const Cut& cut : cuts) {
        // Where back and edge coincide, the half thickness drops to zero and the five points fall
        // on one spot, which closes the blade to a tip. Without this the blade would end in a
        // short line as wide as its thickness.
        const float x = cut.back == cut.edge ? 0 : style.thickness / 2;
        // Measured from the edge. The kitchen knife's first cut runs from z -12 to 36 with a grind
        // of 0.22, so the ridge lies 0.22 * 48 = 10.56 behind the edge, at z 25.44.
        const Vec2 ridge = Lerp(cut.edge, cut.back, style.grind);
        loops.push_back({{x, ridge.y, ridge.x},
                         {0, cut.edge.y, cut.edge.x},
                         {-x, ridge.y, ridge.x},
                         {-x, cut.back.y, cut.back.x},
                         {x, cut.back.y, cut.back.x}});
    }
    Shape blade = Bridge(loops);
    for (Shape::Face& face : blade.faces) {
        const std::span<const int> corners = blade.CornersOf(face);
        // Of each loop's five points, the first three bound the ground part.
        if (std::ranges::all_of(corners, [](int point) { return point % 5 < 3; })) face.color = style.ground;
    }
    model.Add(blade, style.flat);
}

/// Oval in section, through (z, y, half depth) points.
Shape Haft(const std::vector<Vec3>& points, float halfWidth) {
    // Each point's z is a half depth, not a position: (0, -184, 14) becomes a ring centred at
    // height -184 with a half depth of 14 along z.
    std::vector<Ring> rings;
    for (const Vec3& point : points) rings.push_back({{0, point.y, point.x}, {halfWidth, point.z}});
    return Loft(rings, {.axis = UP});
}

/// Bands of cord or tape round a straight handle.
Shape Wrapping(float from, float to, Vec2 radii, int turns, Color groove) {
    std::vector<Ring> rings;
    // Even rings are narrow and take the groove colour, odd ones bulge. Counting to 2 * turns
    // inclusive puts a groove at both ends. The katana's 8 turns make 17 rings, 14.5 apart over
    // its 232 of handle. Turns must be at least 1, or the division is zero by zero.
    for (int i = 0; i <= 2 * turns; ++i) {
        const float y = Lerp(from, to, static_cast<float>(i) / static_cast<float>(2 * turns));
        rings.push_back(
            {{0, y, 0}, radii * (i % 2 == 0 ? 0.93f : 1.04f), {}, i % 2 == 0 ? std::optional(groove) : std::nullopt});
    }
    return Loft(rings);
}

// Each rivet is one rod right through the part, so both heads come from a single shape. The width
// has to exceed the part's thickness for them to show: 25 through the machete's 24 handle leaves
// 0.5 on each side.
void AddRivets(Model& model, const std::vector<Vec2>& places, float width, Color color = BRASS, float radius = 3.2f) {
    for (const Vec2& at : places) model.Add(Rod({-width / 2, at.y, at.x}, {width / 2, at.y, at.x}, radius, 6), color);
}

WeaponModel Finish(const Model& model) {
    WeaponModel weapon{.body = MakeAsset(BakeMillimetres(model))};
    // Measured on the baked mesh rather than the Model, so the bounds are in the units of the body
    // they describe. The body has to be set first.
    weapon.bounds = weapon.body->CalculateBounds();
    return weapon;
}

WeaponModel KitchenKnife() {
    Model m;
    m.Add(ExtrudeSide({{-12, 58}, {11, 58}, {9, 20}, {12, -30}, {11, -44}, {19, -58}, {10, -68}, {-9, -64}, {-14, -20}},
                      18, 4),
          POLYMER);
    AddRivets(m, {{-1, 36}, {-1, -2}, {0, -42}}, 19, CHROME);
    // Covers the joint, since the handle ends at 58 and the blade starts at 66.
    m.Add(BoxBetween({-8, 56, -13}, {8, 68, 14}, 2), STEEL);
    AddBlade(m,
             {{{-12, 66}, {36, 66}},
              {{-12, 150}, {34, 150}},
              {{-11, 210}, {24, 214}},
              {{-8, 250}, {10, 254}},
              {{-3, 278}, {-3, 278}}},
             {.thickness = 3, .grind = 0.22f, .flat = CHROME.Shaded(0.88f)});
    return Finish(m);
}

WeaponModel Machete() {
    Model m;
    m.Add(ExtrudeSide({{-16, 70}, {20, 70}, {13, 48}, {15, -36}, {30, -60}, {22, -76}, {-10, -72}, {-18, -30}}, 24, 5),
          WOOD);
    AddRivets(m, {{-1, 46}, {-1, 0}, {2, -48}}, 25);
    AddBlade(m,
             {{{-15, 68}, {22, 68}},
              {{-15, 220}, {30, 220}},
              {{-16, 380}, {48, 380}},
              {{-19, 450}, {46, 462}},
              {{-23, 495}, {20, 512}},
              {{-28, 530}, {-28, 530}}},
             {.thickness = 4, .grind = 0.25f, .flat = IRON});
    // A dark disc standing 0.3 proud of each face of the 4 thick blade looks like a drilled hole
    // without cutting the mesh.
    AddRivets(m, {{-2, 440}}, 4.6f, SOOT, 6);
    return Finish(m);
}

WeaponModel Katana() {
    Model m;
    m.Add(Wrapping(-170, 62, {12, 17}, 8, LINEN), NAVY);
    m.Add(Haft({{0, -184, 14}, {0, -168, 17}}, 12.5f), BRASS);
    m.Add(Cylinder(41, 7, 10, 2).Scaled({0.85f, 1, 1}).At(0, 62, 0), BRASS.Shaded(0.75f));
    m.Add(BoxBetween({-5, 68, -17}, {5, 96, 18}), BRASS);
    std::vector<Cut> cuts;
    // The back sweeps away with the square of the distance, so the curve is slight near the guard:
    // at 0.4 it is at z -25.92 and height 370. The samples stop at 0.95 because the tip is added
    // by hand after the loop.
    for (const float along : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.95f}) {
        const Vec2 back{-16 - 62 * along * along, 90 + 700 * along};
        cuts.push_back({back, back + Vec2{33 - 7 * along, 6 * along}});
    }
    cuts.push_back({{-80, 800}, {-80, 800}});
    AddBlade(m, cuts, {.thickness = 7, .grind = 0.55f});
    return Finish(m);
}

WeaponModel TacticalKatana() {
    Model m;
    m.Add(Wrapping(-130, 60, {12, 17}, 7, OLIVE.Shaded(0.6f)), OLIVE);
    m.Add(ExtrudeSide({{-16, -128}, {16, -128}, {14, -150}, {0, -168}, {-14, -150}}, 9, 2), GUNMETAL);
    AddRivets(m, {{0, -146}}, 9.6f, SOOT, 6);
    m.Add(ExtrudeSide({{-30, 58}, {34, 58}, {42, 76}, {24, 70}, {-24, 70}, {-34, 78}}, 22, 2), GUNMETAL);
    AddBlade(m, {{{-18, 68}, {20, 68}}, {{-20, 360}, {18, 360}}, {{-26, 610}, {12, 604}}, {{-28, 680}, {-28, 680}}},
             {.thickness = 7, .grind = 0.33f, .flat = POLYMER});
    // Teeth along the back, 18 tall and 20 apart, which leaves 2 between them. Their roots at z
    // -17 lie inside the blade, whose back is at -18 or beyond.
    for (int i = 0; i < 7; ++i) {
        const float y = 96 + 20 * static_cast<float>(i);
        m.Add(ExtrudeSide({{-17, y}, {-28, y + 2}, {-17, y + 18}}, 5), GUNMETAL);
    }
    // Half a width of 3.8 against the blade's 3.5 lifts these plates 0.3 clear of the flat, so the
    // surfaces do not coincide.
    for (const float y : {280.0f, 350.0f, 420.0f}) m.Add(BoxBetween({-3.8f, y, -13}, {3.8f, y + 48, -7}), IRON);
    return Finish(m);
}

WeaponModel Shadowstrike() {
    constexpr Color VIOLET = Color::Hex(0x8f7fd0);
    Model m;
    m.Add(
        ExtrudeSide(
            {{-15, 56}, {26, 58}, {13, 40}, {17, 24}, {11, 10}, {16, -6}, {11, -22}, {18, -50}, {-4, -58}, {-17, -20}},
            20, 4),
        RUBBER);
    AddRivets(m, {{-2, 34}, {-1, -30}}, 21, VIOLET);
    m.Add(Torus(17, 8, 10, 4).Turned(0, 0, 90).At(0, -70, 10), GUNMETAL);
    // The back climbs faster than the edge, 242 against 220 by the fifth cut, which keeps the cuts
    // across the blade as it curls forwards.
    AddBlade(m,
             {{{-15, 54}, {20, 54}},
              {{-19, 110}, {17, 104}},
              {{-10, 166}, {27, 148}},
              {{16, 214}, {44, 186}},
              {{48, 242}, {62, 220}},
              {{86, 254}, {86, 254}}},
             {.thickness = 6, .grind = 0.36f, .flat = POLYMER, .ground = VIOLET});
    for (const float y : {62.0f, 78.0f, 94.0f})
        m.Add(ExtrudeSide({{-14, y}, {-26, y + 2}, {-16, y + 15}}, 4), GUNMETAL);
    return Finish(m);
}

WeaponModel Soulreaper() {
    Model m;
    m.Add(Wrapping(-100, 64, {13, 17}, 6, BLOOD), RUBBER);
    m.Add(Lathe({{0, -150}, {20, -116}, {14, -98}}, 6), IRON);
    m.Add(ExtrudeSide({{-58, 104}, {-40, 62}, {40, 62}, {62, 20}, {58, 76}, {30, 92}, {-30, 88}}, 22, 4), IRON);
    m.Add(Ellipsoid({15, 10, 10}, 6, 4).At(0, 77, 0), SIGNAL_RED);
    AddBlade(m,
             {{{-24, 86}, {26, 86}},
              {{-28, 200}, {20, 200}},
              {{-36, 340}, {40, 330}},
              {{-36, 470}, {56, 440}},
              {{-10, 570}, {74, 506}},
              {{50, 630}, {108, 556}},
              {{120, 640}, {142, 590}},
              {{196, 596}, {196, 596}}},
             {.thickness = 9, .grind = 0.3f, .flat = POLYMER, .ground = SIGNAL_RED});
    // The spikes grow towards the tip: reach goes from 56 to 80 while the height goes from 210 to
    // 426. Their roots at z -26 are buried in the blade, and each point hangs 8 below its root.
    for (int i = 0; i < 5; ++i) {
        const float y = 210 + 54 * static_cast<float>(i), reach = 56 + 6 * static_cast<float>(i);
        m.Add(ExtrudeSide({{-26, y}, {-reach, y - 8}, {-26, y + 46}}, 6), GUNMETAL);
    }
    AddRivets(m, {{-6, 400}, {2, 460}, {22, 520}}, 9.6f, BLOOD, 9);
    return Finish(m);
}

WeaponModel SmallScythe() {
    Model m;
    m.Add(Lathe({{9, -72}, {17, -60}, {14, -30}, {17, 10}, {12, 54}}, 8), PALE_WOOD);
    m.Add(Cylinder(13, 16, 8).At(0, 52, 0), BRASS);
    std::vector<Cut> cuts{{{-6, 66}, {6, 66}}, {{-8, 104}, {6, 110}}};
    // Both arcs must yield the same number of points, because the loop counts along the back and
    // uses the same index for the edge. The edge has the smaller radius, 100 against 122, which
    // puts it on the inside of the curve.
    const Outline back = Arc({52, 222}, 122, 222, 38, 8), edge = Arc({62, 216}, 100, 218, 44, 8);
    for (size_t i = 0; i < back.size(); ++i) cuts.push_back({back[i], edge[i]});
    cuts.push_back({{178, 240}, {178, 240}});
    AddBlade(m, cuts, {.thickness = 5, .grind = 0.4f, .flat = Lerp(IRON, RUST, 0.35f)});
    return Finish(m);
}

WeaponModel SmallAxe() {
    Model m;
    m.Add(Haft({{12, -84, 20}, {2, -60, 16}, {-3, 10, 15}, {5, 120, 15}, {4, 220, 16}, {0, 306, 17}}, 11), PALE_WOOD);
    m.Add(ExtrudeSide({{-42, 246}, {-16, 242}, {26, 238}, {26, 296}, {-42, 294}}, 28, 3), FADED_RED);
    // The cuts are stacked from the bottom of the axe head to its top, with no tip. Their backs at
    // z 24 sit 2 inside the block, which ends at 26.
    AddBlade(m, {{{24, 240}, {98, 200}}, {{24, 258}, {112, 238}}, {{24, 278}, {116, 278}}, {{24, 295}, {110, 312}}},
             {.thickness = 17, .grind = 0.34f, .flat = FADED_RED});
    return Finish(m);
}

WeaponModel TacticalAxe() {
    Model m;
    m.Add(ExtrudeSide({{-12, -70}, {2, -104}, {16, -70}, {12, 120}, {16, 300}, {-14, 300}, {-10, 120}}, 10, 2),
          GUNMETAL);
    m.Add(Wrapping(-66, 84, {12, 18}, 6, TAN.Shaded(0.65f)), TAN);
    AddBlade(m,
             {{{14, 268}, {66, 248}},
              {{14, 272}, {92, 196}},
              {{14, 284}, {112, 250}},
              {{14, 300}, {116, 300}},
              {{14, 318}, {106, 338}}},
             {.thickness = 10, .grind = 0.22f, .flat = POLYMER});
    m.Add(ExtrudeSide({{18, 266}, {18, 320}, {-40, 316}, {-104, 280}, {-40, 284}, {-18, 266}}, 13, 3), POLYMER);
    AddRivets(m, {{0, 300}, {0, 278}}, 15, STEEL, 4);
    AddRivets(m, {{40, 296}, {62, 292}}, 10.6f, SOOT, 7);
    return Finish(m);
}

WeaponModel Pickaxe() {
    Model m;
    m.Add(Haft({{0, -130, 19}, {0, -100, 16}, {0, 300, 16}, {0, 520, 23}}, 14), WOOD);
    m.Add(Wrapping(-70, 70, {16, 18}, 4, CANVAS.Shaded(0.7f)), CANVAS);
    m.Add(Box({42, 62, 62}, 8).At(0, 478, 0), IRON);
    // Lofted along z, from a wide, thin chisel end at -240 to a ring of zero size at 268, which
    // closes the pick to a point. The rings marked STEEL give the worn ends their own colour.
    m.Add(Loft({{{0, 404, -240}, {26, 1.5f}, {}, STEEL},
                {{0, 444, -176}, {22, 8}},
                {{0, 472, -96}, {15, 14}},
                {{0, 482, 0}, {17, 22}},
                {{0, 472, 100}, {13, 15}},
                {{0, 440, 190}, {8, 9}, {}, STEEL},
                {{0, 388, 268}, {0, 0}}},
               {.section = Squarish(0.3f)}),
          Lerp(IRON, RUST, 0.3f));
    return Finish(m);
}

} // namespace

std::vector<WeaponDesign> MeleeWeapons() {
    return {{"kitchenKnife", KitchenKnife}, {"smallScythe", SmallScythe}, {"smallAxe", SmallAxe},
            {"machete", Machete},           {"pickaxe", Pickaxe},         {"tacticalAxe", TacticalAxe},
            {"shadowstrike", Shadowstrike}, {"katana", Katana},           {"tacticalKatana", TacticalKatana},
            {"soulreaper", Soulreaper}};
}

} // namespace kelmar::content
