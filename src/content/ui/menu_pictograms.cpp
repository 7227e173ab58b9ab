/*
 * Draws the pictograms for menus, with strokes for the plain signs and joined and cut shapes for
 * the rest. Chevron and Dash are each drawn in one direction and turned for the others. MenuFigure
 * gives an empty result for a pictogram of another group.
 */
#include "content/ui/pictogram_figures.h"

namespace kelmar::content::flat {
namespace {

constexpr float LINE = 12;

Figure Chevron() {
    return Stroke({{36, 18}, {68, 50}, {36, 82}}, LINE + 1);
}

Figure Dash() {
    return Stroke({{16, 50}, {84, 50}}, LINE);
}

Figure GamepadFigure() {
    const Figure shell = Slab({12, 24}, {88, 64}, 18) | Stroke({{25, 44}, {16, 69}}, 24).Mirrored();
    const Figure cross = Stroke({{22, 44}, {38, 44}}, 6) | Stroke({{30, 36}, {30, 52}}, 6);
    return shell - cross - Disc({65, 49}, 4.5f) - Disc({75, 39}, 4.5f);
}

Figure GlobeFigure() {
    // The two discs overlap in a lens from x 30 to 70, reaching about 40.5 units above and below
    // the middle, so its tips meet the hoop.
    const Figure meridian = (Disc({81, 50}, 51) & Disc({19, 50}, 51)).Edge(5.5f);
    return Hoop(MIDDLE, 41, 7) | meridian | Stroke({{13, 37}, {87, 37}}, 5.5f) | Stroke({{13, 63}, {87, 63}}, 5.5f);
}

} // namespace

std::optional<Figure> MenuFigure(Pictogram pictogram) {
    using enum Pictogram;
    switch (pictogram) {
        case Settings:
            // The tooth is grown first and then repeated every 45 degrees. Its base at y 22
            // reaches into the disc, whose top is at 17, so no gap opens between them.
            return (Disc(MIDDLE, 33) | Patch({{45, 7}, {55, 7}, {58, 22}, {42, 22}}).Grown(2).Repeated(8)) -
                   Disc(MIDDLE, 15);
        case Close: return Stroke({{20, 20}, {80, 80}}, LINE).Mirrored();
        case Check: return Stroke({{14, 54}, {38, 77}, {86, 26}}, LINE + 1);
        case Plus: return Dash() | Dash().Turned(90);
        case Minus: return Dash();
        case ArrowLeft: return Chevron().Turned(180);
        case ArrowRight: return Chevron();
        // Angles run clockwise, so -90 turns the chevron, which points right, upwards.
        case ArrowUp: return Chevron().Turned(-90);
        case ArrowDown: return Chevron().Turned(90);
        case Lock:
            // The keyhole is cut after body and shackle are joined: the shackle's lower end,
            // around y 70, would otherwise fill part of it.
            return (Slab({17, 42}, {83, 93}, 8) | Slab({31, 11}, {69, 70}, 19).Edge(9)) - Disc({50, 62}, 7) -
                   Stroke({{50, 62}, {50, 77}}, 6.5f);
        case Trash:
            return (Patch({{25, 35}, {75, 35}, {70, 89}, {30, 89}}).Grown(4) -
                    Stroke({{40, 44}, {41, 80}}, 5.5f).Mirrored()) |
                   Stroke({{16, 22}, {84, 22}}, 8) | Slab({37, 8}, {63, 22}, 4);
        case Warning:
            return Patch({{50, 15}, {89, 83}, {11, 83}}).Grown(6) - Stroke({{50, 37}, {50, 60}}, 9) -
                   Disc({50, 75}, 5.5f);
        case Spinner: return Arc(MIDDLE, 38, 11, 0, 270);
        case Gamepad: return GamepadFigure();
        case Display:
            return Slab({10, 16}, {90, 70}, 5).Edge(7) | Slab({44, 70}, {56, 86}) | Stroke({{30, 87}, {70, 87}}, 7) |
                   Patch({{22, 60}, {40, 34}, {53, 50}, {62, 42}, {78, 60}});
        case Globe: return GlobeFigure();
        // The fold starts and ends beyond the envelope's sides, so the cut goes right through
        // them.
        case Mail: return Slab({8, 20}, {92, 80}, 7) - Stroke({{6, 24}, {50, 57}, {94, 24}}, 6);
        case Chat:
            return (Slab({8, 14}, {92, 72}, 14) | Patch({{26, 68}, {48, 68}, {24, 90}}).Grown(2)) -
                   Disc({30, 43}, 6).Mirrored() - Disc({50, 43}, 6);
        default: return {};
    }
}

} // namespace kelmar::content::flat
