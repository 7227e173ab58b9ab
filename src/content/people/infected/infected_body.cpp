/*
 * Builds the mesh of one infected body at one level of detail. Trunk, head, arms and legs are
 * gathered in one `Model`, which is baked, and the baked vertices are stained last. A limb is a
 * form cut at a list of levels, and the height at which its cloth is torn decides which of them
 * show skin. The arm and leg code is not told its side: it gets that side's tear, and `OnEachSide`
 * sees to the placing.
 */
#include "content/people/infected/infected_body.h"

#include "platform/core/random.h"

namespace kelmar::content {
namespace {

using Levels = std::vector<float>;

/// What a limb loses by having so few sides.
float Plumpness(Detail detail) {
    // Flat sides cut inside a round outline, so the fewer they are, the more is added: 3 mm for a
    // limb of six sides, 22 mm for one of three.
    return ByDetail(detail, 0.003f, 0.01f, 0.022f);
}

/// Shaded round however few its sides, which also keeps its vertices few.
Shape Rounded(const Shape& shape) {
    return shape.Smoothed(130);
}

/// Clothed from the top down to `end`, where the cloth hangs in rags, and wasted below.
Form RaggedLimb(const Form& form, const Levels& levels, float end, Color skin, Detail detail) {
    constexpr float CLOTH = 0.011f, WASTED = -0.005f, RAG = 0.013f;
    const float plump = Plumpness(detail);
    std::vector<Course> courses;
    for (size_t i = 0; i < levels.size(); ++i) {
        const bool isBare = levels[i] < end;
        // The first clothed level above a bare one becomes two courses, the second lower than the
        // first, so the surface turns back and the hem hangs outside the flesh. With an `end` of
        // -0.35 on the near arm, -0.44 is bare and -0.3 clothed: skin stops at -0.32 and cloth
        // starts at -0.34. The tear thus keeps to the levels, which must lie more than 0.04 apart
        // there.
        if (detail == Detail::Near && !isBare && i > 0 && levels[i - 1] < end) {
            courses.push_back({levels[i] - 0.02f, WASTED, OLD_GORE});
            courses.push_back({levels[i] - 0.04f, CLOTH + 0.004f, {}, RAG});
            continue;
        }
        // Cloth stays without a colour here and takes the one that is given to `Model::Add`.
        std::optional<Color> color;
        if (isBare) color = skin;
        const bool isTop = i + 1 == levels.size();
        courses.push_back({levels[i], isTop ? 0 : plump + (isBare ? WASTED : CLOTH), color, isBare ? 0 : 0.003f});
    }
    return form.Cut(courses, Columns(ByDetail(detail, 6, 4, 3)));
}

void AddClaw(Model& model, Color skin, Detail detail) {
    const Binding hand = OnlyOn(Bone::RightHand), fingers = OnlyOn(Bone::RightFingers);
    const auto add = [&](const std::vector<Ring>& rings, int sides) {
        const Shape shape = Loft(rings, {.section = Round(sides), .ends = Ends::Open});
        model.Add(Rounded(shape.Placed(HandAtRest())), skin);
    };
    const Ring wrist{{0, 0.02f, 0}, {0.024f, 0.03f}, hand};
    if (detail == Detail::Middle)
        return add({wrist, {{0, -0.08f, 0}, {0.02f, 0.06f}, hand}, {{-0.03f, -0.19f, 0}, {0, 0}, fingers}}, 3);

    // The loft has open ends, so a last ring of no size closes the palm.
    add({wrist, {{0, -0.085f, 0}, {0.016f, 0.06f}, hand}, {{0, -0.1f, 0}, {0, 0}, hand}}, 4);
    // The roots follow the hand and the rest follows the fingers, so they bend where they leave
    // the palm.
    for (const float spread : {-1.0f, 0.0f, 1.0f})
        add({{{0, -0.078f, spread * 0.029f}, Vec2{0.015f}, hand},
             {{0, -0.145f, spread * 0.046f}, Vec2{0.012f}, fingers, OLD_GORE},
             {{-0.04f, -0.205f, spread * 0.052f}, {0, 0}, fingers}},
            3);
    add({{{-0.004f, -0.025f, 0.024f}, Vec2{0.018f}, hand}, {{-0.04f, -0.11f, 0.075f}, {0, 0}, hand}}, 3);
}

void AddArm(Model& model, const InfectedLooks& looks, float sleeveEnd, Detail detail) {
    const Levels levels = ByDetail<Levels>(detail, {-0.57f, -0.44f, -0.3f, -0.14f, -0.01f, 0.042f},
                                           {-0.57f, -0.3f, -0.02f, 0.042f}, {-0.58f, -0.3f, 0.02f});
    const Form arm = RaggedLimb(ArmForm(), levels, sleeveEnd, looks.skin, detail);
    model.Add(Rounded(arm.Surface()), looks.sleeves);
    if (detail != Detail::Far) AddClaw(model, looks.skin, detail);
}

void AddLeg(Model& model, const InfectedLooks& looks, float trouserEnd, Detail detail) {
    const Levels levels = ByDetail<Levels>(detail, {0.1f, 0.34f, 0.5f, 0.7f, 0.88f, 1.0f}, {0.1f, 0.5f, 0.86f, 1.0f},
                                           {0.1f, 0.5f, 0.95f});
    const Form leg = RaggedLimb(LegForm(), levels, trouserEnd, looks.skin, detail);
    model.Add(Rounded(leg.Surface()), looks.trousers);

    // The same test as for the lowest level of the leg, which is 0.1 at each detail, so foot and
    // shin agree: an end of -1 keeps the shoe, one of 0.3 bares the foot.
    const Color shoe = trouserEnd > levels[0] ? Lerp(looks.skin, OLD_GORE, 0.3f) : looks.shoes;
    if (detail == Detail::Far) {
        const Vec3 ankle = RestPosition(Bone::RightFoot);
        const Shape foot = Cone(0.07f, 0.2f, 3).Scaled({1, 1, 1.7f}).At(ankle.x, 0, 0.02f);
        model.Add(Rounded(FootForm().Bound(foot.Without([](Vec3, Vec3 normal) { return normal.y < -0.9f; }))), shoe);
        return;
    }
    const Form foot = detail == Detail::Near
                          ? FootForm().Cut({{0, 0.004f}, {0.06f, 0.002f}, {0.125f, 0}}, {0, 40, 140, 180, 220, 320})
                          : FootForm().Cut({{0, 0.01f}, {0.13f, 0.006f}}, Columns(4));
    // The sole shows once the body has fallen.
    const auto isUnseen = [](Vec3 center, Vec3) { return center.y > 0.12f; };
    // Closing the form caps it at the ankle too; that cap is dropped by its height.
    model.Add(Rounded(foot.Surface(Ends::Closed).Without(isUnseen)), shoe);
}

/// Blood and filth that fade out over the vertices, and so cost no triangles. The face keeps its own colours.
void Soil(Mesh& mesh, uint32_t seed) {
    constexpr Color FILTH = Undyed(Color::Hex(0x2f2a20));
    constexpr Vec3 BELOW_MOUTH{0, 1.43f, 0.12f};
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position;
        const Vec2 at{p.x * 9 + p.z * 13, p.y * 8};
        // The second term runs downwards, from none at 0.6 to all at 0.1, so filth gathers near
        // the ground: at 0.35 it adds 0.175.
        const float filth = 0.5f * InverseLerp(-0.3f, 0.7f, Noise(at, seed)) + 0.35f * InverseLerp(0.6f, 0.1f, p.y);
        // The strongest of three causes counts, not their sum: random patches, nearness to the
        // mouth, and distance from the middle of the body.
        const float blood =
            std::max({InverseLerp(0.25f, 0.65f, Noise(at, seed + 100)),
                      InverseLerp(0.2f, 0.05f, Distance(p, BELOW_MOUTH)), InverseLerp(0.42f, 0.62f, std::abs(p.x))});
        const float share = p.y > 1.52f ? 0.25f : 1;
        vertex.color = Lerp(Lerp(Color(vertex.color), FILTH, filth * share), GORE.Shaded(0.8f), 0.75f * blood * share);
    }
}

} // namespace

Outline Splash(Spot center, Vec2 radii, uint32_t seed) {
    RandomGenerator random(seed);
    Outline splash = Round(7);
    // A corner can land up to 15% outside the radii. The same seed gives the same outline.
    for (Vec2& point : splash) point = center + point * radii * random.Range(0.55f, 1.15f);
    return splash;
}

Mesh MakeInfectedMesh(const InfectedLooks& looks, Detail detail) {
    Model model(MeshBones());
    AddInfectedTrunk(model, looks, detail);
    AddInfectedHead(model, looks, detail);
    OnEachSide(model, [&](Side side) {
        const auto index = static_cast<size_t>(side);
        AddArm(model, looks, looks.sleeveEnds[index], detail);
        AddLeg(model, looks, looks.trouserEnds[index], detail);
    });
    Mesh mesh = BakeFigure(model, 0.1f);
    // The seed leaves out the detail, and the noise goes by position, so stains keep their places
    // when the level of detail changes.
    Soil(mesh, looks.Seed());
    return mesh;
}

} // namespace kelmar::content
