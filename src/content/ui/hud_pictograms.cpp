/*
 * Draws the pictograms of the HUD and the map as figures joined, cut and mirrored out of simple
 * shapes. HudFigure picks one by its pictogram and gives an empty result for those of other
 * groups, on which FigureOf goes on to the next group.
 */
#include "content/ui/pictogram_figures.h"

namespace kelmar::content::flat {
namespace {

Figure BackpackFigure() {
    const Figure bag = Slab({22, 18}, {78, 70}, 22) | Slab({22, 50}, {78, 92}, 8) | Arc({50, 19}, 10, 5, -90, 90);
    const Figure pocket =
        Slab({33, 58}, {67, 83}, 4).Edge(4) | Slab({33, 66}, {67, 69}) | Stroke({{40, 40}, {60, 40}}, 4);
    return (bag - pocket) | Slab({9, 56}, {18, 85}, 4).Mirrored();
}

Figure SkullFigure() {
    const Figure bone = Disc({50, 42}, 35) | Slab({30, 60}, {70, 92}, 7) | Slab({18, 48}, {82, 73}, 11);
    const Figure holes =
        Stroke({{33, 47}, {37, 49}}, 19).Mirrored() | Patch({{50, 61}, {54, 70}, {46, 70}}).Grown(1.5f);
    // The cuts between the teeth run past the jaw's lower edge at y 92, so they are open below.
    return bone - holes - Stroke({{43, 82}, {43, 95}}, 4).Mirrored();
}

Figure AirDropFigure() {
    // The three discs leave narrow points of canopy between them, near x 36.5 and 63.5, where the
    // inner lines start.
    const Figure scallops = Disc({23.3f, 49}, 14).Mirrored() | Disc({50, 49}, 14);
    const Figure canopy = (Disc({50, 46}, 41) & Slab({0, 0}, {100, 44})) - scallops;
    const Figure lines = (Stroke({{12, 42}, {39, 69}}, 3.5f) | Stroke({{36.5f, 42}, {46, 69}}, 3.5f)).Mirrored();
    return canopy | lines | (Slab({34, 68}, {66, 95}, 3) - Slab({48, 75}, {52, 89}) - Slab({43, 80}, {57, 84}));
}

} // namespace

std::optional<Figure> HudFigure(Pictogram pictogram) {
    using enum Pictogram;
    switch (pictogram) {
        case Heart: return (Disc({31, 36}, 23) | Patch({{17.5f, 50}, {50, 34}, {50, 85}}).Grown(3)).Mirrored();
        case Stamina: return Patch({{60, 6}, {22, 56}, {45, 56}, {38, 94}, {78, 41}, {54, 41}}).Grown(2);
        case AutoFire:
            return Cartridge().Scaled(0.9f).Moved({-30, 0}) | Stroke({{42, 83}, {65, 18}, {88, 83}}, 10) |
                   Stroke({{51, 64}, {79, 64}}, 9);
        // At 18 units wide and 25 apart, the three cartridges keep gaps of 7.
        case BurstFire: return Cartridge().Scaled(0.9f) | Cartridge().Scaled(0.9f).Moved({-25, 0}).Mirrored();
        case SingleFire: return Cartridge().Scaled(0.9f);
        case Crosshair: return Stroke({{50, 8}, {50, 30}}, 5).Repeated(4) | Disc(MIDDLE, 4);
        case Forbidden: return Hoop(MIDDLE, 38, 10) | Stroke({{24, 24}, {76, 76}}, 10);
        case Backpack: return BackpackFigure();
        case Map:
            // The panels are 7 units apart and each grows by 1.5, which leaves seams of 4.
            return (Patch({{10, 24}, {32, 15}, {32, 76}, {10, 85}}) | Patch({{39, 15}, {61, 24}, {61, 85}, {39, 76}}) |
                    Patch({{68, 24}, {90, 15}, {90, 76}, {68, 85}}))
                .Grown(1.5f);
        case Skull: return SkullFigure();
        case Exit:
            return Stroke({{56, 26}, {56, 12}, {12, 12}, {12, 88}, {56, 88}, {56, 74}}, 8) |
                   Stroke({{36, 50}, {88, 50}}, 9) | Stroke({{73, 33}, {90, 50}, {73, 67}}, 9);
        case AirDrop: return AirDropFigure();
        case Radiation:
            // Each wedge is 60 degrees wide, so three of them leave equal gaps. They reach beyond
            // the disc of radius 45, which trims their outer ends round.
            return Disc(MIDDLE, 8.5f) |
                   ((Patch({MIDDLE, {15.4f, 110}, {84.6f, 110}}).Repeated(3) & Disc(MIDDLE, 45)) - Disc(MIDDLE, 14));
        default: return {};
    }
}

} // namespace kelmar::content::flat
