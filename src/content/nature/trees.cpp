/*
 * Models the trees, bushes and reeds in code, and gives terrains their list of kinds and their
 * trunk colliders. A builder assembles trunk, branches and crowns in a `Model` and ends with
 * `Baked`, which shades it into a mesh. The table of species ties a builder to its foliage
 * material and trunk radius, and `AddTrees` registers the builders under the paths that
 * `LoadTreeKinds` later loads from. Random shapes use fixed seeds, so a kind looks the same each
 * time it is built.
 */
#include "content/nature/trees.h"

#include "content/kit/model.h"
#include "content/nature/foliage.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// Trunks go this far into the ground, for slopes.
constexpr float ROOT_DEPTH = 0.5f;
// For a tree of scale 1; `AddTrunks` scales it, but not the depth of the roots.
constexpr float TRUNK_COLLIDER_HEIGHT = 4;

/// Keeps its own colour in every season.
constexpr Color Fixed(Color color) {
    // The mark travels in the colour's alpha, so bark, apples and other parts that must not turn
    // with the leaves have to go through here.
    return color.WithAlpha(0);
}

Paint Leaves(float shade = 1) {
    return {Color{}.Shaded(0.86f * shade), 0.07f};
}

void AddTrunk(Model& tree, Vec3 top, float radius, float topRadius, Color bark = BARK) {
    const auto ring = [](Vec3 center, float size) { return Ring{.center = center, .radii = Vec2{size}}; };
    // The foot flares to 1.8 times the radius below the ground and narrows to the plain radius at
    // 0.45. The ends can stay open because the lower one is buried.
    tree.Add(Loft({ring(UP * -ROOT_DEPTH, radius * 1.8f), ring(UP * 0.45f, radius), ring(top, topRadius)},
                  {.section = Round(6), .axis = UP, .ends = Ends::Open}),
             {Fixed(bark), 0.08f});
}

void AddBranch(Model& tree, Vec3 from, Vec3 to, float radius, Color bark = BARK) {
    tree.Add(Loft({{.center = from, .radii = Vec2{radius}}, {.center = to, .radii = Vec2{radius * 0.35f}}},
                  {.section = Round(4), .ends = Ends::Open}),
             Fixed(bark));
}

/// Each is a centre and a radius. Small ones are coarser.
void AddCrowns(Model& tree, std::initializer_list<Vec4> crowns, Vec3 proportions, float fineFrom) {
    uint32_t seed = 0;
    for (const Vec4& crown : crowns) {
        // Counts the crowns from 1, so neighbours get different lumps and alternate between a
        // lighter and a darker shade, the first one being lighter.
        ++seed;
        tree.Add(Rock(proportions * crown.w, seed, crown.w >= fineFrom ? 1 : 0, 0.2f).At(Vec3(crown)),
                 Leaves(seed % 2 == 0 ? 0.93f : 1.04f));
    }
}

/// A whorl of drooping boughs: a cone whose rim is a star, hollow from below.
Shape Whorl(float radius, float height, int boughs, uint32_t seed) {
    RandomGenerator random(seed);
    std::vector<Vec3> rim;
    for (int i = 0; i < boughs * 2; ++i) {
        // Even points are the tips of boughs, with a random reach; odd ones are the notches
        // between them, further in and lifted, which makes the boughs droop.
        const float reach = radius * (i % 2 == 0 ? random.Range(0.88f, 1.12f) : 0.62f);
        // Six boughs give twelve points, 30 degrees apart. The seed adds 37 degrees per whorl, so
        // the boughs of one whorl do not hang straight above those of the next.
        const float degrees = static_cast<float>(i) * 180 / static_cast<float>(boughs) + static_cast<float>(seed) * 37;
        rim.push_back(Euler(0, degrees, 0) *
                      Vec3{0, i % 2 == 0 ? random.Range(-0.1f, 0.03f) * height : height * 0.13f, reach});
    }
    Shape whorl;
    // These two points must be added before the rim: they take the indices 0 and 1, and the faces
    // below count the rim from 2.
    const int tip = whorl.AddPoint(UP * height), hollow = whorl.AddPoint(UP * height * 0.25f);
    for (const Vec3& point : rim) whorl.AddPoint(point);
    for (int i = 0; i < boughs * 2; ++i) {
        // The remainder closes the star: with twelve points, the last one at 13 is joined to the
        // first at 2.
        const int here = 2 + i, next = 2 + (i + 1) % (boughs * 2);
        whorl.AddFace(std::array{tip, here, next});
        // Wound the other way round from the face above, so that it faces down and the whorl can
        // be seen from below.
        whorl.AddFace(std::array{hollow, next, here});
    }
    return whorl;
}

/// Darker towards the foot of the crown.
Mesh Baked(const Model& tree, float crownFrom, float crownTo) {
    // The corners are captured by value, as plain heights: light is 0.84 at `crownFrom` and 1.14
    // at `crownTo`.
    return tree.Bake({.topLight = 0.24f, .light = [=](Vec3 position, Vec3 /*normal*/) {
                          return Lerp(0.84f, 1.14f, InverseLerp(crownFrom, crownTo, position.y));
                      }});
}

// Needs at least two whorls, since `rise` divides by one less than their number. The proportions
// follow the height, so the same code makes the tall conifer and the sapling.
Mesh Conifer(float height, int whorls) {
    Model tree;
    AddTrunk(tree, UP * height * 0.4f, height * 0.021f, height * 0.014f);
    for (int i = 0; i < whorls; ++i) {
        const float rise = static_cast<float>(i) / static_cast<float>(whorls - 1);
        // The whorls shrink on the way up. At a height of 11 the lowest sits at 2.09 and reaches
        // out about 2.9, while the top one sits at 8.69 and is 2.31 high, so its tip ends exactly
        // at 11.
        tree.Add(Whorl(height * Lerp(0.26f, 0.075f, rise), height * Lerp(0.33f, 0.21f, rise), 6, i + 1)
                     .At(0, height * Lerp(0.19f, 0.79f, rise), 0),
                 Leaves());
    }
    return Baked(tree, height * 0.2f, height);
}

Mesh Pine() {
    constexpr Color RED_BARK = Color::Hex(0x80583c);
    Model tree;
    AddTrunk(tree, {0.35f, 11.6f, 0.1f}, 0.24f, 0.09f, RED_BARK);
    const std::initializer_list<Vec4> crowns{{0.35f, 12, 0.1f, 1.9f},     {1.7f, 10.3f, 0.6f, 1.8f},
                                             {-1.4f, 9.7f, -0.7f, 1.85f}, {0.1f, 8.6f, 1.8f, 1.5f},
                                             {0.8f, 10.9f, -1.5f, 1.5f},  {-1.3f, 7.2f, 0.7f, 1.1f}};
    // Branches leave the trunk 1.5 below the crown they carry and end in its centre, so moving a
    // crown in the list takes its branch along.
    for (const Vec4& crown : crowns) AddBranch(tree, {0.25f, crown.y - 1.5f, 0.07f}, Vec3(crown), 0.09f, RED_BARK);
    // Flattens the crowns to about half their height. From 1.85 up they get the finer rock, which
    // here means two of the six.
    AddCrowns(tree, crowns, {1, 0.52f, 1}, 1.85f);
    return Baked(tree, 5, 12);
}

Mesh Oak() {
    Model tree;
    AddTrunk(tree, {0.1f, 5, 0}, 0.4f, 0.22f);
    // These ends are written separately from the crowns below and must stay inside them, or bare
    // branch tips show.
    for (const Vec3& end : {Vec3{2.4f, 4.8f, 0.6f}, Vec3{-2.2f, 5, -0.8f}, Vec3{-0.4f, 4.6f, 2.3f}})
        AddBranch(tree, UP * 2.2f, end, 0.24f);
    AddCrowns(tree,
              {{0, 6.9f, 0, 2.7f},
               {2.3f, 5.2f, 0.6f, 2.1f},
               {-2.2f, 5.4f, -0.8f, 2.2f},
               {-0.6f, 5, 2.4f, 1.8f},
               {0.9f, 5.2f, -2.3f, 1.8f}},
              {1, 0.78f, 1}, 2);
    return Baked(tree, 3, 8.5f);
}

Mesh Birch() {
    Model tree;
    AddTrunk(tree, {0.3f, 8, 0}, 0.15f, 0.06f, BIRCH);
    for (int i = 0; i < 6; ++i) {
        // The marks have to lie on the bark: `reach` shrinks with the trunk's taper, from about
        // 0.144 at the lowest mark to 0.106 at the highest, and the shift of 0.04 per metre below
        // follows the trunk's lean of 0.3 at the top.
        const float height = 0.7f + static_cast<float>(i) * 0.62f, reach = 0.14f - height * 0.012f + 0.012f;
        tree.Add(Polygon({{0.09f, 0, reach}, {0, 0.09f, reach}, {-0.08f, 0.02f, reach}})
                     .Turned(0, static_cast<float>(i) * 120, 0)
                     .At((height - 0.45f) * 0.04f, height, 0),
                 Fixed(CHARCOAL));
    }
    AddBranch(tree, {0.1f, 3.2f, 0}, {-1, 5.4f, 0.3f}, 0.07f, BIRCH);
    AddBranch(tree, {0.15f, 3.8f, 0}, {1.3f, 5.6f, -0.4f}, 0.06f, BIRCH);
    AddCrowns(tree, {{0.3f, 8, 0, 1.6f}, {-0.9f, 5.9f, 0.3f, 1.4f}, {1.3f, 6.1f, -0.4f, 1.25f}, {0.3f, 5.4f, 1.1f, 1}},
              {1, 1.25f, 1}, 1.3f);
    return Baked(tree, 1, 9);
}

Mesh Poplar() {
    Model tree;
    AddTrunk(tree, UP * 5.0f, 0.27f, 0.17f, Lerp(BARK, BIRCH, 0.25f));
    // Stretched to 2.4 times their width, the crowns run from about 1.9 to 13.8, nearly the range
    // that is shaded below.
    AddCrowns(tree, {{0, 6, 0, 1.7f}, {0.15f, 10.6f, 0, 1.35f}, {-0.6f, 8, 0.5f, 1.15f}, {0.7f, 7.6f, -0.5f, 1.1f}},
              {1, 2.4f, 1}, 1.3f);
    return Baked(tree, 2, 13);
}

Mesh Apple() {
    Model tree;
    AddTrunk(tree, {0.15f, 2.4f, 0}, 0.16f, 0.09f);
    AddBranch(tree, UP * 1.2f, {-1, 2.6f, 0.3f}, 0.1f);
    AddCrowns(tree, {{0.2f, 3.3f, 0, 1.5f}, {-1, 2.8f, 0.4f, 1.15f}, {1.1f, 2.7f, -0.5f, 1}}, {1, 0.8f, 1}, 1.1f);
    // The order of the moves matters. An apple is first set 1.45 out from the origin, then turned
    // around it, and only then carried to the main crown at (0.2, 3.3, 0); turned last, it would
    // circle the trunk's foot instead. Steps of 41 degrees take nine apples once around, at three
    // heights.
    for (uint32_t i = 0; i < 9; ++i)
        tree.Add(Ellipsoid(Vec3{0.09f}, 4, 2)
                     .At(0, static_cast<float>(i % 3) * 0.3f - 0.35f, 1.45f)
                     .Turned(0, static_cast<float>(i) * 41, 0)
                     .At(0.2f, 3.3f, 0),
                 Fixed(FADED_RED.Shaded(1.2f)));
    return Baked(tree, 1.5f, 4.3f);
}

Mesh DeadTree() {
    Model tree;
    AddTrunk(tree, {0.3f, 7, 0.2f}, 0.27f, 0.03f, WEATHERED_WOOD);
    for (int i = 0; i < 6; ++i) {
        const auto step = static_cast<float>(i);
        // Turning by 137 degrees a step keeps the six branches from lining up, and they get
        // shorter towards the top, from 1.7 to 0.8.
        const Vec3 out = Euler(0, step * 137, 0) * FORWARD * (1.7f - step * 0.18f);
        // Forks sit between 32 % and about 75 % of the way to the trunk's top. The point repeats
        // the top given to `AddTrunk` and has to change with it.
        const Vec3 fork = Vec3{0.3f, 7, 0.2f} * (0.32f + step * 0.085f), elbow = fork + out + UP * 0.9f;
        AddBranch(tree, fork, elbow, 0.12f - step * 0.01f, WEATHERED_WOOD);
        // Starts slightly back inside the branch, so that no gap opens at the elbow.
        AddBranch(tree, elbow - out * 0.04f, elbow + out * 0.2f + UP * 1.1f, 0.04f, WEATHERED_WOOD);
        AddBranch(tree, Lerp(fork, elbow, 0.55f), elbow + Cross(out, UP) * 0.5f + UP * 0.2f, 0.04f, WEATHERED_WOOD);
    }
    return Baked(tree, 0, 7);
}

Mesh Bush() {
    Model bush;
    AddCrowns(bush,
              {{0, 0.6f, 0, 1}, {0.85f, 0.35f, 0.3f, 0.75f}, {-0.7f, 0.3f, -0.45f, 0.7f}, {-0.3f, 0.25f, 0.8f, 0.55f}},
              {1, 0.85f, 1}, 1);
    return Baked(bush, 0.2f, 1.5f);
}

Mesh Reeds() {
    Model reeds;
    RandomGenerator random(3);
    for (int i = 0; i < 18; ++i) {
        const Vec2 spot = random.InsideUnitCircle() * 0.6f;
        // The feet are 0.2 below the ground, for slopes. Multiplying by 1.7 leans the blades
        // outwards and also lowers the tip by 0.34, so they end between 1.06 and 1.76.
        const Vec3 foot{spot.x, -0.2f, spot.y}, tip = foot * 1.7f + UP * random.Range(1.4f, 2.1f);
        const Vec3 across = Euler(0, random.Range(0.0f, 180.0f), 0) * RIGHT * 0.05f;
        // A blade is a single triangle and would vanish from behind if it were not two-sided.
        reeds.Add(Polygon({foot - across, foot + across, tip}).TwoSided(), Leaves());
        // Gives four of the eighteen blades, numbers 0, 5, 10 and 15, a dark head near the tip.
        if (i % 5 == 0) reeds.Add(Rod(Lerp(foot, tip, 0.82f), Lerp(foot, tip, 0.96f), 0.03f, 3), Fixed(DARK_WOOD));
    }
    return Baked(reeds, 0, 1.6f);
}

// The model is a plain function pointer, so the lambdas in the table, which pass arguments to
// `Conifer`, must not capture anything.
struct Species {
    Mesh (*model)();
    Foliage foliage;
    /// 0 for what can be walked through.
    float trunkRadius;
};

/// In the order of `Tree`.
constexpr std::array<Species, ENUM_COUNT<Tree>> SPECIES{{
    {[] { return Conifer(11, 6); }, Foliage::Needles, 0.24f},
    {Pine, Foliage::Needles, 0.25f},
    {Oak, Foliage::Broadleaf, 0.4f},
    {Birch, Foliage::Birch, 0.17f},
    {Poplar, Foliage::Birch, 0.27f},
    {Apple, Foliage::Broadleaf, 0.17f},
    {DeadTree, Foliage::Needles, 0.25f},
    {Bush, Foliage::Broadleaf, 0},
    {[] { return Conifer(2.5f, 4); }, Foliage::Needles, 0},
    {Reeds, Foliage::Birch, 0},
}};

const Species& SpeciesOf(Tree tree) {
    // `at` throws for a number outside the table, which matters because `AddTrunks` casts plain
    // integers from the terrain's data to `Tree`.
    return SPECIES.at(static_cast<size_t>(tree));
}

std::string PathOf(Tree tree) {
    return fmt::format("Nature/Trees/{}", EnumName(tree));
}

} // namespace

// The kinds come in the order of `Tree`, so the `kind` number stored with a planted tree can serve
// as an index here. Meshes and foliage materials must have been registered before.
std::vector<TreeKind> LoadTreeKinds() {
    std::vector<TreeKind> kinds;
    for (const Tree tree : EnumValues<Tree>())
        kinds.push_back({Load<Mesh>(PathOf(tree)), {FoliageMaterial(SpeciesOf(tree).foliage)}});
    return kinds;
}

void AddTrunks(Object& terrain, const HeightMap& heights, std::span<const TerrainTree> trees) {
    Object& trunks = terrain.AddChild("Trunks").SetLayer(Layers::SHOOTABLE).SetTag(Tags::WOOD);
    for (const TerrainTree& tree : trees) {
        const float radius = SpeciesOf(static_cast<Tree>(tree.kind)).trunkRadius * tree.scale;
        // Bushes, saplings and reeds have a radius of 0 and get no collider; scaling keeps it
        // exactly 0, so the comparison holds.
        if (radius == 0) continue;
        const Vec3 foot{tree.position.x, heights.HeightAt(tree.position.x, tree.position.y), tree.position.y};
        // At a scale of 1.3 an oak gets a radius of 0.52 and a collider up to 5.2 above the
        // ground. Crowns have none.
        trunks.Add<CapsuleCollider>(foot - UP * ROOT_DEPTH, foot + UP * TRUNK_COLLIDER_HEIGHT * tree.scale, radius);
    }
}

void AddTrees(Resources& resources) {
    // Hands over the builder itself and not a finished mesh.
    for (const Tree tree : EnumValues<Tree>()) resources.Add<Mesh>(PathOf(tree), SpeciesOf(tree).model);
}

} // namespace kelmar::content
