/*
 * Models four packs, each as a load on the back plus a harness on the trunk. Three describe the
 * load as a Form and lay pockets, straps and patches on it by angle and height, so that these
 * follow its shape; the radio is put together from free boxes, rods and tubes. Both ways share one
 * binding to the spine, which keeps a pack and its loose parts moving as one. The harness and the
 * chest strap lie on the trunk's own form, so they fit whatever the size of the bag.
 */
#include "content/people/clothes/garments.h"

// A pack is at most 0.32 m wide below the shoulders, since the long guns hang on both sides of it, and ends below the
// head of a survivor who lies prone. Its outer face is at 180 degrees.

namespace kelmar::content::garments {
namespace {

/// Stiffer than the back that it lies on: only its top follows the shoulders.
Binding OnBack(Vec3 p) {
    // The last value is the share of the upper bone: 0 at a height of 1.1, 0.5 at 1.3 and 1 at
    // 1.5.
    return {std::string(BoneName(Bone::Spine2)), std::string(BoneName(Bone::Spine1)), InverseLerp(1.1f, 1.5f, p.y)};
}

// For parts modelled in free space. They need the same binding as the bag, or they would drift
// away from it when the spine bends.
Shape Carried(const Shape& shape) {
    return shape.Skinned(OnBack);
}

Form Bag(const std::vector<Girth>& girths, float squareness) {
    // Sixteen columns round the bag are 22.5 degrees apart; a higher squareness gives a boxier
    // section.
    return {girths, Columns(16), squareness, OnBack};
}

void AddHarness(Model& model, Color color) {
    const Form& trunk = TrunkForm();
    model.Mirrored([&] {
        // Points are angle and height: from behind the shoulder blade, over the shoulder at 90
        // degrees and down the chest to 52 degrees.
        model.Add(trunk.Strap({{152, 1.41f},
                               {148, 1.455f},
                               {138, 1.488f},
                               {90, 1.509f},
                               {42, 1.488f},
                               {33, 1.45f},
                               {34, 1.38f},
                               {40, 1.3f},
                               {52, 1.24f}},
                              0.046f, STRAP_EASE),
                  color);
        // Takes over where the wide strap ends and runs back under the arm to the pack. It lies 2
        // mm further out, so the overlap does not flicker, and the buckle hides the joint.
        model.Add(trunk.Strap({{50, 1.25f}, {70, 1.19f}, {95, 1.15f}, {120, 1.13f}, {145, 1.12f}}, 0.022f,
                              STRAP_EASE + 0.002f),
                  WEBBING);
        model.Add(trunk.Attach(Box({0.03f, 0.022f, 0.008f}), {47, 1.265f}, STRAP_EASE + 0.002f), BUCKLE);
    });
}

void AddChestStrap(Model& model) {
    // Crosses the middle, so it is given whole and not mirrored. At 1.36 the shoulder strap is
    // centred near 35.5 degrees, a quarter of the way from {34, 1.38} to {40, 1.3}. This one ends
    // at 30 and lies 2 mm lower, which tucks its ends under the edges of the shoulder straps.
    model.Add(TrunkForm().Strap({{-30, 1.36f}, {-15, 1.36f}, {0, 1.36f}, {15, 1.36f}, {30, 1.36f}}, 0.016f,
                                STRAP_EASE - 0.002f),
              WEBBING);
    model.Add(TrunkForm().Attach(Box({0.03f, 0.022f, 0.008f}), {0, 1.36f}, STRAP_EASE), BUCKLE);
}

/// A rolled blanket across the back, tied in two places.
void AddBedroll(Model& model, Vec3 center, float radius, Color color) {
    // `from` and `to` are offsets from the middle of the roll along the x axis, and `thickness` is
    // a radius.
    const auto across = [&](float from, float to, float thickness) {
        return Carried(Rod(center + RIGHT * from, center + RIGHT * to, thickness, 8).Smoothed());
    };
    std::vector<Ring> rings;
    // The blanket is pinched to 0.9 of its radius at the ties. The exact comparison works because
    // the loop uses the same float literal; change both together.
    for (const float x : {-0.16f, -0.085f, 0.0f, 0.085f, 0.16f})
        rings.push_back({center + RIGHT * x, Vec2{std::abs(x) == 0.085f ? radius * 0.9f : radius}});
    model.Add(Carried(Loft(rings, {.section = Round(8)}).Roughened(0.002f).Smoothed()), color);
    // Two thinner cores stick out 3 mm and 7 mm beyond the blanket's ends at 0.16, the darker one
    // first, so that the ends look rolled up.
    model.Add(across(-0.163f, 0.163f, radius * 0.68f), color.Shaded(0.6f));
    model.Add(across(-0.167f, 0.167f, radius * 0.45f), color);
    // At 0.99 of the radius a tie stands clear of the pinched blanket: 54.5 mm against 49.5 mm for
    // a roll of 55 mm.
    for (const float x : {-0.085f, 0.085f}) model.Add(across(x - 0.011f, x + 0.011f, radius * 0.99f), HIDE);
}

void AddCanteen(Model& model, Vec3 foot) {
    // The profile lists radius and height from the bottom up, starting and ending at radius 0 so
    // that the flask is closed. `foot` is therefore the middle of its base.
    const Shape flask = Lathe({{0, 0}, {0.03f, 0}, {0.033f, 0.01f}, {0.033f, 0.1f}, {0.014f, 0.125f}, {0, 0.125f}}, 8);
    model.Add(Carried(flask.At(foot).Smoothed()), BUCKLE);
    model.Add(Carried(Cylinder(0.015f, 0.022f, 6).At(foot + UP * 0.122f)), BLACK_RUBBER);
    // Wider than the flask by 3 mm, or the band would vanish inside it.
    model.Add(Carried(Cylinder(0.036f, 0.018f, 8).At(foot + UP * 0.06f).Smoothed()), WEBBING);
}

} // namespace

void Rucksack(Model& model) {
    // A girth gives the height, half the width, and the depths of the inner and the outer side.
    // The sine moves the cloth by up to 3 mm: from one column to the next it advances 22.5 * 0.7 =
    // 15.75 radians, about two and a half turns, so neighbouring columns move in opposite ways and
    // form creases.
    const Form bag = Bag({{1.085f, 0.10f, -0.13f, -0.23f},
                          {1.11f, 0.138f, -0.105f, -0.27f},
                          {1.19f, 0.146f, -0.10f, -0.288f},
                          {1.28f, 0.14f, -0.11f, -0.284f},
                          {1.37f, 0.132f, -0.12f, -0.275f},
                          {1.425f, 0.12f, -0.12f, -0.255f},
                          {1.45f, 0.08f, -0.14f, -0.215f}},
                         3.2f)
                         .Sculpted([](Spot spot) { return 0.003f * std::sin(spot.x * 0.7f + spot.y * 60); });
    AddCloth(model, bag);
    model.Add(bag.Patch(Area({0, 360}, {1.085f, 1.125f})), HIDE);

    // The lid's lower edge drops from 1.4 at the sides to 1.315 on the outer face. Its outline is
    // cut at 0 and 360 degrees, where the seam faces the wearer's back.
    const Outline lid{{0, 1.4f},    {95, 1.4f},  {128, 1.34f}, {145, 1.315f}, {215, 1.315f},
                      {232, 1.34f}, {265, 1.4f}, {360, 1.4f},  {360, 1.45f},  {0, 1.45f}};
    model.Add(bag.Pad(lid, 0.009f), Dyed(0.8f));
    // Rounds off the flat top, whose last girth is at 1.45.
    model.Add(Carried(Ellipsoid({0.095f, 0.014f, 0.052f}, 10, 4).At(0, 1.453f, -0.178f).Smoothed()), Dyed(0.8f));
    AddPocket(model, bag, {160, 200}, {1.14f, 1.28f}, 0.03f, Dyed(1.08f));
    model.Mirrored([&] {
        // The lower strap lies on the bag, the upper one at 14 mm to pass over the 9 mm lid. They
        // overlap from 1.27 to 1.28, and the buckle sits over that step.
        model.Add(bag.Strap({{150, 1.12f}, {150, 1.19f}, {151, 1.28f}}, 0.02f, 0.005f), HIDE);
        model.Add(bag.Strap({{151, 1.27f}, {152, 1.32f}, {152, 1.37f}, {152, 1.425f}, {148, 1.45f}}, 0.022f, 0.014f),
                  HIDE);
        model.Add(bag.Attach(Box({0.032f, 0.028f, 0.008f}), {151, 1.285f}, 0.014f), Undyed(palette::BRASS));
    });
    // Outside the mirrored block, since the canteen takes the other side.
    AddPocket(model, bag, {78, 122}, {1.14f, 1.28f}, 0.012f);
    AddCanteen(model, {-0.128f, 1.15f, -0.262f});
    // The roll's top, at 1.04 + 0.055 = 1.095, reaches 1 cm into the bag's bottom at 1.085, which
    // leaves no gap.
    AddBedroll(model, {0, 1.04f, -0.205f}, 0.055f, Undyed(Color::Hex(0x8a4a3a)));
    AddHarness(model, Dyed(0.75f));
    AddChestStrap(model);
}

void Daypack(Model& model) {
    const Form bag = Bag({{1.08f, 0.11f, -0.12f, -0.22f},
                          {1.1f, 0.135f, -0.10f, -0.25f},
                          {1.2f, 0.138f, -0.10f, -0.258f},
                          {1.32f, 0.128f, -0.115f, -0.25f},
                          {1.4f, 0.105f, -0.12f, -0.225f},
                          {1.44f, 0.06f, -0.13f, -0.185f}},
                         2.8f);
    AddCloth(model, bag);
    model.Add(bag.Patch(Area({0, 360}, {1.08f, 1.125f})), Undyed(palette::CHARCOAL));
    // The pocket is 24 mm thick, so what is laid on it starts at 26 mm and the zip's pull at 28
    // mm; with less they would be buried in it.
    model.Add(bag.Pad(Area({140, 220}, {1.135f, 1.27f}, 0.15f), 0.024f), Dyed(0.84f));
    model.Add(bag.Patch(Area({144, 216}, {1.238f, 1.246f}), 0.026f), BUCKLE);
    model.Add(bag.Attach(Box({0.008f, 0.035f, 0.004f}), {205, 1.225f}, 0.028f), Undyed(palette::MUSTARD));
    model.Add(bag.Patch(Area({148, 212}, {1.16f, 1.176f}), 0.026f), Undyed(palette::LINEN));
    model.Add(bag.Pad({{180, 1.315f}, {192, 1.345f}, {180, 1.375f}, {168, 1.345f}}, 0.003f), Undyed(palette::TAN));
    // One strap over the top and down both sides. Its points pair up round 180 degrees, as 112
    // with 248, so move both of a pair.
    model.Add(bag.Strap({{112, 1.14f},
                         {114, 1.32f},
                         {125, 1.4f},
                         {150, 1.42f},
                         {180, 1.422f},
                         {210, 1.42f},
                         {235, 1.4f},
                         {246, 1.32f},
                         {248, 1.14f}},
                        0.008f, 0.004f),
              WEBBING);
    // The handle's ends, at 1.435, are sunk just below the bag's top at 1.44.
    model.Add(
        Carried(Tube(Curve({{-0.035f, 1.435f, -0.165f}, {0, 1.475f, -0.175f}, {0.035f, 1.435f, -0.165f}}), 0.006f, 4)),
        WEBBING);
    AddHarness(model, Undyed(palette::CHARCOAL));
}

void AssaultPack(Model& model) {
    const Form bag = Bag({{1.04f, 0.12f, -0.13f, -0.24f},
                          {1.06f, 0.142f, -0.105f, -0.268f},
                          {1.24f, 0.145f, -0.105f, -0.275f},
                          {1.41f, 0.138f, -0.12f, -0.268f},
                          {1.44f, 0.11f, -0.135f, -0.24f}},
                         4.5f);
    // Does without AddCloth and its creases: this bag has one plain tone.
    model.Add(bag.Surface(Ends::Closed), Dyed(0.92f));
    model.Add(bag.Pad(Area({143, 217}, {1.075f, 1.27f}, 0.12f), 0.036f), Dyed());
    for (const float level : {1.11f, 1.16f, 1.21f})
        model.Add(bag.Patch(Area({146, 214}, {level, level + 0.02f}), 0.038f), WEBBING);
    model.Add(bag.Pad(Area({148, 212}, {1.295f, 1.4f}), 0.026f), Dyed());
    model.Add(bag.Patch(Area({170, 190}, {1.32f, 1.375f}), 0.028f), Undyed(palette::LINEN));
    // The two bars of a cross on the patch. They differ by 1 mm in height because they overlap in
    // the middle.
    model.Add(bag.Patch(Area({178, 182}, {1.328f, 1.367f}), 0.029f), Undyed(palette::FADED_GREEN));
    model.Add(bag.Patch(Area({173, 187}, {1.342f, 1.353f}), 0.03f), Undyed(palette::FADED_GREEN));
    model.Mirrored([&] {
        for (const float level : {1.14f, 1.34f}) {
            // The lower strap ends at 144 degrees, just under the edge of the big pocket that
            // starts at 143. Half of its 22 mm width, 0.011, centres the buckle.
            model.Add(bag.Patch(Area({50, 144}, {level, level + 0.022f}), 0.003f), WEBBING);
            model.Add(bag.Attach(Box({0.026f, 0.028f, 0.008f}), {134, level + 0.011f}, 0.004f), BLACK_RUBBER);
        }
    });
    AddHarness(model, Dyed(0.8f));
    AddChestStrap(model);
}

void RadioPack(Model& model) {
    const Color iron = Undyed(palette::GUNMETAL);
    // There is no Form here to supply a binding, so each part of the set must go through this.
    const auto add = [&](const Shape& shape, Color color) { model.Add(Carried(shape), color); };
    add(Tube({{-0.13f, 1.02f, -0.14f},
              {-0.13f, 1.42f, -0.15f},
              {-0.09f, 1.46f, -0.155f},
              {0.09f, 1.46f, -0.155f},
              {0.13f, 1.42f, -0.15f},
              {0.13f, 1.02f, -0.14f}},
             0.009f, 5)
            .Smoothed(80),
        BUCKLE);
    // Centred on its position, the case spans 1.14 to 1.43 in height and ends at a depth of
    // -0.265. The parts of its face are placed just beyond that depth, and the aerial's foot
    // starts at 1.43.
    add(Box({0.24f, 0.29f, 0.13f}, 0.012f).At(0, 1.285f, -0.2f), Dyed());
    add(Box({0.19f, 0.11f, 0.01f}).At(0, 1.345f, -0.264f), iron);
    add(Box({0.07f, 0.035f, 0.006f}).At(0.042f, 1.368f, -0.269f), Undyed(palette::MUSTARD));
    for (const float x : {0.06f, 0.022f}) add(Rod({x, 1.317f, -0.265f}, {x, 1.317f, -0.283f}, 0.011f, 6), BUCKLE);
    add(Rod({-0.046f, 1.345f, -0.265f}, {-0.046f, 1.345f, -0.28f}, 0.032f, 10), BLACK_RUBBER);
    add(Box({0.005f, 0.028f, 0.004f}).At(-0.046f, 1.358f, -0.281f), Undyed(palette::LINEN));
    for (const float y : {1.185f, 1.21f, 1.235f, 1.26f})
        add(Box({0.13f, 0.01f, 0.006f}).At(0, y, -0.265f), Dyed(0.45f));
    // 8 mm deeper than the case, so these straps show on both its faces.
    for (const float x : {-0.092f, 0.092f}) add(Box({0.018f, 0.14f, 0.138f}).At(x, 1.208f, -0.2f), WEBBING);
    // On the left, out of the way of the camera over the right shoulder.
    add(Rod({-0.09f, 1.43f, -0.235f}, {-0.092f, 1.49f, -0.238f}, 0.011f, 6), BLACK_RUBBER);
    // Starts at the top of its rubber foot and thins from 4 mm to 2 mm, leaning outwards and back.
    add(Limb({-0.092f, 1.49f, -0.238f}, {-0.13f, 1.86f, -0.3f}, 0.004f, 0.002f, 4), iron);
    AddBedroll(model, {0, 1.075f, -0.195f}, 0.062f, Undyed(palette::CANVAS.Shaded(0.8f)));
    AddHarness(model, WEBBING.Shaded(1.4f));
    AddChestStrap(model);
}

} // namespace kelmar::content::garments
