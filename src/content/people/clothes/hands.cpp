/*
 * Models bare hands and three kinds of gloves. The shapes describe the right hand, and mirroring
 * makes the left. A glove is the hand's form grown by an ease, with separate fingers set into its
 * end; the grown form is handed back so that panels and stripes can be laid on the cloth instead
 * of the skin.
 */
#include "content/people/clothes/garments.h"

namespace kelmar::content::garments {
namespace {

/// A little bent, since one bone folds all three joints.
void AddFingers(Model& model, float ease, Color color, Color tips) {
    struct Finger {
        float z;
        float length;
    };
    const Binding hand = OnlyOn(Bone::RightHand), fingers = OnlyOn(Bone::RightFingers);
    // Shared equally by both bones, so the fold at the knuckles is spread over the finger's first
    // section and does not tear from the palm.
    const Binding knuckle{hand.bone, fingers.bone, 0.5f};
    const auto add = [&](const std::vector<Ring>& rings) {
        model.Add(Loft(rings, {.section = Round(5)}).Placed(HandAtRest()).Smoothed(80), color);
    };
    const auto radius = [ease](float bare) { return Vec2{bare + ease}; };

    // Length scales the reach and the bend but not the root at -0.088: the shortest finger ends at
    // -0.088 - 0.071 * 0.78 = -0.143.
    for (const Finger& finger : {Finger{0.031f, 0.94f}, {0.0105f, 1}, {-0.0105f, 0.95f}, {-0.03f, 0.78f}}) {
        const auto at = [&](float inwards, float down) {
            return Vec3{-inwards * finger.length, -0.088f - down * finger.length, finger.z};
        };
        add({{at(0, 0), radius(0.0122f), knuckle},
             {at(0, 0.037f), radius(0.0108f), fingers},
             {at(0.011f, 0.059f), radius(0.0098f), fingers, tips},
             {at(0.025f, 0.071f), radius(0.0075f), fingers, tips}});
    }
    // The thumb follows the hand alone, so it stays still when the fingers fold.
    add({{{-0.004f, -0.016f, 0.018f}, radius(0.019f), hand},
         {{-0.015f, -0.046f, 0.042f}, radius(0.0145f), hand},
         {{-0.023f, -0.07f, 0.05f}, radius(0.012f), hand, tips},
         {{-0.032f, -0.09f, 0.048f}, radius(0.0085f), hand, tips}});
}

Form AddGlove(Model& model, float ease, Color cuff, Color tips) {
    // Levels rise from the knuckles to the forearm. The cuff swells by 3 mm, then narrows to 2 mm
    // whatever the glove's ease is.
    Form glove = HandForm().Cut({{-0.098f, ease},
                                 {-0.086f, ease},
                                 {-0.035f, ease},
                                 {-0.008f, ease, cuff},
                                 {-0.004f, ease + 0.003f, cuff},
                                 {0.05f, 0.002f}});
    model.Add(glove.Surface(Ends::Closed), Dyed());
    // Fingers are only about 2 cm apart, so their cloth is half as thick.
    AddFingers(model, ease / 2, Dyed(), tips);
    return glove;
}

} // namespace

void BareHands(Model& model) {
    model.Mirrored([&] {
        model.Add(HandForm().Surface(Ends::Closed), Dyed(1.03f));
        AddFingers(model, 0, Dyed(1.03f), {0.9f, 0.85f, 0.84f});
    });
}

void WorkGloves(Model& model) {
    model.Mirrored([&] {
        const Color suede = Undyed(palette::CONCRETE.Shaded(0.8f));
        const Form glove = AddGlove(model, 0.004f, Dyed(0.7f), suede);
        // Angles from 180 to 360 are the palm; the pads on the back of the hand lie between 0 and
        // 180.
        model.Add(glove.Patch(Area({185, 355}, {-0.095f, -0.012f})), suede);
        model.Add(glove.Pad(Area({15, 165}, {-0.082f, -0.064f}), 0.002f), suede);
    });
}

void TacticalGloves(Model& model) {
    model.Mirrored([&] {
        const Form glove = AddGlove(model, 0.002f, WEBBING, Dyed(0.6f));
        model.Add(glove.Pad(Area({35, 145}, {-0.088f, -0.064f}), 0.006f), BLACK_RUBBER);
        model.Add(glove.Pad(Area({55, 125}, {-0.054f, -0.022f}), 0.003f), Dyed(0.7f));
        // The ease equals the pad's 6 mm, which seats the studs on its surface.
        for (const float degrees : {46.0f, 75.0f, 105.0f, 134.0f})
            model.Add(glove.Attach(Box({0.012f, 0.014f, 0.008f}), {degrees, -0.077f}, 0.006f),
                      Undyed(palette::GUNMETAL));
    });
}

void WoolGloves(Model& model) {
    model.Mirrored([&] {
        const Color stripe = Undyed(palette::CANVAS);
        const Form glove = AddGlove(model, 0.005f, stripe, Dyed(0.85f));
        for (const float level : {-0.07f, -0.046f})
            model.Add(glove.Patch(Area({0, 360}, {level, level + 0.01f}), 0.001f), stripe);
    });
}

} // namespace kelmar::content::garments
