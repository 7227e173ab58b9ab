/*
 * Builds the hoodie, the jackets and the plate carrier from a trunk, a pair of sleeves and the
 * parts that lie on them. The trunk comes first, since pockets, zips and cords are placed on its
 * form by angle and height. Sleeves are cut on a separate arm form, whose heights are negative
 * from the shoulder down to the cuff at -0.562. Where parts are stacked, their distances decide
 * which one shows, so a change to one layer has to be checked against those above and below it.
 */
#include "content/people/clothes/garments.h"

namespace kelmar::content::garments {
namespace {

constexpr Color FOLD = Dyed(0.87f);
constexpr Color RIB = Dyed(0.72f);
constexpr Color LINING = Dyed(0.35f);

/// Creased at the waist, smooth over the chest.
Form AddTrunk(Model& model, std::vector<Course> hem) {
    // `hem` has to end below 1.04 for the heights to keep rising; the hems here stop at 0.995 or
    // lower. The trunk's cloth is already in the model when the form is returned, so a caller only
    // adds what lies on it.
    hem.insert(hem.end(), {{1.04f, 0.026f, FOLD, 0.005f},
                           {1.075f, 0.019f, {}, 0.005f},
                           {1.13f, 0.025f, {}, 0.006f},
                           {1.21f, 0.018f, {}, 0.004f},
                           {1.30f, 0.015f},
                           {1.38f, 0.014f},
                           {1.45f, 0.013f},
                           {1.485f, 0.012f},
                           {1.522f, 0.010f},
                           {1.54f, 0.003f, LINING}});
    Form trunk = TrunkForm().Cut(hem);
    AddCloth(model, trunk);
    return trunk;
}

/// Bunched above the cuff and at the elbow.
Form Sleeve(float ease, Color cuff) {
    // `ease` counts only from -0.505 to -0.1. The cuff and the courses from -0.03 up are fixed, so
    // a wide sleeve and a narrow one meet the shoulder in the same way.
    return ArmForm().Cut({{-0.562f, 0.007f, cuff},
                          {-0.522f, 0.007f, FOLD},
                          {-0.505f, ease + 0.004f, {}, 0.003f},
                          {-0.46f, ease, {}, 0.005f},
                          {-0.38f, ease + 0.001f, {}, 0.004f},
                          {-0.335f, ease + 0.005f, FOLD, 0.005f},
                          {-0.305f, ease - 0.001f, {}, 0.004f},
                          {-0.265f, ease + 0.006f, {}, 0.005f},
                          {-0.2f, ease, {}, 0.004f},
                          {-0.1f, ease, {}, 0.002f},
                          {-0.03f, 0.011f},
                          {0.015f, 0.010f},
                          {0.042f, 0.008f}});
}

/// Stands round the neck, lower under the chin.
void AddCollar(Model& model, float top, float flare, Color color) {
    // The courses go up the outside, over the rim and down again to 1.53 on the inside, which
    // gives the collar a thickness. With a flare of 0.012 the outside stands 0.024 from the neck
    // at `top`, and the rim comes in to 0.018 within 0.002 of height.
    const Form collar = NeckForm().Cut({{1.51f, 0.02f, {}, 0, -0.015f},
                                        {top, 0.012f + flare, {}, 0, -0.022f},
                                        {top + 0.002f, 0.006f + flare, LINING, 0, -0.022f},
                                        {1.53f, 0, {}, 0, -0.015f}});
    model.Add(TrunkForm().Bound(collar.Surface()), color);
}

void AddHood(Model& model) {
    // Its rim lies round the neck, and the rest in a bag between the shoulder blades.
    std::vector<Ring> rim;
    // This makes eleven rings from 10 to 350 degrees and leaves a gap of 20 degrees at the throat.
    // A step of 34 puts the sixth ring exactly behind, at 180, and keeps both sides alike. `back`
    // runs from 0 in front to 1 behind. Its square root lifts the rim early: at 78 degrees it is
    // already about 0.63, so the ring lies at about 1.534, on the way from 1.487 to 1.562.
    for (int degrees = 10; degrees <= 350; degrees += 34) {
        const float angle = Radians(static_cast<float>(degrees)), back = (1 - std::cos(angle)) / 2;
        rim.push_back(
            {{std::sin(angle) * 0.088f, Lerp(1.487f, 1.562f, std::sqrt(back)), -0.018f + std::cos(angle) * 0.1f},
             Vec2{Lerp(0.012f, 0.03f, std::sqrt(back))}});
    }
    model.Add(TrunkForm().Bound(Loft(rim, {.section = Round(6), .across = UP}).Roughened(0.002f).Smoothed(70)),
              Dyed(1.06f));
    const Shape bag = Loft({{{0, 1.42f, -0.128f}, {0.03f, 0.01f}},
                            {{0, 1.46f, -0.13f}, {0.085f, 0.032f}},
                            {{0, 1.515f, -0.118f}, {0.108f, 0.048f}},
                            {{0, 1.555f, -0.105f}, {0.085f, 0.04f}}},
                           {.axis = UP});
    model.Add(TrunkForm().Bound(bag.Roughened(0.004f).Smoothed(55)), Dyed(0.92f));
}

void AddZip(Model& model, const Form& trunk, float from, Color color) {
    model.Add(trunk.Pad(Area({-2.2f, 2.2f}, {from, 1.51f}), 0.003f), color);
}

} // namespace

void Hoodie(Model& model) {
    const Form trunk = AddTrunk(model, {{0.935f, 0.014f, RIB}, {0.975f, 0.014f, FOLD}, {0.995f, 0.025f, {}, 0.003f}});
    const Outline pouch{{-42, 1.005f}, {42, 1.005f}, {42, 1.06f}, {24, 1.16f}, {-24, 1.16f}, {-42, 1.06f}};
    model.Add(trunk.Pad(pouch, 0.007f), Dyed(0.93f));
    AddHood(model);
    OnEachSide(model, [&](Side side) {
        // This binding follows the slanted edge of the pouch from {42, 1.06} to {24, 1.16}, so it
        // has to move whenever that outline does.
        model.Add(trunk.Strap({{42, 1.06f}, {33, 1.11f}, {24, 1.16f}}, 0.012f, 0.011f), RIB);
        const float end = side == Side::Left ? 1.33f : 1.36f;
        model.Add(trunk.Strap({{9, end}, {9, 1.39f}, {8, 1.45f}, {10, 1.49f}}, 0.006f, 0.006f), Undyed(palette::LINEN));

        const Form sleeve = Sleeve(0.013f, RIB);
        AddCloth(model, sleeve);
        model.Add(sleeve.Patch(Oval({180, -0.305f}, {52, 0.062f}, 8), 0.003f), HIDE);
        if (side == Side::Left)
            model.Add(sleeve.Pad(Area({0, 360}, {-0.18f, -0.135f}), 0.003f), Undyed(palette::MUSTARD));
    });
}

void FieldJacket(Model& model) {
    const Form trunk = AddTrunk(model, {{0.9f, 0.026f, RIB}, {0.915f, 0.026f}, {0.98f, 0.022f, {}, 0.002f}});
    AddCollar(model, 1.575f, 0.012f, Dyed(0.85f));
    model.Add(trunk.Pad(Area({-5, 5}, {0.9f, 1.5f}), 0.005f), FOLD);
    // No button lies between 0.96 and 1.17, because the belt covers the front from 1.05 to 1.095.
    for (const float level : {0.96f, 1.17f, 1.27f, 1.37f, 1.45f})
        model.Add(trunk.Patch(Oval({0, level}, {2.4f, 0.007f}), 0.007f), WEBBING);
    // The belt jumps from 0.018 to 0.032 within 0.001 of height and falls back as steeply. Its
    // edges start inside the jacket, which stands about 0.024 out at 1.05, while its face lies
    // outside the cloth. The buckle sits at 1.072, halfway between 1.05 and 1.094.
    model.Add(TrunkForm().Cut({{1.05f, 0.018f}, {1.051f, 0.032f}, {1.094f, 0.032f}, {1.095f, 0.016f}}).Surface(), HIDE);
    model.Add(TrunkForm().Attach(Box({0.055f, 0.05f, 0.01f}, 0.003f), {0, 1.072f}, 0.034f), Undyed(palette::BRASS));
    model.Add(trunk.Patch(Area({115, 245}, {1.385f, 1.395f})), RIB);
    model.Mirrored([&] {
        AddPocket(model, trunk, {11, 42}, {1.25f, 1.385f}, 0.008f);
        AddPocket(model, trunk, {16, 58}, {0.92f, 1.035f}, 0.012f);
        const Form sleeve = Sleeve(0.014f, FOLD);
        AddCloth(model, sleeve);
        AddPocket(model, sleeve, {48, 132}, {-0.19f, -0.08f}, 0.007f);
        model.Add(trunk.Strap({{90, 1.478f}, {90, 1.5f}, {90, 1.52f}}, 0.035f, 0.006f), RIB);
    });
}

void QuiltedJacket(Model& model) {
    // A seam and two courses for each tube of down; the yoke is of a tougher cloth.
    const auto quilt = [](std::vector<Course>& courses, float from, float to, int tubes, float ease) {
        // Five tubes from 0.96 to 1.38 are 0.084 high each. The first has its seam at 0.96 with
        // 0.017 of ease and its full 0.028 at 0.981 and 1.023. No seam is added at `to`, so the
        // caller has to go on with a course there, as both the body and the arm do. An `ease`
        // below 0.011 would put the seams under the skin.
        const float height = (to - from) / static_cast<float>(tubes);
        for (int i = 0; i < tubes; ++i) {
            const float seam = from + height * static_cast<float>(i);
            courses.push_back({seam, ease - 0.011f, Dyed(0.84f)});
            courses.push_back({seam + height * 0.25f, ease, {}, 0.001f});
            courses.push_back({seam + height * 0.75f, ease, {}, 0.001f});
        }
    };
    const Color yoke = Undyed(palette::CHARCOAL);

    std::vector<Course> body{{0.93f, 0.015f, yoke}};
    quilt(body, 0.96f, 1.38f, 5, 0.028f);
    body.insert(body.end(),
                {{1.38f, 0.016f, yoke}, {1.45f, 0.022f, yoke}, {1.485f, 0.019f, yoke}, {1.53f, 0.01f, yoke}});
    const Form trunk = TrunkForm().Cut(body);
    model.Add(trunk.Surface(Ends::Closed), Dyed());
    AddZip(model, trunk, 0.93f, BUCKLE);
    AddCollar(model, 1.58f, 0.014f, yoke);

    std::vector<Course> arm{{-0.562f, 0.007f, yoke}};
    quilt(arm, -0.53f, -0.07f, 5, 0.022f);
    arm.insert(arm.end(),
               {{-0.07f, 0.012f, yoke}, {-0.03f, 0.017f, yoke}, {0.015f, 0.015f, yoke}, {0.042f, 0.01f, yoke}});
    model.AddPair(ArmForm().Cut(arm, Columns(8)).Surface(Ends::Closed), Dyed());
    model.AddPair(trunk.Patch({{38, 1.0f}, {41, 1.0f}, {33, 1.12f}, {30, 1.12f}}), yoke);
}

void PlateCarrier(Model& model) {
    const Color vest = Undyed(Color::Hex(0x4b4a3c));
    AddTrunk(model, {{0.94f, 0.016f, FOLD}, {0.98f, 0.018f, {}, 0.002f}});
    AddCollar(model, 1.565f, 0.002f, RIB);

    // This form is never added as a surface; it is only the base that the armour is measured from.
    // The layers rise from the band round the waist at 0.009 through the plates at 0.013 and the
    // webbing at 0.015 to the pouches at 0.024.
    const Form armour = TrunkForm().Cut(
        {{1.08f, 0.024f}, {1.19f, 0.022f}, {1.3f, 0.015f}, {1.38f, 0.014f}, {1.45f, 0.013f}, {1.53f, 0.01f}});
    model.Add(armour.Pad(Area({0, 360}, {1.09f, 1.23f}), 0.009f), vest.Shaded(0.8f));
    for (const float middle : {0.0f, 180.0f}) {
        const Outline plate{{middle - 46, 1.1f},  {middle + 46, 1.1f},  {middle + 46, 1.33f},
                            {middle + 28, 1.44f}, {middle - 28, 1.44f}, {middle - 46, 1.33f}};
        model.Add(armour.Pad(plate, 0.013f), vest);
        for (const float level : {1.28f, 1.33f})
            model.Add(armour.Patch(Area({middle - 40, middle + 40}, {level, level + 0.02f}), 0.015f), WEBBING);
    }
    model.Add(armour.Patch(Area({-13, 13}, {1.375f, 1.415f}), 0.015f), Undyed(palette::KHAKI));
    for (const float degrees : {-23.0f, 0.0f, 23.0f}) {
        model.Add(armour.Attach(Box({0.064f, 0.11f, 0.03f}, 0.006f), {degrees, 1.16f}, 0.024f), vest.Shaded(1.25f));
        model.Add(armour.Attach(Box({0.05f, 0.04f, 0.02f}), {degrees, 1.228f}, 0.025f), Undyed(palette::POLYMER));
    }
    model.Mirrored([&] {
        // The ends at 30 and 150 degrees meet the slanted upper corners of the front and back
        // plates, whose edge is at about 1.428 there. If the plates change shape, these points
        // have to follow.
        model.Add(
            TrunkForm().Strap({{30, 1.43f}, {42, 1.485f}, {90, 1.508f}, {138, 1.485f}, {150, 1.43f}}, 0.06f, 0.025f),
            vest);
        const Form sleeve = Sleeve(0.01f, FOLD);
        AddCloth(model, sleeve);
        model.Add(sleeve.Pad(Oval({180, -0.305f}, {58, 0.06f}, 8), 0.009f), WEBBING);
        model.Add(sleeve.Pad(Area({55, 125}, {-0.16f, -0.07f}, 0.5f), 0.004f), vest);
    });
}

} // namespace kelmar::content::garments
