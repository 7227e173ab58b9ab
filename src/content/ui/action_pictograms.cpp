/*
 * Draws the pictograms of actions as figures on a square of about 100 units, with y growing
 * downwards. Simple shapes are joined with `|`, cut with `-` and intersected with `&`, so the
 * order of these steps decides which parts a cut reaches. `ActionFigure` picks the drawing for a
 * pictogram and builds it anew on each call; the longer ones have a function of their own.
 * `Cartridge` lies outside the unnamed namespace, so other sources can use it as well.
 */
#include "content/ui/pictogram_figures.h"

namespace kelmar::content::flat {
namespace {

using Joints = std::vector<Vec2>;

/// A person seen from the side. `trunk` runs from the shoulders to the hips.
Figure Body(Vec2 head, const Joints& trunk, const std::vector<Joints>& arms, const std::vector<Joints>& legs) {
    // Each entry in `arms` and `legs` is one limb, drawn as a single stroke through its joints.
    // The widths are fixed here, so all poses show the same person.
    Figure body = Disc(head, 9) | Stroke(trunk, 16);
    for (const Joints& arm : arms) body = body | Stroke(arm, 8);
    for (const Joints& leg : legs) body = body | Stroke(leg, 10.5f);
    return body;
}

Figure ReloadFigure() {
    // The arc sweeps 120 degrees, from 25 to 145. Repeated twice it covers 240, which leaves 60
    // degrees at each end for an arrowhead.
    const Figure arrow = Arc(MIDDLE, 38, 8, 25, 145) | Patch({{62, 72}, {56, 92}, {79, 95}}).Grown(1).Moved({3, -1});
    return arrow.Repeated(2) | Cartridge().Scaled(0.56f);
}

Figure GrenadeFigure() {
    const Figure grooves =
        Slab({0, 54}, {100, 58}) | Slab({0, 72}, {100, 76}) | Slab({36, 30}, {40, 100}) | Slab({54, 30}, {58, 100});
    // The grooves are cut from the body before the lever is joined on. Cut afterwards, the one
    // from y 54 to 58 would also slice the lever, which reaches down to y 62.
    const Figure body = Stroke({{47, 60}, {47, 69}}, 52) - grooves;
    const Figure lever = Stroke({{44, 15}, {62, 15}, {80, 38}, {84, 62}}, 7);
    return body | Slab({37, 12}, {57, 31}, 2) | lever | Hoop({25, 22}, 10, 4.5f);
}

Figure KnifeFigure() {
    const Figure blade =
        Patch({{41, 56}, {41, 14}, {46, 6}, {47, -8}, {57, 6}, {62, 24}, {62, 56}}) - Stroke({{48, 22}, {48, 48}}, 3);
    const Figure grip = Slab({42, 68}, {58, 104}, 5) - Slab({52, 77}, {60, 80}) - Slab({52, 87}, {60, 90});
    // The knife is laid out upright from y -8 to 104, longer than the square, and fits only
    // because the turn puts it on the diagonal.
    return (blade | Slab({33, 58}, {68, 66}, 4) | grip).Turned(45);
}

Figure FistFigure() {
    // The first finger stands apart from the loop because it ends at y 44, not 47, to make room
    // for the thumb.
    Figure fingers = Stroke({{25, 27}, {25, 44}}, 15);
    for (const Vec2& top : {Vec2{42.5f, 20}, Vec2{60, 22}, Vec2{77, 30}})
        fingers = fingers | Stroke({top, {top.x, 47}}, 15);
    const Figure palm =
        Patch({{22, 56}, {80, 56}, {78, 68}, {66, 80}, {66, 90}, {36, 90}, {36, 80}, {22, 68}}).Grown(4);
    const Figure thumb = Stroke({{18, 62}, {22, 54}, {46, 55}}, 14);
    // The nesting sets the stacking: fingers over the palm, then the thumb over both.
    return thumb.Over(fingers.Over(palm, 3), 3);
}

Figure HandFigure() {
    // The palm is two slabs: one has its corners rounded by 19, and the square one over its upper
    // part fills the top corners again, so only the heel of the hand stays round.
    return Stroke({{36, 20}, {37, 56}}, 11) | Stroke({{50, 12}, {50, 56}}, 11) | Stroke({{64, 17}, {63, 56}}, 11) |
           Stroke({{78, 31}, {75, 60}}, 10.5f) | Slab({31.5f, 50}, {80, 92}, 19) | Slab({31.5f, 50}, {80, 70}) |
           Stroke({{15, 54}, {27, 68}, {42, 83}}, 13);
}

Figure Pistol() {
    const Figure frame = Slab({14, 16}, {88, 34}, 3) | Patch({{22, 32}, {44, 32}, {36, 74}, {14, 74}}).Grown(2) |
                         Slab({38, 30}, {58, 48}, 7).Edge(4.5f) | Slab({79, 12}, {84, 18});
    return frame - Slab({22, 19}, {25, 30}) - Slab({29, 19}, {32, 30});
}

Figure CrateFigure() {
    // Lid and chest leave a seam from y 43 to 47, which the lock, from y 36 to 60, bridges.
    const Figure chest = Slab({10, 22}, {90, 43}, 6) | Slab({14, 47}, {86, 84}, 4);
    const Figure straps = Slab({25, 0}, {29, 100}).Mirrored();
    return (Slab({42, 36}, {58, 60}, 3) - Disc({50, 49}, 3.5f)).Over(chest - straps, 3.5f);
}

} // namespace

Figure Cartridge() {
    // Two discs of radius 45.5, set 76 apart, overlap in a pointed lens 15 wide with its tip near
    // y 9. The slab cuts it off at y 32. The case, grown by 0.5, spans y 35.5 to 82.5 and the base
    // starts at 86, so both gaps are 3.5.
    const Figure bullet = Disc({12, 34}, 45.5f) & Disc({88, 34}, 45.5f) & Slab({0, 0}, {100, 32});
    return bullet | Patch({{43, 36}, {57, 36}, {60, 45}, {60, 82}, {40, 82}, {40, 45}}).Grown(0.5f) |
           Slab({39.5f, 86}, {60.5f, 92}, 1.5f);
}

// Gives an empty optional for a pictogram that has no case here, so a caller must check before it
// draws.
std::optional<Figure> ActionFigure(Pictogram pictogram) {
    using enum Pictogram;
    switch (pictogram) {
        // Grown and scaled, the cartridge is about 104 long, so it needs the turn onto the
        // diagonal to fit.
        case Fire: return Cartridge().Grown(1).Scaled(1.22f).Turned(45);
        case Aim: return Hoop(MIDDLE, 33, 7) | Stroke({{50, 6}, {50, 30}}, 7).Repeated(4) | Disc(MIDDLE, 5.5f);
        case Reload: return ReloadFigure();
        case Grenade: return GrenadeFigure();
        case Knife: return KnifeFigure();
        case Fist: return FistFigure();
        case Holster: return Pistol() | Stroke({{72, 54}, {72, 86}}, 8) | Stroke({{59, 75}, {72, 88}, {85, 75}}, 8);
        case Stand:
            return Body({50, 13}, {{50, 33}, {50, 52}},
                        {{{47, 30}, {36, 42}, {33, 57}}, {{53, 30}, {64, 42}, {67, 57}}},
                        {{{47, 54}, {42, 72}, {40, 91}}, {{53, 54}, {58, 72}, {60, 91}}});
        case Crouch:
            return Body({56, 22}, {{49, 41}, {38, 60}}, {{{51, 40}, {62, 51}, {77, 44}}},
                        {{{40, 62}, {64, 66}, {62, 85}}, {{37, 63}, {38, 85}, {18, 85}}});
        case Prone:
            return Body({78, 40}, {{64, 55}, {43, 63}}, {{{66, 55}, {72, 69}, {90, 66}}},
                        {{{42, 65}, {24, 68}, {8, 66}}}) |
                   Stroke({{6, 81}, {94, 81}}, 4);
        // The feet end at y 73 and 76 and the ground lies at 92; that gap is what shows the leap.
        case Jump:
            return Body({56, 13}, {{52, 32}, {47, 50}},
                        {{{54, 30}, {69, 33}, {80, 19}}, {{50, 30}, {35, 30}, {25, 41}}},
                        {{{48, 52}, {67, 55}, {62, 73}}, {{46, 53}, {39, 68}, {24, 76}}}) |
                   Stroke({{30, 92}, {70, 92}}, 5);
        case Sprint:
            return Body({70, 15}, {{60, 33}, {50, 53}},
                        {{{62, 33}, {73, 46}, {87, 41}}, {{58, 30}, {43, 28}, {34, 40}}},
                        {{{51, 55}, {67, 68}, {61, 89}}, {{49, 55}, {40, 73}, {20, 77}}}) |
                   Stroke({{8, 32}, {24, 32}}, 4.5f) | Stroke({{5, 46}, {22, 46}}, 4.5f) |
                   Stroke({{12, 60}, {30, 60}}, 4.5f);
        case Hand: return HandFigure();
        case Crate: return CrateFigure();
        case Door:
            return (Patch({{24, 12}, {58, 20}, {58, 94}, {24, 86}}).Grown(1.5f) - Disc({50, 56}, 4)) |
                   Stroke({{24, 10}, {76, 10}, {76, 84}, {68, 84}}, 6);
        // The discs overlap from y 26 to 74, which gives the almond shape; `Edge` keeps just its
        // outline.
        case Eye: return (Disc({50, 76}, 50) & Disc({50, 24}, 50)).Edge(7) | (Disc(MIDDLE, 15) - Disc({56, 44}, 5));
        case Camera:
            // The inner disc is joined after the hole of radius 20 is cut, or the cut would remove
            // it too. This leaves a ring 7 wide around the lens.
            return ((Slab({8, 28}, {92, 84}, 9) | Patch({{30, 30}, {38, 18}, {62, 18}, {70, 30}}).Grown(2)) -
                    Disc({50, 55}, 20)) |
                   Disc({50, 55}, 13);
        default: return {};
    }
}

} // namespace kelmar::content::flat
