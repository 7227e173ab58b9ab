/*
 * Adds cloth and pockets to any garment's form, in the garment's dye.
 */
#include "content/people/clothes/garments.h"

namespace kelmar::content {

void AddCloth(Model& model, const Form& garment) {
    constexpr float CREASE_DEGREES = 27;
    model.Add(garment.Surface(Ends::Closed).Smoothed(CREASE_DEGREES), Paint(Dyed(), 0.04f));
}

void AddPocket(Model& model, const Form& garment, Vec2 degrees, Vec2 levels, float thickness, Color color) {
    // Between 1.14 and 1.28 the flap starts at 1.235.
    const float flap = Lerp(levels.x, levels.y, 0.68f);
    model.Add(garment.Pad(Area(degrees, {levels.x, flap}, 0.18f), thickness), color.Shaded(0.95f));
    // One degree wider on both sides and 3 mm thicker, so the flap overhangs the pocket; the
    // button lies 2 mm above that.
    model.Add(garment.Pad(Area(degrees + Vec2{-1, 1}, {flap, levels.y}, 0.3f), thickness + 0.003f),
              color.Shaded(0.78f));
    model.Add(
        garment.Patch(Oval({(degrees.x + degrees.y) / 2, flap + 0.012f}, {(degrees.y - degrees.x) / 16, 0.006f}, 4),
                      thickness + 0.005f),
        WEBBING);
}

} // namespace kelmar::content
