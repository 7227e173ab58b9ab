/*
 * Models three heads from one face that differs in its jaw, nose, colours and hair. Face shapes
 * the bare head, and the features, beard and scalp are then laid on that result, so they follow
 * its hollows. Flat details are stacked by fractions of a millimetre, and their eases decide which
 * one is seen. Outlines are in degrees from the middle of the face and heights in metres, and the
 * wider ones are written for one side and mirrored.
 */
#include "content/people/clothes/garments.h"
#include "platform/core/random.h"

// The material's colour is the skin's.

namespace kelmar::content::garments {
namespace {

constexpr Color SKIN = Dyed(1.06f);
// These tint the skin, so a shadow or a stubble suits any skin colour. Colours that must not
// change with it, such as the iris, go through Undyed.
constexpr Color SHADED_SKIN{0.80f, 0.74f, 0.73f};
constexpr Color LIPS{0.78f, 0.67f, 0.67f};
constexpr Color CREASE{0.42f, 0.30f, 0.29f};
constexpr Color STUBBLE{0.8f, 0.81f, 0.82f};
constexpr int LOCKS = 70;
constexpr float EYE_DEGREES = 24;
constexpr float EYE_LEVEL = EYE_POINT.y;

// Without variation, for small parts that should keep one flat tone.
Paint Even(Color color) {
    return {color, 0};
}

/// 1 at `center`, falling to 0 at `radii` from it, on both sides of the face.
float Near(Spot spot, Spot center, Vec2 radii) {
    // Taking the absolute angle serves both sides at once. With the centre at 22 and a radius of
    // 26 degrees, a spot at -35 is 13 degrees off, which leaves 0.5 to smooth.
    return Smooth(1 - Length((Spot{std::abs(spot.x), spot.y} - center) / radii));
}

Form Face(float jaw) {
    // Sinks the eyes by 6 mm, raises the cheekbones by 3 mm, hollows the cheeks by 4 mm and widens
    // the corners of the jaw by `jaw`. The areas overlap, and their offsets add up.
    return HeadForm().Sculpted([jaw](Spot spot) {
        return -0.006f * Near(spot, {22, EYE_LEVEL}, {26, 0.02f}) + 0.003f * Near(spot, {44, 1.66f}, {25, 0.02f}) -
               0.004f * Near(spot, {44, 1.62f}, {25, 0.03f}) + jaw * Near(spot, {75, 1.59f}, {50, 0.035f});
    });
}

void AddNose(Model& model, const Form& face, float length) {
    const auto loop = [](float y, float halfBase, float halfRidge, float ridge) {
        return std::vector<Vec3>{
            {-halfBase, y, 0.089f}, {-halfRidge, y, ridge}, {halfRidge, y, ridge}, {halfBase, y, 0.089f}};
    };
    // Four sections from the nostrils up to the brows. `length` moves the ridge of the middle two,
    // so the nose still meets the face at both ends.
    const Shape nose = Bridge({loop(1.634f, 0.014f, 0.006f, 0.102f), loop(1.643f, 0.021f, 0.007f, 0.098f + length),
                               loop(1.654f, 0.016f, 0.005f, 0.096f + length), loop(1.686f, 0.008f, 0.004f, 0.097f)});
    // Faces that look down by more than 30 degrees take the shadow, which marks the underside.
    model.Add(face.Bound(nose.Painted(SHADED_SKIN, [](Vec3, Vec3 normal) { return normal.y < -0.5f; })).Smoothed(50),
              Even(SKIN));
}

void AddEye(Model& model, const Form& face, Color iris, Color brow) {
    // Offsets are in degrees and millimetres from the eye's centre: {12, 12} becomes 36 degrees
    // and 12 mm above the eye.
    const auto around = [](Outline offsets) {
        for (Vec2& point : offsets) point = {EYE_DEGREES + point.x, EYE_LEVEL + point.y / 1000};
        return offsets;
    };
    model.Add(face.Patch(around({{-14, -1}, {-4, -9}, {9, -8}, {16, 1}, {12, 12}, {-13, 10}}), 0.0008f),
              Even(SHADED_SKIN));
    model.Add(face.Patch(around({{-11, -1}, {-4, -4.5f}, {5, -4.5f}, {12, 0}, {5, 4}, {-5, 4}}), 0.0014f),
              Even(Undyed(palette::LINEN)));
    // The iris is taller than the white. Its top, 5.6 mm above the eye, is hidden by the dark lid,
    // which lies 1 mm further out and covers up to about 5.7 mm there.
    model.Add(face.Patch(Oval({EYE_DEGREES - 0.5f, EYE_LEVEL + 0.0004f}, {4.6f, 0.0052f}, 8), 0.002f),
              Even(Undyed(iris)));
    model.Add(face.Patch(Oval({EYE_DEGREES - 0.5f, EYE_LEVEL + 0.0005f}, {2.2f, 0.0026f}), 0.0025f),
              Even(Undyed(palette::SOOT)));
    model.Add(face.Patch(around({{-12, -1}, {-5, 3.2f}, {5, 3.4f}, {13, -0.5f}, {6, 5.8f}, {-6, 5.6f}}), 0.003f),
              Even(CREASE));
    model.Add(face.Patch(around({{-16, 9}, {6, 14}, {19, 11}, {8, 20}, {-15, 16}}), 0.003f), Undyed(brow));
}

void AddMouth(Model& model, const Form& face, float lift) {
    // `lift` must exceed the ease of any stubble below the mouth, or the lips disappear under it.
    model.Add(face.Patch({{-19, 1.612f}, {-9, 1.604f}, {9, 1.604f}, {19, 1.612f}, {6, 1.618f}, {-6, 1.618f}}, lift),
              Even(LIPS));
    model.Add(face.Patch({{-21, 1.611f}, {0, 1.6112f}, {21, 1.611f}, {8, 1.6132f}, {-8, 1.6132f}}, lift + 0.0008f),
              Even(CREASE));
}

void AddFeatures(Model& model, const Form& face, float noseLength, Color iris, Color brow) {
    model.Add(NeckForm().Surface(), Even(Lerp(SKIN, SHADED_SKIN, 0.45f)));
    model.Add(face.Surface(Ends::Closed), Paint(SKIN, 0.012f));
    AddNose(model, face, noseLength);
    model.Mirrored([&] {
        AddEye(model, face, iris, brow);
        const Outline ear{{0.008f, -0.024f}, {0.012f, 0.012f}, {0.002f, 0.027f},
                          {-0.013f, 0.022f}, {-0.015f, 0},     {-0.003f, -0.026f}};
        const auto placed = [&](const Shape& shape) {
            return face.Bound(shape.Turned(0, -22, 0).At(0.077f, 1.668f, -0.008f));
        };
        model.Add(placed(ExtrudeSide(ear, 0.012f).Smoothed(70)), Even(SKIN));
        // A smaller, thin copy of the ear, pushed 6 mm outwards to show as the shaded hollow. It
        // is scaled round the ear's own origin, so this must come before the placing.
        model.Add(placed(ExtrudeSide(ear, 0.002f).Scaled({1, 0.6f, 0.55f}).At(0.006f, 0.002f, 0)), Even(SHADED_SKIN));
    });
}

/// Both sides of the head, from the right one's edge that runs from the middle of the front to that of the back.
Outline Symmetric(const Outline& edge, float towardsLevel) {
    // Needs at least one point, the first at 0 degrees. The backward walk stops before that point,
    // so it is not doubled. The seven points of a jaw give 6 mirrored, 7 own and 2 closing ones,
    // 15 in all.
    Outline whole;
    for (auto point = edge.rbegin(); point + 1 != edge.rend(); ++point) whole.emplace_back(-point->x, point->y);
    whole.insert(whole.end(), edge.begin(), edge.end());
    whole.emplace_back(edge.back().x, towardsLevel);
    whole.emplace_back(-edge.back().x, towardsLevel);
    return whole;
}

Outline Scalp(float forehead, float temple) {
    const Outline fringe{{0, forehead}, {9, forehead + 0.006f}, {18, forehead - 0.002f}, {40, temple}};
    // Comes down as a sideburn between 74 and 83 degrees, then climbs over the ear, which sits
    // near 96.
    const Outline roundEar{{56, 1.715f}, {68, 1.70f}, {74, 1.664f}, {83, 1.664f}, {88, 1.70f}, {108, 1.697f}};
    const Outline nape{{122, 1.645f}, {134, 1.646f}, {146, 1.622f}, {156, 1.632f}, {168, 1.617f}, {180, 1.627f}};
    // Closes above the crown, while a jaw closes below the chin; the same edge would otherwise
    // enclose the wrong side.
    return Symmetric(Joined({fringe, roundEar, nape}), 1.8f);
}

Outline Jaw(float upperLip) {
    return Symmetric(
        {{0, upperLip}, {20, upperLip}, {40, 1.628f}, {66, 1.646f}, {72, 1.666f}, {84, 1.666f}, {98, 1.6f}}, 1.55f);
}

void AddHair(Model& model, const Form& face, const Outline& scalp, Color color) {
    // The waves raise the upper hair by 0 to 4 mm. With the pad's 6 mm that makes 10 mm at most,
    // which is `HAIR_EASE`, so a change to one needs a change to the other.
    const Form tousled = face.Sculpted(
        [](Spot spot) { return spot.y > 1.72f ? 0.002f + 0.002f * std::sin(spot.x * 0.9f + spot.y * 170) : -0.002f; });
    model.Add(tousled.Pad(scalp, HAIR_EASE - 0.004f).Smoothed(22), Paint(Undyed(color), 0.14f));
    model.Add(face.Bound(Cone(0.02f, 0.006f, 6).At(0, 1.799f, -0.006f)), Undyed(color));

    // Locks that fall from the crown, lighter and darker than the rest.
    RandomGenerator random(1);
    for (int lock = 0; lock < LOCKS; ++lock) {
        const float degrees = random.Range(-180.0f, 180.0f);
        // Locks may hang to 1.64 at the nape, but stop at 1.705 over the ears and at 1.752 over
        // the forehead to keep the face free.
        const float lowest = std::abs(degrees) > 135 ? 1.64f : std::abs(degrees) > 70 ? 1.705f : 1.752f;
        // A tip at 1.765 would put the root at 1.815, above the skull, so it is held at 1.792,
        // still higher than any tip.
        const float tip = random.Range(lowest, 1.765f), root = std::min(tip + 0.05f, 1.792f);
        // The corners run round a diamond: tip, side, root, side. The tip stands off the most, so
        // locks overlap like shingles.
        const std::vector<Vec3> strand{tousled.At({degrees + 5, tip}, HAIR_EASE),
                                       tousled.At({degrees + 9, (tip + root) / 2}, HAIR_EASE - 0.002f),
                                       tousled.At({degrees, root}, HAIR_EASE - 0.003f),
                                       tousled.At({degrees - 9, (tip + root) / 2}, HAIR_EASE - 0.002f)};
        model.Add(face.Bound(Polygon(strand)), Paint(Undyed(color), 0.2f));
    }
}

void AddMoustache(Model& model, const Form& face, Color color) {
    // Half an outline that starts at 0 degrees, so the two halves meet under the nose.
    model.AddPair(face.Pad({{0, 1.618f}, {16, 1.615f}, {27, 1.6f}, {26, 1.621f}, {13, 1.632f}, {0, 1.632f}}, 0.008f),
                  Paint(Undyed(color), 0.1f));
}

} // namespace

void ScoutHead(Model& model) {
    const Form face = Face(0.002f);
    AddFeatures(model, face, 0.019f, Color::Hex(0x4d6a58), palette::HAIR_BROWN.Shaded(0.8f));
    model.Add(face.Patch(Jaw(1.629f), 0.002f), STUBBLE);
    // Above the stubble, which lies at 2 mm over the whole jaw.
    AddMouth(model, face, 0.003f);
    AddHair(model, face, Scalp(1.738f, 1.746f), palette::HAIR_BROWN.Shaded(0.8f));
}

void DrifterHead(Model& model) {
    const Form face = Face(0.003f);
    AddFeatures(model, face, 0.016f, Color::Hex(0x4a3020), palette::HAIR_BLACK);
    // A shaved scalp: a tint 1 mm above the skin instead of hair.
    model.Add(face.Patch(Scalp(1.748f, 1.752f), 0.001f), STUBBLE.Shaded(0.85f));
    // The beard starts at 1.603, just below the lips, and so leaves the mouth open.
    model.Add(face.Pad(Jaw(1.603f), 0.007f).Smoothed(25), Paint(Undyed(palette::HAIR_BLACK.Shaded(1.3f)), 0.16f));
    AddMoustache(model, face, palette::HAIR_BLACK.Shaded(1.3f));
    AddMouth(model, face, 0.002f);
}

void VeteranHead(Model& model) {
    const Form face = Face(0.005f);
    AddFeatures(model, face, 0.022f, Color::Hex(0x55728c), palette::HAIR_GREY.Shaded(0.75f));
    AddMouth(model, face, 0.002f);
    AddMoustache(model, face, palette::HAIR_GREY);
    AddHair(model, face, Scalp(1.748f, 1.766f), palette::HAIR_GREY);
    for (const float level : {1.713f, 1.724f})
        model.Add(face.Patch(Area({-28, 28}, {level, level + 0.0016f}), 0.001f), Even(SHADED_SKIN));
    const Outline scar{{-40, 1.632f}, {-29, 1.672f}, {-20, 1.73f}, {-26, 1.71f}, {-33, 1.668f}};
    // On one side only, hence not mirrored. At 1.2 mm it stays under the white of the eye, at 1.4
    // mm, where they meet.
    model.Add(face.Patch(scar, 0.0012f), Even(LIPS));
}

} // namespace kelmar::content::garments
