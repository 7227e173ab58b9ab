/*
 * Adds the head of an infected: a skull cut from the head form, then the neck, a face or a gas
 * mask, and what is worn on top. Features are placed by degrees round the head, with 0 in front,
 * and by height, and they lie on the same cut skull that is drawn, so they fit its flat sides at
 * any detail. The skull and the marks go through the same warp, which lets the jaw hang without
 * parting them. From afar only the painted skull is left.
 */
#include "content/people/infected/infected_body.h"

namespace kelmar::content {
namespace {

constexpr Color HOLLOW = Undyed(Color::Hex(0x1d1114));
constexpr Color HAIR = Undyed(palette::HAIR_BLACK);
constexpr Color EYE = Undyed(Color::Hex(0xfff2a8));
/// Metres by which the jaw hangs.
constexpr float GAPE = 0.03f;

/// The jaw hangs open.
Shape Slack(const Shape& shape) {
    return shape.Warped([](Vec3 p) {
        // The product confines the drop to what is both low and in front: full at a height of 1.57
        // and 5 cm forward, half at 1.6025, none above 1.635 or at the back of the head.
        const float share = InverseLerp(1.635f, 1.57f, p.y) * InverseLerp(-0.03f, 0.05f, p.z);
        return p - UP * (GAPE * share);
    });
}

Form Skull(Detail detail) {
    if (detail == Detail::Far) return HeadForm().Cut({{1.565f, 0.012f}, {1.7f, 0.018f}, {1.785f, 0.012f}}, Columns(4));
    if (detail == Detail::Middle)
        return HeadForm().Cut({{1.565f, 0.004f}, {1.64f, 0.004f}, {1.74f, 0.008f}, {1.79f, 0.006f}}, Columns(6));
    const Form skull = HeadForm().Cut({{1.563f}, {1.635f}, {1.705f, 0.004f}, {1.765f, 0.003f}, {1.792f, 0.002f}},
                                      {0, 45, 95, 145, 215, 265, 315});
    // The height is compared exactly, so it must stay the same number as in the second course
    // above; if one is changed alone, this dent is lost.
    return skull.Sculpted([](Spot spot) { return spot.y == 1.635f && std::abs(spot.x) < 50 ? -0.004f : 0; });
}

/// Flat on the face, without being split along its edges.
void AddMark(Model& model, const Form& skull, const Outline& area, float lift, Color color) {
    std::vector<Vec3> corners;
    // The lift keeps a mark clear of the skull and also orders marks that overlap: an eye at 0.004
    // lies over its socket at 0.002.
    for (const Spot& spot : area) corners.push_back(skull.At(spot) + FORWARD * lift);
    model.Add(Slack(skull.Bound(Polygon(corners))), Paint(color, 0));
}

void AddFace(Model& model, const Form& skull, Detail detail) {
    const bool isNear = detail == Detail::Near;
    // Half a face is enough. Outlines that start at 0 degrees meet their mirror image in the
    // middle, as the mouth does.
    model.Mirrored([&] {
        if (!isNear) {
            AddMark(model, skull, {{6, 1.665f}, {44, 1.662f}, {46, 1.708f}, {6, 1.694f}}, 0.003f, HOLLOW);
            AddMark(model, skull, {{15, 1.676f}, {34, 1.674f}, {33, 1.694f}}, 0.005f, EYE);
            AddMark(model, skull, {{0, 1.575f}, {32, 1.585f}, {28, 1.632f}, {0, 1.638f}}, 0.006f, OLD_GORE);
            return;
        }
        AddMark(model, skull, {{7, 1.672f}, {24, 1.655f}, {43, 1.668f}, {44, 1.703f}, {6, 1.688f}}, 0.002f, HOLLOW);
        AddMark(model, skull, {{16, 1.679f}, {26, 1.672f}, {35, 1.679f}, {32, 1.688f}}, 0.004f, EYE);
        AddMark(model, skull, {{0, 1.644f}, {10, 1.641f}, {0, 1.668f}}, 0.002f, HOLLOW);
        AddMark(model, skull, {{0, 1.563f}, {44, 1.566f}, {42, 1.622f}, {0, 1.635f}}, 0.003f, GORE);
        AddMark(model, skull, {{0, 1.578f}, {28, 1.584f}, {31, 1.62f}, {0, 1.628f}}, 0.005f, HOLLOW);
        for (const float degrees : {1.0f, 14.0f}) {
            // Upper teeth sink and lower ones rise towards the corners of the mouth: by 0.3 mm at
            // 1 degree and 4.2 mm at 14. `Slack` then moves the lower ones further, which widens
            // the gap between the tips in front from about 20 to 29 mm.
            const float droop = degrees * 0.0003f;
            AddMark(model, skull,
                    {{degrees + 6, 1.611f - droop}, {degrees + 12, 1.626f - droop}, {degrees, 1.628f - droop}}, 0.007f,
                    BARE_BONE);
            AddMark(model, skull,
                    {{degrees + 1, 1.579f + droop}, {degrees + 12, 1.581f + droop}, {degrees + 7, 1.591f + droop}},
                    0.007f, BARE_BONE);
        }
    });
}

void AddGasMask(Model& model, const Form& skull, Detail detail) {
    const Shape snout = Limb({0, 1.625f, 0.075f}, {0, 1.575f, 0.165f}, 0.04f, 0.036f, ByDetail(detail, 6, 3, 3));
    model.Add(skull.Bound(snout.Smoothed(70)), Undyed(palette::IRON));
    // The lenses reach down to 1.65 at most, above the part that `Slack` moves, so they stay on a
    // masked head, whose jaw is not lowered. The steel oval is larger and lies lower, and shows as
    // a rim.
    model.Mirrored([&] {
        if (detail == Detail::Near)
            AddMark(model, skull, Oval({25, 1.678f}, {21, 0.028f}), 0.003f, Undyed(palette::STEEL));
        AddMark(model, skull, Oval({25, 1.678f}, {16, 0.021f}, ByDetail(detail, 6, 4, 4)), 0.005f,
                Undyed(palette::SIGNAL_RED));
    });
}

/// From a rim that stands `flare` out from the head, at the level `rim` in the middle.
Shape Dome(float rim, float tilt, float flare, float ease, Detail detail) {
    std::vector<Course> courses{{rim, flare, {}, 0, tilt}};
    // This course pulls the shell in just above the rim and so makes a brim: on the hard hat it
    // goes from 50 to 20 mm off the head. With less detail the side slopes straight from the rim
    // to the crown.
    if (detail == Detail::Near) courses.push_back({rim + 0.012f, ease, {}, 0, tilt});
    courses.push_back({1.772f, ease + 0.004f});
    courses.push_back({1.795f, ease});
    return HeadForm().Cut(courses, Columns(ByDetail(detail, 8, 5, 4))).Surface().Smoothed(75);
}

void AddHeadgear(Model& model, const InfectedLooks& looks, const Form& skull, Detail detail) {
    switch (looks.headgear) {
        case Headgear::HardHat: model.Add(Dome(1.712f, 0.012f, 0.05f, 0.02f, detail), looks.crown); break;
        case Headgear::Helmet:
        case Headgear::GasMask: model.Add(Dome(1.684f, 0.03f, 0.036f, 0.03f, detail), looks.crown); break;
        case Headgear::Beret: {
            const Shape beret = Lathe({{0.088f, 0}, {0.125f, 0.035f}, {0, 0.075f}}, ByDetail(detail, 8, 5, 4));
            model.Add(skull.Bound(beret.Turned(-8, 0, -14).At(0.008f, 1.74f, -0.004f).Smoothed()), looks.crown);
            break;
        }
        case Headgear::LongHair: {
            // Hair has a form of its own, wider than the skull at the bottom, and is bound to the
            // head alone, so it swings stiffly with it and does not bend with the neck.
            const Form hair(
                {{1.44f, 0.1f, 0.06f, -0.135f}, {1.745f, 0.098f, 0.118f, -0.125f}, {1.8f, 0.056f, 0.064f, -0.076f}},
                Columns(8), 2, [](Vec3) { return OnlyOn(Bone::Head); });
            // The lower edge zigzags into strands and stays high in front to clear the face. The
            // simpler outline leaves the front open between 315 and 45 degrees.
            const Outline lank = detail == Detail::Near
                                     ? Outline{{0, 1.74f},   {45, 1.71f},  {62, 1.48f},  {90, 1.58f},  {135, 1.44f},
                                               {180, 1.52f}, {225, 1.44f}, {270, 1.56f}, {315, 1.47f}, {335, 1.72f},
                                               {360, 1.74f}, {360, 1.8f},  {0, 1.8f}}
                                     : Outline{{45, 1.72f}, {90, 1.48f}, {270, 1.48f}, {315, 1.72f}};
            model.Add(hair.Patch(lank, 0), Paint(looks.crown, 0.2f));
            if (detail == Detail::Near)
                model.Add(skull.Bound(Cone(0.066f, 0.012f, 8).At(0, 1.797f, -0.005f).Smoothed()), looks.crown);
            break;
        }
        case Headgear::Bald:
            if (detail == Detail::Near) model.Add(skull.Patch(Splash({-55, 1.745f}, {42, 0.04f}, 5), 0.003f), GORE);
            break;
        // The paint on the skull is all there is of short hair.
        case Headgear::ShortHair: break;
    }
}

} // namespace

void AddInfectedHead(Model& model, const InfectedLooks& looks, Detail detail) {
    const bool isMasked = looks.headgear == Headgear::GasMask;
    const Form skull = Skull(detail);
    // The hairline: triangles in front are covered from 1.74 up, the rest from 1.66. A bald head
    // gets none.
    const auto isCovered = [&](Vec3 center, Vec3) {
        return looks.headgear != Headgear::Bald && center.y > (center.z > 0.02f ? 1.74f : 1.66f);
    };
    // From afar the hat is only painted on.
    const bool wearsHat = looks.headgear >= Headgear::HardHat && detail != Detail::Far;
    // Under a modelled hat the paint is hair; otherwise it has the colour of the crown, which from
    // afar stands for the hat. The test for a hat relies on the order of `Headgear`.
    const Shape head = skull.Surface(Ends::Closed).Painted(wearsHat ? HAIR : looks.crown, isCovered).Smoothed(100);
    model.Add(isMasked ? head : Slack(head), isMasked ? Undyed(palette::POLYMER) : looks.skin);
    if (detail == Detail::Far) return;

    // The neck runs up into the skull, which begins near 1.56, and narrows there so that its end
    // stays hidden.
    const Form neck = NeckForm().Cut({{1.49f, 0}, {1.63f, -0.008f}}, Columns(ByDetail(detail, 5, 3, 3)));
    model.Add(neck.Surface().Smoothed(130), Lerp(looks.skin, OLD_GORE, 0.35f));
    if (isMasked)
        AddGasMask(model, skull, detail);
    else
        AddFace(model, skull, detail);
    AddHeadgear(model, looks, skull, detail);
}

} // namespace kelmar::content
