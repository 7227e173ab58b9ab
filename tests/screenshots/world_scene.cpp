/*
 * Builds a stretch of country in a studio: hills, a road, a forest, two huts, a campfire, a sign
 * and two people. The constructor does all the work, then lets the world run so that the first
 * frame already has smoke and flames. Things are placed through Ground, which reads the terrain,
 * so the terrain must come first. Meshes carry their own colours, and materials tint whatever is
 * not marked by Fixed, so a scene can be recoloured after it is built.
 */
#include "screenshots/world_scene.h"

#include "content/kit/model.h"
#include "content/people/skeleton.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/particles/particle_emitter.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/world_text.h"

namespace kelmar {
namespace {

using namespace content;

// In world x and z. The terrain measures 1000 each way, so this is midway across it with 600 of
// country ahead.
constexpr Vec2 START{500, 400};

/// Keeps its own colour under a material's tint.
Color Fixed(Color color) {
    // Alpha in these mesh and ground colours governs the tint and isn't opacity: 0 shuts the tint
    // out.
    return color.WithAlpha(0);
}

// The road's centre line swings to the right and back as a cosine: 0 at the start, 14 about 47
// ahead and 28 about 94 ahead. It starts out straight along z, in line with the camera. The
// distance is measured along x only, so on the bends it is a little more than the true one.
float RoadDistance(Vec2 at) {
    return std::abs(at.x - START.x - 14 * (1 - std::cos((at.y - START.y) / 30)));
}

Mesh Pine() {
    Model tree;
    tree.Add(Limb({0, 0, 0}, {0, 3, 0}, 0.26f, 0.16f, 6), Fixed(palette::BARK));
    // Each cone is 3.1 tall but sits only 1.5 above the last, so they overlap. The tier also
    // serves as the seed, the turn and the shade, which keeps the edges from lining up and
    // lightens the tree towards its top.
    for (int tier = 0; tier < 5; ++tier) {
        const auto level = static_cast<float>(tier);
        tree.Add(Cone(2.5f - level * 0.42f, 3.1f, 8)
                     .Roughened(0.17f, tier)
                     .Turned(0, level * 20, 0)
                     .At(0, 1.9f + level * 1.5f, 0),
                 {Fixed(palette::PINE.Shaded(0.9f + level * 0.08f)), 0.07f});
    }
    return tree.Bake();
}

Mesh Broadleaf() {
    Model tree;
    tree.Add(Limb({0, 0, 0}, {0.1f, 4.5f, 0}, 0.3f, 0.15f, 6), Fixed(palette::BARK));
    uint32_t seed = 0;
    // The first three numbers are a crown's centre and the fourth its radius. The crowns are a
    // pale grey without Fixed, so the leaf material gives them their colour, while the trunk keeps
    // its bark.
    for (const Vec4& crown : {Vec4{0, 6, 0, 2.2f}, Vec4{1.5f, 4.5f, 0.5f, 1.7f}, Vec4{-1.4f, 4.7f, -0.6f, 1.8f}})
        tree.Add(Rock(Vec3{1, 0.85f, 1} * crown.w, ++seed).At(Vec3(crown)), {Color{0.9f, 0.9f, 0.9f}, 0.07f});
    return tree.Bake();
}

Mesh Figure() {
    Model body(MeshBones());
    // A limb spans two bones but is bound to the first, so it swings with the joint at its upper
    // end. All shapes are placed at the skeleton's rest positions, which the later bone rotations
    // start from.
    const auto limb = [&](Bone from, Bone to, float upper, float lower, Color color) {
        body.OnBone(std::string(BoneName(from)),
                    [&] { body.Add(Limb(RestPosition(from), RestPosition(to), upper, lower).Smoothed(), color); });
    };
    const auto lump = [&](Bone bone, Vec3 offset, const Shape& shape, Color color) {
        body.OnBone(std::string(BoneName(bone)), [&] { body.Add(shape.At(RestPosition(bone) + offset), color); });
    };
    lump(Bone::Hips, {}, Box({0.33f, 0.2f, 0.21f}, 0.05f), Fixed(palette::DENIM));
    // The default colour leaves the torso and sleeves open to the material's tint, which is how
    // one mesh serves for jackets of different colours.
    lump(Bone::Spine1, {0, 0.05f, 0}, Box({0.38f, 0.5f, 0.24f}, 0.07f), {});
    lump(Bone::Spine1, {0, 0.08f, -0.18f}, Box({0.3f, 0.38f, 0.17f}, 0.05f), Fixed(palette::KHAKI));
    lump(Bone::Head, {0, 0.07f, 0}, Ellipsoid({0.09f, 0.12f, 0.1f}).Smoothed(), Fixed(palette::SKIN_TANNED));
    // Only the left limbs are written out; mirroring supplies the right ones.
    body.Mirrored([&] {
        limb(Bone::LeftUpperArm, Bone::LeftForearm, 0.065f, 0.05f, {});
        limb(Bone::LeftForearm, Bone::LeftHand, 0.05f, 0.04f, {});
        limb(Bone::LeftHand, Bone::LeftFingers, 0.035f, 0.04f, Fixed(palette::SKIN_TANNED));
        limb(Bone::LeftThigh, Bone::LeftShin, 0.09f, 0.065f, Fixed(palette::DENIM));
        limb(Bone::LeftShin, Bone::LeftFoot, 0.065f, 0.05f, Fixed(palette::DENIM));
        lump(Bone::LeftFoot, {0, -0.03f, 0.06f}, Box({0.1f, 0.1f, 0.27f}, 0.03f), Fixed(palette::LEATHER));
    });
    return body.Bake();
}

} // namespace

SampleCountry::SampleCountry(PixelSize size) : Studio(size), figure(MakeAsset(Figure())) {
    world.Provide<Fonts>();
    renderer.atmosphere.fog = true;
    leaves->color = palette::LEAF.Shaded(1.15f);
    AddTerrain();
    AddHut(Ground(-11, 24), 25);
    AddHut(Ground(20, 38), -30);
    AddCampfire(Ground(-4, 10));
    AddSign(Ground(4.5f, 10));
    AddFigure(Ground(-0.9f, 4.5f), 10, palette::OLIVE, 25);
    AddFigure(Ground(1.5f, 13), 200, palette::FADED_RED, -20);
    camera = world.Create("Camera", {Ground(0, 0) + UP * 1.9f, Euler(1, 0, 0)}).Add<Camera>();
    camera->fieldOfView = 50;
    // Both distances end 20 past the fog, so nothing is seen to vanish at the cut-off.
    camera->farClip = terrain->treeDistance = renderer.atmosphere.fogEnd + 20;
    // Smoke puffs live 4 to 5 seconds and come 5 a second, so after this wait the plume has its
    // full 20 to 25.
    RunFor(5);
}

Vec3 SampleCountry::Ground(float right, float ahead) const {
    const Vec3 point{START.x + right, 0, START.y + ahead};
    return point + UP * terrain->HeightAt(point);
}

void SampleCountry::AddFigure(Vec3 feet, float heading, Color jacket, float stride) {
    Object& root = world.Create("Figure", {feet, Euler(0, heading, 0)});
    const Skeleton skeleton = AddSkeleton(root);
    for (const Side side : SIDES) {
        // The side's sign moves the legs apart and the arms the opposite way, as in walking. A
        // stride of 25 turns one thigh to 17 degrees and the other to -33; a negative stride swaps
        // the leading leg.
        skeleton[OnSide(Bone::LeftThigh, side)].SetLocalRotation(Euler(Sign(side) * stride - 8, 0, 0));
        skeleton[OnSide(Bone::LeftShin, side)].SetLocalRotation(Euler(18, 0, 0));
        skeleton[OnSide(Bone::LeftUpperArm, side)].SetLocalRotation(Euler(-Sign(side) * stride, 0, -Sign(side) * 18));
        skeleton[OnSide(Bone::LeftForearm, side)].SetLocalRotation(Euler(-35, 0, 0));
    }
    root.AddChild("Body").Add<SkinnedMeshRenderer>(figure, MakeAsset(Material{.color = jacket}));
    root.Add<BlobShadow>();
}

void SampleCountry::AddTerrain() {
    HeightMap heights(501, 2);
    TerrainData data{.groundMaterial = meadow, .treeKinds = {{MakeAsset(Pine())}, {MakeAsset(Broadleaf()), {leaves}}}};
    // Colours and grass are appended without an index, so this order, z outside and x inside,
    // decides which sample each entry belongs to.
    for (int z = 0; z < heights.samples; ++z)
        for (int x = 0; x < heights.samples; ++x) {
            const Vec2 at = Vec2(x, z) * heights.spacing;
            // The factor is near 0 around the start and grows with distance, so the camp stays
            // almost level while hills rise behind it. The small bumps are added everywhere.
            const float hills = Smooth(Distance(at, START) / 220) * (26 + 34 * Noise(at / 150.0f));
            heights.Sample(x, z) = hills + 1.6f * Noise(at / 40.0f, 1);
            // The bounds run downwards, so the value is 1 at 1.8 from the centre line, a half at
            // 2.7 and 0 at 3.6. Grass stops wherever any road shows.
            const float road = InverseLerp(3.6f, 1.8f, RoadDistance(at));
            const Color field = Lerp(palette::GRASS, palette::DRY_GRASS, Noise(at / 22.0f, 2) * 0.6f + 0.2f);
            data.colors.emplace_back(Lerp(field, Fixed(Lerp(palette::SOIL, palette::SAND, 0.45f)), road));
            data.grass.push_back(road > 0 ? 0 : 255);
        }
    RandomGenerator random(4);
    // Refused spots add nothing, so the loop goes on until 14000 trees are accepted. Stricter
    // conditions make it slower, and ones that can't be met would never let it end.
    while (data.trees.size() < 14000) {
        // Braces evaluate their entries from left to right, so the seeded draws come in the same
        // order with any compiler; parentheses would not promise that.
        const Vec2 at = Vec2{random.Value(), random.Value()} * heights.Size();
        // Keeps trees off the road and out of a clearing of radius 22 that holds the camera, fire
        // and nearer hut. The noise gathers the rest into groves, and its random threshold frays
        // their edges. A second noise test picks the kind: false is 0, the pine, and true is 1,
        // the broadleaf.
        if (RoadDistance(at) > 7 && Distance(at, START + Vec2{0, 15}) > 22 &&
            Noise(at / 70.0f, 3) > random.Range(-0.35f, 0.3f))
            data.trees.push_back({at, Noise(at / 50.0f, 5) > random.Range(-0.4f, 0.6f), random.Range(0.8f, 1.3f),
                                  random.Range(0.0f, 360.0f)});
    }
    // The height map is moved away here, so the loops that use its size must come before.
    data.heights = MakeAsset(std::move(heights));
    terrain = world.Create("Terrain").Add<Terrain>(MakeAsset(std::move(data)));
}

void SampleCountry::AddHut(Vec3 at, float heading) {
    Model hut;
    // The walls go 1 below the origin, so no gap shows on uneven ground. The gable rises 1.6 over
    // 2.5, about 33 degrees, which is the roof's tilt below.
    hut.Add(ExtrudeFront({{-2.5f, -1}, {2.5f, -1}, {2.5f, 2.8f}, {0, 4.4f}, {-2.5f, 2.8f}}, 7), palette::PLASTER);
    hut.AddPair(Box({3.6f, 0.15f, 7.6f}).Turned(0, 0, -33).At(1.45f, 3.55f, 0), palette::ROOF_TILE);
    // At 7.1 deep, against 7 for the walls, the door and window stand out slightly at the ends.
    hut.Add(Box({1.1f, 2.4f, 7.1f}).At(-0.9f, 0.9f, 0), palette::DARK_WOOD);
    hut.Add(Box({1, 0.9f, 7.1f}).At(1.1f, 1.6f, 0), palette::GLASS);
    world.Create("Hut", {at, Euler(0, heading, 0)})
        .Add<MeshRenderer>(MakeAsset(hut.Bake()), MakeAsset(Material{.shader = Shader::Unlit}));
}

void SampleCountry::AddCampfire(Vec3 at) {
    Model stones;
    // Nine steps of 40 degrees close the ring. Each stone is moved out before it is turned; the
    // other way round, all would land on one spot.
    for (uint32_t i = 0; i < 9; ++i)
        stones.Add(Rock(Vec3{0.17f}, i, 0).At(0.55f, 0.06f, 0).Turned(0, static_cast<float>(i) * 40, 0), palette::ROCK);
    Object& fire = world.Create("Campfire", {at});
    fire.Add<MeshRenderer>(MakeAsset(stones.Bake()));
    const auto add = [&](ParticleSettings settings) {
        settings.playsWhenEnabled = true;
        // Emitters send particles along their forward axis, so it is turned to point up. FORWARD
        // is the second direction because UP can't serve as both.
        fire.AddChild("Particles", {UP * 0.2f, LookRotation(UP, FORWARD)}).Add<ParticleEmitter>(settings);
    };
    add({.shape = ParticleShape::Puff,
         .rate = 5,
         .spread = 10,
         .speed = {0.9f, 1.3f},
         .lifetime = {4, 5},
         .size = {0.6f, 0.8f},
         .growth = 4,
         .spin = 25,
         .acceleration = {0.15f, 0, 0},
         .startColor = {0.25f, 0.25f, 0.25f, 0.55f},
         .endColor = {0.7f, 0.7f, 0.7f, 0},
         .fadeIn = 0.2f});
    add({.shape = ParticleShape::Puff,
         .glowing = true,
         .rate = 34,
         .startArea = {0.25f, 0.25f, 0},
         .spread = 8,
         .speed = {0.7f, 1.5f},
         .lifetime = {0.5f, 0.8f},
         .size = {0.5f, 0.8f},
         .growth = 0.3f,
         .spin = 90,
         .startColor = {1, 0.55f, 0.12f, 0.7f},
         .endColor = {0.9f, 0.12f, 0, 0.3f}});
    add({.shape = ParticleShape::Streak,
         .glowing = true,
         .rate = 12,
         .speed = {1.5f, 3},
         .size = {0.05f},
         .startColor = {1, 0.8f, 0.3f},
         .endColor = {1, 0.3f, 0, 0.3f}});
}

void SampleCountry::AddSign(Vec3 at) {
    Model board;
    board.Add(Box({1.8f, 0.9f, 0.06f}, 0.01f).At(0, 1.6f, 0), palette::DARK_WOOD);
    board.AddPair(Rod({0.7f, 0, 0.08f}, {0.7f, 2.1f, 0.08f}, 0.05f), palette::WEATHERED_WOOD);
    Object& sign = world.Create("Sign", {at, Euler(0, 25, 0)});
    sign.Add<MeshRenderer>(MakeAsset(board.Bake()));
    // The board's face is at -0.03, so the text floats 0.005 in front of it and isn't hidden by
    // the wood.
    sign.AddChild("Text", {{0, 1.6f, -0.035f}})
        .Add<WorldText>(TextStyle{.size = 26}, Vec2{1.7f, 0.8f})
        .SetText("<b><color=#F0B040>Holy Valley</color></b>\nДолина 2 km");
}

} // namespace kelmar
