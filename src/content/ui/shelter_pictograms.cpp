/*
 * Draws the shelter's pictograms by joining simple shapes with |, cutting with - and trimming with
 * &. Several are drawn on one side and mirrored, or drawn at a handy size and then scaled and
 * moved into place. ShelterFigure gives an empty result for other groups' pictograms, so that
 * FigureOf can ask the next one.
 */
#include "content/ui/pictogram_figures.h"

namespace kelmar::content::flat {
namespace {

Figure Bust() {
    // The slab goes down to y 120 but is trimmed at 90, which keeps the shoulders round and the
    // base flat.
    return Disc({50, 30}, 19) | (Slab({15, 55}, {85, 120}, 27) & Slab({0, 0}, {100, 90}));
}

Figure Coin() {
    const Figure letter = Stroke({{41, 33}, {41, 67}}, 7.5f) | Stroke({{61, 33}, {45, 50}, {62, 67}}, 7.5f);
    return Disc(MIDDLE, 45) - Hoop(MIDDLE, 35.5f, 3.5f) - letter;
}

Figure Gem() {
    // The facet lines may run past the gem, since they are only cut out of it.
    const Figure facets = Stroke({{0, 39}, {100, 39}}, 3.5f) | Stroke({{42, 12}, {33, 39}, {50, 92}}, 3.5f).Mirrored();
    return Patch({{27, 16}, {73, 16}, {92, 39}, {50, 88}, {8, 39}}).Grown(2) - facets;
}

Figure Canister() {
    const Figure can = Patch({{22, 38}, {44, 14}, {78, 14}, {78, 88}, {22, 88}}).Grown(5) - Slab({48, 17}, {75, 26}, 4);
    const Figure ribs = Stroke({{33, 46}, {67, 80}}, 4.5f).Mirrored() | Slab({42, 55}, {58, 71}, 2);
    // The slab is turned about its own centre, (23, 18.5), so it stays in place.
    return (can - ribs) | Slab({46, 59}, {54, 67}) | Slab({13, 14}, {33, 23}, 2).Turned(-47, {23, 18.5f});
}

Figure RifleFigure() {
    const Figure stock = Patch({{-4, 45}, {22, 43}, {22, 53}, {-4, 63}}).Grown(1);
    const Figure grip = Patch({{28, 52}, {37, 52}, {32, 70}, {23, 68}}).Grown(0.5f);
    const Figure magazine = Patch({{46, 52}, {57, 52}, {59, 64}, {65, 73}, {55, 78}, {48, 66}}).Grown(0.5f);
    // Drawn level, the rifle is 111 units long, from -5 to 106, and overruns the sheet. The turn,
    // counter-clockwise, brings its length to about 94 units across, before it is scaled down.
    return (stock | grip | magazine | Slab({20, 40}, {82, 53}, 3) | Slab({80, 43}, {106, 48}, 1) |
            Slab({92, 35}, {96, 45}) | Slab({34, 35}, {44, 42}, 1))
        .Turned(-32)
        .Scaled(0.94f)
        .Moved({-1, -3});
}

Figure ScalesFigure() {
    const Figure pan = (Disc({22, 56}, 18) & Slab({0, 58}, {50, 100})) | Stroke({{7, 58}, {22, 25}, {37, 58}}, 3.5f);
    return pan.Mirrored() | Stroke({{20, 23}, {80, 23}}, 6) | Stroke({{50, 14}, {50, 86}}, 7) |
           Slab({30, 83}, {70, 92}, 4) | Disc({50, 16}, 7);
}

} // namespace

std::optional<Figure> ShelterFigure(Pictogram pictogram) {
    using enum Pictogram;
    switch (pictogram) {
        case Coins: return Coin();
        case Points: return Gem();
        case Fuel: return Canister();
        case Shelter:
            // The door reaches below the wall's lower edge at y 90, so the opening goes right
            // through it.
            return Stroke({{8, 48}, {50, 11}, {92, 48}}, 8) |
                   (Patch({{21, 53}, {50, 27}, {79, 53}, {79, 88}, {21, 88}}).Grown(2) - Slab({41, 60}, {59, 100}, 3));
        case Compass:
            return Hoop(MIDDLE, 41, 7) |
                   (Patch({{50, 21}, {61, 50}, {50, 79}, {39, 50}}).Grown(1).Turned(45) - Disc(MIDDLE, 4.5f));
        case Rifle: return RifleFigure();
        case Shirt:
            // The half shirt passes the middle line by 1 unit even before it is grown, so the two
            // halves join without a seam.
            return Patch({{51, 16}, {32, 16}, {8, 32}, {17, 49}, {29, 43}, {29, 86}, {51, 86}}).Grown(2).Mirrored() -
                   Disc({50, 12}, 14);
        case Scales: return ScalesFigure();
        case Gift:
            // The cut, 7 units wide, goes through lid and box before the bow is added, so it
            // leaves the bow whole.
            return ((Slab({10, 32}, {90, 50}, 3) | Slab({16, 54}, {84, 92}, 4)) - Slab({46.5f, 30}, {53.5f, 100})) |
                   Stroke({{49, 29}, {34, 12}, {26, 15}, {27, 25}, {49, 29}}, 5.5f).Mirrored();
        case Advert:
            return (Slab({8, 28}, {92, 90}, 9) - Patch({{41, 45}, {64, 59}, {41, 73}}).Grown(2.5f)) |
                   Stroke({{33, 9}, {50, 28}}, 6).Mirrored();
        // The bust in front also takes a gap of 4 units out of the one behind, which keeps their
        // outlines apart.
        case Friends: return Bust().Scaled(0.84f).Moved({-15, 5}).Over(Bust().Scaled(0.72f).Moved({20, -2}), 4);
        case AddFriend:
            return Bust().Scaled(0.9f).Moved({-13, 3}) | Stroke({{68, 40}, {94, 40}}, 8) |
                   Stroke({{81, 27}, {81, 53}}, 8);
        case Person: return Bust();
        case Crown:
            return Patch({{18, 68}, {10, 28}, {33, 46}, {50, 18}, {67, 46}, {90, 28}, {82, 68}}).Grown(2.5f) |
                   Slab({16, 75}, {84, 85}, 3);
        // Inside this switch, Star alone means the enumerator brought in by using enum, so the
        // function needs its namespace.
        case Star: return flat::Star({50, 54}, 43).Grown(2.5f);
        default: return {};
    }
}

} // namespace kelmar::content::flat
