/*
 * Builds the trousers, boots, shoes and gaiters of the figure in layers over the pelvis, leg and
 * foot. A garment cuts a form from courses, rows that give a height and a distance from the body,
 * adds its surface to the model, and then lays patches, pads and straps on that same form so that
 * they follow its shape. Angles run in degrees round the form, with 0 in front, 90 on the outer
 * side and 180 behind. Pairs that are alike go through Mirrored, while Jeans and CargoTrousers use
 * OnEachSide because their left and right legs differ.
 */
#include "content/people/clothes/garments.h"

namespace kelmar::content::garments {
namespace {

constexpr Color FOLD = Dyed(0.86f);
constexpr Color SEAM = Dyed(0.68f);

/// Creased at the knee and below the seat, above a hem of its own.
Form TrouserLeg(float ease, std::vector<Course> hem) {
    // `hem` holds the lowest courses and has to end below 0.26, where these take over, so that the
    // heights keep rising. `ease` sets the width only up to 0.77, where 0.8 of it is left: 0.015
    // gives 0.012 there. From 0.81 on the numbers are fixed, so wide and narrow trousers end
    // alike, and the last course at -0.006 sinks the top edge below the body's surface.
    hem.insert(hem.end(), {{0.26f, ease + 0.003f, {}, 0.005f},
                           {0.36f, ease, {}, 0.003f},
                           {0.435f, ease + 0.005f, FOLD, 0.005f},
                           {0.47f, ease, {}, 0.004f},
                           {0.52f, ease + 0.003f, {}, 0.003f},
                           {0.575f, ease + 0.002f, {}, 0.005f},
                           {0.66f, ease, {}, 0.004f},
                           {0.77f, ease * 0.8f, FOLD, 0.005f},
                           {0.81f, 0.006f, {}, 0.004f},
                           {0.88f, 0.007f},
                           {0.95f, 0.002f},
                           {1.01f, -0.006f}});
    return LegForm().Cut(hem);
}

Form BlousedLeg() {
    return TrouserLeg(0.015f, {{0.165f, 0.008f, SEAM}, {0.18f, 0.023f, {}, 0.002f}, {0.215f, 0.021f, FOLD, 0.004f}});
}

void AddSeat(Model& model) {
    model.Add(PelvisForm().Surface(Ends::Closed), Dyed());
}

/// Up to `top`, where a darker collar ends it; a sock goes on into the trousers.
Form AddShoe(Model& model, Color sole, float soleHeight, float top, Color collar) {
    const Color sock = Undyed(palette::CHARCOAL);
    // The heights keep rising only while `top` lies between 0.135 and 0.218, because the collar
    // starts at `top` - 0.02, above the course at 0.115, and the sock ends at 0.22. A boot with
    // 0.19 has its collar from 0.17 to 0.19. The drop from 0.005 to 0 just above `soleHeight`
    // makes the ledge of the sole.
    Form shoe = FootForm().Cut({{0, 0.003f, sole},
                                {soleHeight, 0.005f, sole},
                                {soleHeight + 0.002f, 0},
                                {0.058f, 0.001f},
                                {0.078f, 0.002f},
                                {0.115f, 0.002f},
                                {top - 0.02f, 0.003f, collar},
                                {top, 0.006f, sock},
                                {top + 0.002f, 0, sock},
                                {0.22f, -0.002f, sock}});
    model.Add(shoe.Surface(Ends::Closed), Dyed());
    return shoe;
}

void AddLaces(Model& model, const Form& shoe, float top, Color color) {
    model.Add(shoe.Patch(Area({-24, 24}, {0.072f, top})), Dyed(0.6f));
    // The laces reach 4 degrees past the tongue on both sides. A level at or above `top` is
    // skipped, so 0.13 in Sneakers leaves four laces and 0.17 in CombatBoots keeps all five.
    for (const float level : {0.076f, 0.09f, 0.105f, 0.125f, 0.148f})
        if (level < top) model.Add(shoe.Strap({{-28, level}, {0, level}, {28, level}}, 0.006f, 0.006f), color);
}

} // namespace

void Jeans(Model& model) {
    AddSeat(model);
    OnEachSide(model, [&](Side side) {
        const Color turnUp = Dyed(1.13f);
        const Form leg = TrouserLeg(
            0.009f, {{0.14f, 0.019f, turnUp}, {0.175f, 0.02f, SEAM}, {0.177f, 0.015f}, {0.21f, 0.018f, FOLD, 0.004f}});
        AddCloth(model, leg);
        model.Add(leg.Patch(Area({88, 92}, {0.18f, 0.94f})), SEAM);
        model.Add(leg.Pad(Area({135, 200}, {0.83f, 0.925f}, 0.45f), 0.003f), FOLD);
        // The left knee gets one crooked patch and the right knee three thin ovals, so these legs
        // can't be built through Mirrored.
        if (side == Side::Left)
            model.Add(leg.Patch({{-34, 0.47f}, {36, 0.48f}, {32, 0.58f}, {-30, 0.565f}}, 0.003f),
                      Undyed(palette::KHAKI));
        else
            for (const float level : {0.6f, 0.625f, 0.65f})
                model.Add(leg.Patch(Oval({8, level}, {24, 0.005f})), Undyed(palette::CANVAS));
    });
}

void CombatTrousers(Model& model) {
    AddSeat(model);
    model.Mirrored([&] {
        const Form leg = BlousedLeg();
        AddCloth(model, leg);
        model.Add(leg.Patch(Area({0, 360}, {0.44f, 0.462f}), 0.003f), WEBBING);
        // Both ovals share one centre on the knee. The wider pad stands out by 0.009 and the
        // smaller plate by 0.018, which keeps the plate on top.
        model.Add(leg.Pad(Oval({0, 0.505f}, {58, 0.085f}, 8), 0.009f), WEBBING);
        model.Add(leg.Pad(Oval({0, 0.505f}, {36, 0.055f}, 8), 0.018f), Undyed(palette::GUNMETAL));
        AddPocket(model, leg, {35, 100}, {0.66f, 0.8f}, 0.012f);
        AddPocket(model, leg, {65, 125}, {0.28f, 0.38f}, 0.008f);
    });
}

void CargoTrousers(Model& model) {
    AddSeat(model);
    OnEachSide(model, [&](Side side) {
        const Form leg = BlousedLeg();
        AddCloth(model, leg);
        AddPocket(model, leg, {58, 128}, {0.6f, 0.765f}, 0.015f);
        AddPocket(model, leg, {140, 200}, {0.825f, 0.92f}, 0.004f);
        model.Add(leg.Patch(Area({-44, 44}, {0.43f, 0.59f}, 0.2f), 0.003f), Dyed(0.8f));
        if (side == Side::Left) model.Add(leg.Pad(Area({0, 360}, {0.33f, 0.385f}), 0.003f), Undyed(palette::CANVAS));
    });
}

void CombatBoots(Model& model) {
    model.Mirrored([&] {
        const Form boot = AddShoe(model, BLACK_RUBBER, 0.026f, 0.19f, Dyed(0.6f));
        AddLaces(model, boot, 0.17f, Undyed(palette::KHAKI));
        model.Add(boot.Patch(Area({-50, 50}, {0.029f, 0.066f})), Dyed(0.78f));
        model.Add(boot.Patch({{125, 0.029f}, {235, 0.029f}, {205, 0.1f}, {155, 0.1f}}), Dyed(0.72f));
    });
}

void Sneakers(Model& model) {
    const Color white = Undyed(palette::LINEN);
    model.Mirrored([&] {
        const Form shoe = AddShoe(model, white, 0.024f, 0.14f, white);
        AddLaces(model, shoe, 0.13f, white);
        model.Add(shoe.Patch(Area({-42, 42}, {0.027f, 0.064f})), white);
        model.Add(shoe.Patch(Area({0, 360}, {0.011f, 0.015f})), Dyed(0.5f));
        for (const float side : {-1.0f, 1.0f})
            model.Add(shoe.Patch({{side * 75, 0.03f}, {side * 90, 0.03f}, {side * 135, 0.09f}, {side * 115, 0.09f}}),
                      white);
    });
}

void Gaiters(Model& model) {
    model.Mirrored([&] {
        const Form boot = FootForm().Cut({{0, 0.005f, BLACK_RUBBER},
                                          {0.028f, 0.006f, BLACK_RUBBER},
                                          {0.04f, 0.002f},
                                          {0.058f, 0.003f},
                                          {0.078f, 0.003f},
                                          {0.12f, 0}});
        model.Add(boot.Surface(Ends::Closed), HIDE);
        // The spat goes up to 0.16, past the gaiter's lower edge at 0.125, so the two overlap.
        const Form spat = FootForm().Cut({{0.07f, 0.006f, {}, 0, 0.008f}, {0.115f, 0.016f}, {0.16f, 0.021f}});
        model.Add(spat.Surface(), FOLD);

        // The one thing that is worn over the trousers.
        const Form gaiter = LegForm().Cut({{0.125f, 0.018f},
                                           {0.145f, 0.028f},
                                           {0.2f, 0.031f},
                                           {0.27f, 0.027f, {}, 0.002f},
                                           {0.36f, 0.025f, WEBBING},
                                           {0.395f, 0.026f, WEBBING},
                                           {0.397f, 0.008f}});
        // At 0.395 the gaiter stands 0.026 from the leg, clear of a bloused leg, which is at about
        // 0.017 there. Its last course then pulls in to 0.008, less than either cut of trousers
        // has at that height, so the top edge ends inside the cloth and leaves no gap.
        model.Add(gaiter.Surface(), Dyed());
        for (const float level : {0.18f, 0.27f}) {
            model.Add(gaiter.Patch(Area({0, 360}, {level, level + 0.016f}), 0.003f), HIDE);
            model.Add(gaiter.Attach(Box({0.02f, 0.024f, 0.006f}), {80, level + 0.008f}, 0.004f), BUCKLE);
        }
    });
}

} // namespace kelmar::content::garments
