/*
 * Models hats, eyewear and masks on the bare head, not on any one face, so that they fit all the
 * heads. Hats share a dome and add a rim and perhaps a brim; masks share a form that makes room
 * for the nose. Free shapes such as knots, frames and buttons are bound to the head to move with
 * it. Eases keep the layers apart: hair lies lowest, then masks, then hats and eyewear, while
 * small details stand a millimetre or so above what they decorate.
 */
#include "content/people/clothes/garments.h"

namespace kelmar::content::garments {
namespace {

/// Hats sit above the brows at the front, and this much lower than their middle at the back.
constexpr float HAT_TILT = 0.018f;
constexpr float HAT_LEVEL = 1.704f;
constexpr Color LENS = Undyed(Color::Hex(0x1c2329));

// For shapes given in the body's coordinates, which have no binding of their own.
Shape OnHead(const Shape& shape) {
    return HeadForm().Bound(shape);
}

/// The dome of a hat, above a rim of its own.
Form Crown(std::vector<Course> rim, float ease, float top) {
    // The rim's courses must rise and end below 1.765, where these three go on. The tilt fades to
    // 4 mm and then to nothing, which keeps the top level. For a beanie the eases here are 18, 25
    // and 32 mm.
    rim.insert(rim.end(), {{1.765f, ease, {}, 0, 0.004f}, {1.786f, (ease + top) / 2}, {1.795f, top}});
    return HeadForm().Cut(rim, Columns(16));
}

/// A plate that sticks out from a hat's rim between two angles, by `reach` for each of them.
Shape Brim(const Form& hat, int from, int to, const std::function<Vec2(float degrees)>& reach) {
    // `to` must be a multiple of 20 degrees from `from`, or the last piece is left out. From -60
    // to 60 gives 7 sections. From 0 to 360 gives 19, the last equal to the first, which closes
    // the ring.
    constexpr int STEP = 20;
    std::vector<std::vector<Vec3>> loops;
    for (int degrees = from; degrees <= to; degrees += STEP) {
        const auto angle = static_cast<float>(degrees % 360);
        // Starts 3 mm inside the hat, so no gap shows along the rim.
        const Vec3 root = hat.At({angle, HAT_LEVEL}, -0.003f);
        const Vec3 edge = root + Normalized(Horizontal(root)) * reach(angle).x + UP * reach(angle).y;
        // Lower side outwards, then upper side back: 8 mm thick at the hat and 4 mm at the edge.
        loops.push_back({root, edge, edge + UP * 0.004f, root + UP * 0.008f});
    }
    return OnHead(Bridge(loops).Smoothed(45));
}

/// Over the temples, and over a mask's straps, to behind the ears.
void AddTemples(Model& model, float thickness, Color color) {
    model.AddPair(
        OnHead(
            Tube({{0.064f, 1.686f, 0.104f}, {0.084f, 1.688f, 0.06f}, {0.09f, 1.69f, -0.005f}, {0.084f, 1.672f, -0.03f}},
                 thickness, 4)),
        color);
}

/// From a lens that lies round the origin to its place before the right eye.
Shape BeforeEye(const Shape& shape) {
    // Turned first, while the lens is still at the origin. Turning it after the move would swing
    // it round the head.
    return OnHead(shape.Turned(0, 9, 0).At(0.034f, EYE_POINT.y, 0.109f));
}

/// The head below the eyes, with room for the nose.
Form Muffled(const std::vector<Course>& courses) {
    // Adds up to 17 mm in front of the nose, fading out 30 degrees to either side. In the middle
    // it grows from 0 at 1.575 to the full amount at 1.64, so a spot at 1.6075 gets 8.5 mm.
    return HeadForm().Cut(courses).Sculpted(
        [](Spot spot) { return 0.017f * Smooth(1 - std::abs(spot.x) / 30) * InverseLerp(1.575f, 1.64f, spot.y); });
}

void AddMaskStrap(Model& model) {
    // 11 mm plus the strap's 3 mm makes 14 mm, below `MASK_EASE`, so a hat fits over it. It starts
    // at 50 degrees, under the edge of the masks.
    const Form strap = HeadForm().Cut({{1.62f, 0.011f}, {1.636f, 0.011f}, {1.66f, 0.011f}});
    model.Add(strap.Pad(Area({50, 310}, {1.624f, 1.64f}), 0.003f), WEBBING);
}

} // namespace

void Beanie(Model& model) {
    const Color turnUp = Dyed(0.8f);
    // The first two courses are 1 mm apart in height but go from 4 mm to 20 mm outwards, which
    // closes the rim's underside. Between 1.738 and 1.74 the cloth steps back by 6 mm: the upper
    // edge of the turn-up.
    const Form hat = Crown({{HAT_LEVEL - 0.002f, 0.004f, turnUp, 0, HAT_TILT},
                            {HAT_LEVEL - 0.001f, 0.02f, turnUp, 0, HAT_TILT},
                            {1.738f, 0.022f, Dyed(0.55f), 0, HAT_TILT},
                            {1.74f, 0.016f, {}, 0, HAT_TILT - 0.002f}},
                           0.018f, 0.032f);
    model.Add(hat.Surface(Ends::Closed), Paint(Dyed(), 0.05f));
    // One rib for each 15 degrees, 4 degrees wide, ending just below the edge of the turn-up.
    for (const float degrees : Columns(24))
        model.Add(hat.Patch(Area({degrees + 1, degrees + 5}, {HAT_LEVEL, 1.737f}), 0.001f), Dyed(0.66f));
    model.Add(hat.Pad(Area({20, 42}, {1.71f, 1.731f}), 0.003f), Undyed(palette::TAN));
}

void Cap(Model& model) {
    // The rim starts at `MASK_EASE`, clear of hair and mask straps.
    const Form hat = Crown({{HAT_LEVEL - 0.001f, 0.004f, {}, 0, HAT_TILT},
                            {HAT_LEVEL, MASK_EASE, {}, 0, HAT_TILT},
                            {1.735f, MASK_EASE, {}, 0, 0.012f}},
                           0.019f, 0.018f);
    model.Add(hat.Surface(Ends::Closed), Dyed());
    model.Add(Brim(hat, -60, 60,
                   [](float degrees) {
                       // At 60 degrees this is cos(85.2) = 0.084, so the peak shrinks from 74 mm
                       // in front to 21 mm at its ends. Beyond about 63 degrees the cosine turns
                       // negative and the root is not a number; a wider peak needs a smaller
                       // factor. The drop is 4 mm in front and deepest, 9 mm, where `ahead` is
                       // 0.5, which bends the peak.
                       const float ahead = std::cos(Radians(degrees * 1.42f));
                       return Vec2{0.074f * std::sqrt(ahead), -0.004f - 0.02f * ahead * (1 - ahead)};
                   }),
              Dyed(0.72f));
    model.Add(hat.Patch(Oval({0, 1.738f}, {19, 0.021f})), Undyed(palette::LINEN));
    model.Add(hat.Patch({{-10, 1.728f}, {10, 1.728f}, {0, 1.751f}}, 0.003f), Dyed(0.6f));
    model.Add(hat.Patch(Oval({180, 1.724f}, {17, 0.012f})), WEBBING);
    model.Add(OnHead(Cylinder(0.008f, 0.006f, 6).At(0, 1.812f, -0.006f)), Dyed(0.7f));
}

void BushHat(Model& model) {
    // The pinch in the top compares with the 1.786 of Crown's middle course, so the two literals
    // must stay the same or the pinch is lost without an error. That course rises to 20.5 + 9 =
    // 29.5 mm, while the top stays at 16 mm and forms a dent.
    const Form hat = Crown({{HAT_LEVEL - 0.001f, 0.004f, HIDE, 0, HAT_TILT},
                            {HAT_LEVEL, 0.018f, HIDE, 0, HAT_TILT},
                            {1.73f, 0.018f, {}, 0, HAT_TILT}},
                           0.025f, 0.016f)
                         .Sculpted([](Spot spot) { return spot.y == 1.786f ? 0.009f : 0; });
    model.Add(hat.Surface(Ends::Closed), Dyed());
    model.Add(Brim(hat, 0, 360,
                   [](float degrees) {
                       const float angle = Radians(degrees);
                       // The edge hangs 17 mm in front and turns up 4 mm on the right, at 90
                       // degrees. The last term makes the sides uneven. Both waves repeat a whole
                       // number of times in a turn, so the ring closes without a step.
                       return Vec2{0.06f, -0.008f - 0.009f * std::cos(2 * angle) + 0.003f * std::sin(5 * angle)};
                   }),
              Dyed(0.9f));
    for (const float degrees : {62.0f, 76.0f, 90.0f})
        model.Add(hat.Attach(Cylinder(0.005f, 0.034f, 5), {degrees, 1.709f}, 0.004f), Undyed(palette::BRASS));
}

void Helmet(Model& model) {
    // The shell is not drawn itself; it is the surface that the fittings are laid on. What shows
    // is the lining's pad: 14 + 14 = 28 mm at the rim and 16 + 14 = 30 mm at the top, just as in
    // the shell. Change the eases and the pad's thickness together.
    const Form shell = Crown({{1.66f, 0.028f}, {1.7f, 0.028f}, {1.735f, 0.028f}}, 0.029f, 0.03f);
    const Form lining = Crown({{1.66f, 0.014f}, {1.7f, 0.014f}, {1.735f, 0.014f}}, 0.015f, 0.016f);
    const Outline cover{{-180, 1.665f}, {-120, 1.67f}, {-100, 1.7f},  {-50, 1.712f}, {0, 1.718f}, {50, 1.712f},
                        {100, 1.7f},    {120, 1.67f},  {180, 1.665f}, {180, 1.8f},   {-180, 1.8f}};
    model.Add(lining.Pad(cover, 0.014f), Dyed());
    // Covers the crown, where the cover's outline ends at 1.8.
    model.Add(OnHead(Cone(0.02f, 0.003f, 8).At(0, 1.823f, -0.006f)), Dyed());
    model.Add(shell.Attach(Box({0.036f, 0.04f, 0.012f}, 0.004f), {0, 1.745f}, 0.002f), Undyed(palette::POLYMER));
    model.Add(shell.Pad(Area({152, 208}, {1.69f, 1.74f}, 0.2f), 0.012f), WEBBING);
    model.Mirrored([&] {
        model.Add(shell.Strap({{58, 1.724f}, {90, 1.717f}, {122, 1.7f}}, 0.016f, 0.007f), Undyed(palette::POLYMER));
        // Laid on the head and not the shell, since it starts under the rim and runs down the
        // cheek. The mirrored halves meet below the chin, at 0 degrees.
        model.Add(HeadForm().Strap({{78, 1.71f}, {76, 1.66f}, {72, 1.6f}, {50, 1.572f}, {0, 1.563f}}, 0.011f, 0.009f),
                  WEBBING);
    });
}

void Spectacles(Model& model) {
    // The ring is turned upright before it is scaled, so that it gets wider and lower; scaling it
    // first would change its depth instead.
    model.AddPair(BeforeEye(Torus(0.022f, 0.0026f, 10, 4).Turned(90, 0, 0).Scaled({1.1f, 0.88f, 1}).Smoothed(95)),
                  Dyed());
    model.Add(OnHead(Tube({{-0.012f, 1.685f, 0.113f}, {0, 1.689f, 0.115f}, {0.012f, 1.685f, 0.113f}}, 0.0025f, 4)),
              Dyed());
    model.AddPair(OnHead(Rod({0.057f, 1.685f, 0.105f}, {0.066f, 1.686f, 0.103f}, 0.003f, 4)), Dyed());
    AddTemples(model, 0.0025f, Dyed());
}

void Sunglasses(Model& model) {
    const Outline lens{{-0.025f, 0.014f}, {0.03f, 0.015f},   {0.029f, -0.006f},
                       {0.018f, -0.02f},  {-0.008f, -0.02f}, {-0.023f, -0.004f}};
    model.AddPair(BeforeEye(ExtrudeFront(lens, 0.005f)), Dyed());
    // Inset by 4 mm and 2 mm thicker than the frame, so the frame shows as a border round the
    // glass.
    model.AddPair(BeforeEye(ExtrudeFront(Inset(lens, 0.004f), 0.007f)), LENS);
    const Shape glint =
        Polygon({{-0.004f, -0.013f, 0}, {0.002f, -0.013f, 0}, {0.014f, 0.009f, 0}, {0.008f, 0.009f, 0}});
    model.AddPair(BeforeEye(glint.At(0, 0, 0.004f)), Undyed(palette::SLATE));
    model.Add(OnHead(Box({0.024f, 0.007f, 0.005f}).At(0, 1.69f, 0.113f)), Dyed());
    AddTemples(model, 0.004f, Dyed());
}

void Goggles(Model& model) {
    const Form band = HeadForm().Cut({{1.65f, 0.008f}, {1.71f, 0.006f}});
    const auto visor = [](float inset) {
        // The inset is in metres, and 900 turns it into degrees, about 1.1 mm for each at the
        // face. An inset of 0.006 moves the sides from 60 to 54.6 degrees and the edges to 1.662
        // and 1.7, an even border.
        const float side = 60 - inset * 900, low = 1.656f + inset, high = 1.706f - inset;
        return Outline{{-side, low + 0.012f},
                       {-side + 14, low},
                       {-15, low},
                       {0, low + 0.014f},
                       {15, low},
                       {side - 14, low},
                       {side, low + 0.012f},
                       {side, high - 0.006f},
                       {30, high},
                       {-30, high},
                       {-side, high - 0.006f}};
    };
    model.Add(band.Pad(visor(0), 0.016f), BLACK_RUBBER);
    model.Add(band.Patch(visor(0.006f), 0.0175f), Dyed(1.1f));
    model.Add(band.Patch({{22, 1.666f}, {28, 1.666f}, {38, 1.696f}, {32, 1.696f}}, 0.0185f), Undyed(palette::LINEN));
    // Starts at 58 degrees, under the frame that reaches 60, and runs round the back of the head.
    model.Add(band.Pad(Area({58, 302}, {1.672f, 1.695f}), 0.007f), WEBBING);
}

void Bandana(Model& model) {
    // The last course goes 2 mm into the head, so the upper edge closes against the face and there
    // is no view behind the cloth. The darker courses shade the folds.
    const Form cloth = Muffled({{1.56f, 0.012f},
                                {1.575f, 0.013f},
                                {1.596f, 0.015f, Dyed(0.84f), 0.001f},
                                {1.612f, 0.012f, {}, 0.001f},
                                {1.632f, 0.014f, {}, 0, 0.006f},
                                {1.648f, 0.011f, Dyed(0.8f), 0, 0.012f},
                                {1.652f, -0.002f, {}, 0, 0.012f}});
    model.Add(cloth.Surface(), Dyed());
    // The hanging corner: a bent strip that narrows from 112 mm at the chin to 8 mm at 1.5.
    const Shape tip = Bridge({{{-0.056f, 1.58f, 0.05f}, {0, 1.575f, 0.11f}, {0.056f, 1.58f, 0.05f}},
                              {{-0.004f, 1.505f, 0.09f}, {0, 1.5f, 0.098f}, {0.004f, 1.505f, 0.09f}}});
    model.Add(OnHead(tip), Dyed(0.92f));
    model.Add(OnHead(Rock(Vec3{0.015f}, 3, 0).At(0, 1.622f, -0.09f)), Dyed(0.8f));
    // Both ends of the cloth start in the knot and widen from 6 mm to 12 mm.
    model.AddPair(OnHead(Limb({0, 1.62f, -0.092f}, {0.03f, 1.585f, -0.108f}, 0.006f, 0.012f, 4)), Dyed());
    for (const float degrees : {-56.0f, -38.0f, -19.0f, 0.0f, 19.0f, 38.0f, 56.0f})
        model.Add(cloth.Patch(Oval({degrees, 1.63f}, {3.5f, 0.005f}, 5)), Undyed(palette::LINEN));
}

void Respirator(Model& model) {
    const Form cup = Muffled({{1.56f, 0.006f}, {1.575f, 0.008f}, {1.61f, 0.009f}, {1.64f, 0.007f}, {1.67f, 0}});
    // The upper edge climbs to 1.668 within 9 degrees of the middle, to cover the bridge of the
    // nose.
    model.Add(cup.Pad({{-40, 1.561f},
                       {40, 1.561f},
                       {58, 1.63f},
                       {24, 1.648f},
                       {9, 1.668f},
                       {-9, 1.668f},
                       {-24, 1.648f},
                       {-58, 1.63f}},
                      0.007f),
              Undyed(palette::POLYMER));
    // Cylinders stand upright, so they are turned to point out of the mask.
    const auto facing = [](const Shape& shape) { return shape.Turned(90, 0, 0); };
    model.Add(cup.Attach(facing(Cylinder(0.017f, 0.018f, 8, 0.003f)), {0, 1.606f}), BUCKLE);
    // Narrower but 2 mm longer than the ring round it, so it shows as the valve's centre. The
    // filters below are nested in the same way.
    model.Add(cup.Attach(facing(Cylinder(0.011f, 0.02f, 8)), {0, 1.606f}), BLACK_RUBBER);
    model.AddPair(cup.Attach(facing(Cylinder(0.029f, 0.03f, 10, 0.004f)), {43, 1.602f}, 0.004f), Dyed());
    model.AddPair(cup.Attach(facing(Cylinder(0.019f, 0.032f, 10)), {43, 1.602f}, 0.004f), Dyed(0.45f));
    AddMaskStrap(model);
}

void SkullGuard(Model& model) {
    const Form plate = Muffled({{1.56f, 0.005f}, {1.575f, 0.007f}, {1.61f, 0.007f}, {1.64f, 0.007f}, {1.67f, 0.002f}});
    model.Add(plate.Pad({{-55, 1.561f},
                         {55, 1.561f},
                         {76, 1.61f},
                         {70, 1.655f},
                         {24, 1.654f},
                         {8, 1.668f},
                         {-8, 1.668f},
                         {-24, 1.654f},
                         {-70, 1.655f},
                         {-76, 1.61f}},
                        0.007f),
              Dyed());
    const Color hollow = Undyed(palette::SOOT);
    // The dark mouth lies on the 7 mm plate at 8 mm, and the teeth over it at 9.5 mm, so it shows
    // through as the gaps between them.
    model.Add(
        plate.Patch({{-38, 1.598f}, {-26, 1.586f}, {26, 1.586f}, {38, 1.598f}, {44, 1.626f}, {-44, 1.626f}}, 0.008f),
        hollow);
    model.Mirrored([&] {
        // Starts 1 degree from the middle, so its mirror image leaves a bridge of 2 degrees
        // between the nostrils.
        model.Add(plate.Patch({{1, 1.636f}, {9, 1.633f}, {1, 1.658f}}, 0.008f), hollow);
        // Teeth are 6.6 degrees wide and start 8.2 apart, which leaves gaps of 1.6. The first
        // starts at 0.8, half a gap, so the one in the middle comes out just as wide after
        // mirroring.
        for (const float degrees : {0.8f, 9.0f, 17.2f, 25.4f}) {
            model.Add(plate.Patch(Area({degrees, degrees + 6.6f}, {1.608f, 1.626f}, 0.4f), 0.0095f), Dyed(1.1f));
            model.Add(plate.Patch(Area({degrees, degrees + 6.6f}, {1.588f, 1.604f}), 0.0095f), Dyed());
        }
    });
    AddMaskStrap(model);
}

} // namespace kelmar::content::garments
