/*
 * Adds the trunk of an infected: a torso coloured in bands by attire, with clothing, wounds and
 * blood laid on it. Patches and pouches are placed on the torso form that was cut for the same
 * detail, so they follow its sides and its bulk. Detail decides how far the work goes: the far
 * body is the torso alone, the middle one adds what changes the outline, and the near one adds
 * blood and then trimmings. Patches that overlap are kept apart by their lifts, not by the order
 * in which they are added.
 */
#include "content/people/infected/infected_body.h"
#include "platform/core/random.h"

namespace kelmar::content {
namespace {

constexpr Color REFLECTIVE = Undyed(Color::Hex(0xe6e9e4));
constexpr Color ARMOUR = Undyed(Color::Hex(0x33352e));

/// The colours of the hips, the belly, the chest and the shoulders.
std::array<Color, 4> Bands(const InfectedLooks& looks) {
    // A dress and a singlet leave the shoulders bare. Under a safety vest the hips take the colour
    // of the sleeves, as one garment beneath it. `Dyed` parts follow the material; armour and skin
    // do not.
    switch (looks.attire) {
        case Attire::Dress:
        case Attire::Singlet: return {Dyed(0.85f), Dyed(), Dyed(), looks.skin};
        case Attire::SafetyVest: return {looks.sleeves, Dyed(1.1f), Dyed(1.1f), Dyed(1.1f)};
        case Attire::BodyArmour: return {Dyed(0.85f), ARMOUR, ARMOUR, Dyed()};
        default: return {Dyed(0.85f), Dyed(), Dyed(), Dyed()};
    }
}

Form Torso(const InfectedLooks& looks, Detail detail) {
    const auto [hips, belly, chest, shoulders] = Bands(looks);
    const float bulk = looks.bulk;
    if (detail == Detail::Far)
        return TrunkForm().Cut({{0.9f, 0.02f, belly}, {1.44f, 0.035f + bulk / 2, shoulders}, {1.54f, 0}}, Columns(4));
    if (detail == Detail::Middle)
        return TrunkForm().Cut(
            {{0.91f, 0.022f, hips}, {1.1f, 0.014f + bulk, belly}, {1.45f, 0.018f + bulk / 3, shoulders}, {1.54f, 0}},
            Columns(6));
    // Bulk sits mostly on the belly: a value of 0.05 adds 50 mm there, 35 at the chest and 12.5 at
    // the shoulders. The top course adds nothing, so the neck opening is the same for the fat and
    // the starved.
    return TrunkForm().Cut({{0.925f, 0.024f, hips, 0.011f},
                            {1.08f, 0.008f + bulk, belly},
                            {1.3f, 0.01f + bulk * 0.7f, chest},
                            {1.455f, 0.01f + bulk / 4, shoulders},
                            {1.54f, 0}},
                           Columns(8));
}

/// Torn open to the ribs.
void AddRibs(Model& model, const Form& torso, float degrees) {
    // The bones are lifted 3 mm more than the torn flesh, so they show on top of it. The seed is
    // fixed, so the tear has the same shape wherever it is placed.
    model.Add(torso.Patch(Splash({degrees, 1.2f}, {27, 0.115f}, 11), 0.005f), OLD_GORE);
    for (const float level : {1.16f, 1.2f, 1.24f}) {
        const Outline rib{{degrees - 17, level - 0.012f}, {degrees + 17, level}, {degrees + 15, level + 0.017f}};
        model.Add(torso.Patch(rib, 0.008f), BARE_BONE);
    }
}

void AddSkirt(Model& model, Detail detail) {
    const Binding hips = OnlyOn(Bone::Hips);
    const auto bind = [&](Vec3 p) {
        // The waist and a strip down the middle stay with the hips; the rest follows the thigh on
        // its side at 0.85. Without the strip, neighbouring points would go with different legs
        // and the cloth would be pulled apart between them.
        if (p.y > 0.9f || std::abs(p.x) < 0.03f) return hips;
        return Binding{std::string(BoneName(p.x < 0 ? Bone::LeftThigh : Bone::RightThigh)), hips.bone, 0.85f};
    };
    const Form skirt({{0.58f, 0.25f, 0.19f, -0.2f}, {1.0f, 0.165f, 0.115f, -0.13f}}, Columns(8), 2.4f, bind);
    const Form rags = skirt.Cut({{0.66f, 0, {}, 0.022f}, {1.0f, 0}},
                                detail == Detail::Near ? std::vector<float>{0, 20, 65, 115, 160, 200, 245, 295, 340}
                                                       : std::vector<float>{0, 25, 90, 155, 205, 270, 335});
    model.Add(rags.Surface().Smoothed(130), Dyed(0.9f));
}

void AddStripe(Model& model, const Form& torso, float level) {
    model.Add(torso.Patch(Area({0, 360}, {level, level + 0.05f}), 0.004f), Paint(REFLECTIVE, 0));
}

void AddPouch(Model& model, const Form& torso, Vec3 size, Spot spot, Color color) {
    // The face against the body is left out, since it is never seen once the pouch is attached.
    const auto isHidden = [](Vec3, Vec3 normal) { return normal.z < -0.9f; };
    const Shape pouch = Box(size).Without(isHidden).Warped([](Vec3 p) {
        return p.z > 0 ? p * Vec3{0.8f, 0.8f, 1} : p;
    });
    // A box reaches half its depth from its centre but is lifted by only 0.3 of it, so a fifth
    // sinks into the torso and hides the open back. For the pack of 0.16 that is 32 mm.
    model.Add(torso.Attach(pouch, spot, size.z * 0.3f), color);
}

/// What tells the family from afar.
void AddOutline(Model& model, const InfectedLooks& looks, const Form& torso, Detail detail) {
    if (looks.attire == Attire::Dress) AddSkirt(model, detail);
    if (looks.attire == Attire::SafetyVest || looks.attire == Attire::Overalls) AddStripe(model, torso, 1.2f);
    if (looks.attire == Attire::BodyArmour) AddPouch(model, torso, {0.25f, 0.3f, 0.16f}, {180, 1.28f}, Dyed(0.8f));
}

void AddTrimmings(Model& model, const InfectedLooks& looks, const Form& torso) {
    // Higher than the blood at 0.004 and the torn flesh at 0.005, so a tie or a strap covers both.
    const auto mark = [&](const Outline& area, Color color) { model.Add(torso.Patch(area, 0.006f), color); };
    switch (looks.attire) {
        case Attire::ShirtAndTie:
            mark({{-3, 1.5f}, {-12, 1.22f}, {-7, 1.17f}, {0, 1.21f}, {0, 1.5f}}, Undyed(palette::SOOT));
            AddRibs(model, torso, 36);
            break;
        case Attire::Dress: AddRibs(model, torso, 158); break;
        case Attire::Singlet: AddRibs(model, torso, -24); break;
        case Attire::SafetyVest:
            // Two in front and two behind, each pair even about its middle: -36 to -24 and 24 to
            // 36 degrees, then 144 to 156 and 204 to 216. They start at 1.25, where the stripe
            // round the waist ends.
            for (const float degrees : {-36.0f, 24.0f, 144.0f, 204.0f})
                mark(Area({degrees, degrees + 12}, {1.25f, 1.455f}), REFLECTIVE);
            break;
        case Attire::Overalls:
            AddPouch(model, torso, {0.09f, 0.13f, 0.05f}, {70, 1.0f}, Undyed(palette::LEATHER));
            AddRibs(model, torso, -34);
            break;
        case Attire::BodyArmour:
            for (const float degrees : {-22.0f, 22.0f})
                AddPouch(model, torso, {0.1f, 0.11f, 0.05f}, {degrees, 1.16f}, Undyed(palette::KHAKI.Shaded(0.7f)));
            break;
        case Attire::Tunic:
            mark(Area({0, 360}, {1.085f, 1.13f}), ARMOUR);
            // A strap that rises from the top of the belt on one side to the shoulder on the
            // other.
            mark({{-45, 1.13f}, {-30, 1.13f}, {45, 1.455f}, {30, 1.455f}}, ARMOUR);
            AddRibs(model, torso, 200);
            break;
    }
}

} // namespace

void AddInfectedTrunk(Model& model, const InfectedLooks& looks, Detail detail) {
    const Form torso = Torso(looks, detail);
    // The colour here is for what the courses leave uncoloured, such as the one at the neck.
    model.Add(torso.Surface().Smoothed(130), Dyed());
    if (detail == Detail::Far) return;

    AddOutline(model, looks, torso, detail);
    if (detail == Detail::Middle) return;

    // What has run down from the mouth, and from a bite in the shoulder.
    RandomGenerator random(looks.Seed());
    // The draws come from one generator, so adding, removing or reordering one changes the runs
    // after it. Each run is a narrow diamond, widest at 1.455 and pointed at a random height
    // below. The first three angles are in front, the last two behind.
    for (const float around : {-13.0f, -2.0f, 11.0f, 135.0f, 146.0f}) {
        const float degrees = around + random.Range(-5.0f, 5.0f), half = random.Range(4.0f, 8.0f);
        const Outline run{{degrees - half, 1.455f},
                          {degrees, random.Range(1.15f, 1.36f)},
                          {degrees + half, 1.455f},
                          {degrees, 1.53f}};
        model.Add(torso.Patch(run, 0.004f), Lerp(GORE, OLD_GORE, random.Value()));
    }
    AddTrimmings(model, looks, torso);
}

} // namespace kelmar::content
