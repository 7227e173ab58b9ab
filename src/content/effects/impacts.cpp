/*
 * Builds what a bullet or an explosion throws up where it strikes. Small functions return settings
 * for one kind of particle, the surface functions combine these into an effect, and the `IMPACTS`
 * table pairs each effect with a tag and a number of copies. `AddImpacts` registers a template for
 * each row, and `AddEffectPools` later loads the same templates into a scene's pools. A new
 * surface therefore needs a build function and a row in the table.
 */
#include "content/effects/effect_layers.h"
#include "content/effects/effects.h"
#include "content/kit/model.h"
#include "platform/core/door.h"
#include "survivor/effects/objects_pool.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;
using enum ParticleShape;

// `AddImpacts` registers the meshes under these paths and `Debris` loads them, so both must use
// the constants.
constexpr char CHIP[] = "Effects/Meshes/Chip";
constexpr char SPLINTER[] = "Effects/Meshes/Splinter";
constexpr char SCRAP[] = "Effects/Meshes/Scrap";
// Far longer than dust or debris lasts, so a hole stays on the wall after the rest of its effect
// has gone.
constexpr float MARK_SECONDS = 25;

// The capacity stays at 6 whatever `puffs` is; callers ask for 1 to 4, which leaves some room when
// the effect plays again before the last puffs are gone. It ends in its own colour at zero alpha,
// so it thins out without changing hue.
ParticleSettings Dust(Color color, int puffs, float size) {
    return {.shape = Puff,
            .burst = puffs,
            .capacity = 6,
            .spread = 22,
            .speed = {0.8f, 3},
            .lifetime = {0.5f, 0.9f},
            .size = {size * 0.7f, size},
            .growth = 3.2f,
            .spin = 60,
            .acceleration = {0, -0.6f, 0},
            .drag = 4.5f,
            .startColor = color.WithAlpha(0.8f),
            .endColor = color.WithAlpha(0)};
}

// Loads its mesh when the effect is built, so the mesh must be registered by then. `kelmar::Mesh`
// is written out because `using enum` makes a plain `Mesh` mean the particle shape. Pieces keep
// their colour to the end and don't fade.
ParticleSettings Debris(const char* mesh, Color color, int pieces, float size) {
    return {.shape = ParticleShape::Mesh,
            .mesh = Load<kelmar::Mesh>(mesh),
            .burst = pieces,
            .capacity = pieces,
            .spread = 45,
            .speed = {1.8f, 4.5f},
            .lifetime = {0.45f, 0.8f},
            .size = {size * 0.5f, size},
            .spin = 900,
            .acceleration = FALLING,
            .startColor = color,
            .endColor = color};
}

// It has no speed, so it stays where it was made. It fades to 0.3 alpha, not to nothing, and then
// goes at the end of its life.
ParticleSettings Mark(Color color, float size) {
    return {.shape = Decal,
            .burst = 1,
            .capacity = 3,
            .speed = {0},
            .lifetime = {MARK_SECONDS},
            .size = {size * 0.85f, size},
            .startColor = color.WithAlpha(1),
            .endColor = color.WithAlpha(0.3f)};
}

// The slowest drops leave at 40% of `speed`: for blood, with a speed of 4, between 1.6 and 4.
ParticleSettings Drops(Color color, int drops, float spread, float speed) {
    return {.shape = Streak,
            .burst = drops,
            .capacity = drops,
            .spread = spread,
            .speed = {speed * 0.4f, speed},
            .lifetime = {0.3f, 0.6f},
            .size = {0.035f, 0.07f},
            .acceleration = FALLING,
            .streakSeconds = 0.035f,
            .startColor = color,
            .endColor = color.WithAlpha(0.5f)};
}

// `speed`, `seconds` and `size` are upper limits. For metal, 7, 0.4 and 0.035 give speeds from
// 2.45 to 7, lives from 0.16 to 0.4 s and sizes from 0.021 to 0.035.
ParticleSettings Sparks(int sparks, float spread, float speed, float seconds, float size) {
    return {.shape = Streak,
            .glowing = true,
            .burst = sparks,
            .capacity = sparks,
            .spread = spread,
            .speed = {speed * 0.35f, speed},
            .lifetime = {seconds * 0.4f, seconds},
            .size = {size * 0.6f, size},
            .acceleration = FALLING,
            .drag = 1.5f,
            .streakSeconds = 0.03f,
            .startColor = {1, 0.9f, 0.55f},
            .endColor = {1, 0.4f, 0.05f, 0.4f}};
}

ParticleSettings Flash(float size, float seconds) {
    return {.shape = Star,
            .glowing = true,
            .burst = 1,
            .capacity = 1,
            .speed = {0},
            .lifetime = {seconds},
            .size = {size},
            .growth = 1.4f,
            .startColor = {1, 0.9f, 0.65f},
            .endColor = {1, 0.6f, 0.2f, 0.2f}};
}

/// Dust, a hole, and what flies out of it. The hole is the first child.
void Chipped(Object& effect, Color dust, Color hole, const ParticleSettings& debris) {
    // The dust sits on the effect itself and the rest are children, so adding a layer before the
    // mark would take its place as first child.
    effect.Add<ParticleEmitter>(Dust(dust, 2, 0.2f));
    AddLayer(effect, Mark(hole, 0.1f));
    AddLayer(effect, debris);
}

// Wider, slower-growing and briefer than plain dust, so it reads as a mist. It leaves no mark.
void Blood(Object& effect) {
    ParticleSettings mist = Dust(BLOOD.Shaded(1.25f), 4, 0.26f);
    mist.lifetime = {0.25f, 0.5f};
    mist.spread = 60;
    mist.growth = 2.4f;
    effect.Add<ParticleEmitter>(mist);
    AddLayer(effect, Drops(BLOOD.Shaded(1.3f), 12, 55, 4));
}

void Concrete(Object& effect) {
    Chipped(effect, CONCRETE.Shaded(1.3f), SOOT, Debris(CHIP, CONCRETE, 7, 0.04f));
    AddLayer(effect, Dust(CONCRETE.Shaded(1.2f), 2, 0.18f));
}

// Here too the mark is the first child, though the root carries sparks in place of dust.
void Metal(Object& effect) {
    effect.Add<ParticleEmitter>(Sparks(14, 70, 7, 0.4f, 0.035f));
    AddLayer(effect, Mark(SOOT, 0.07f));
    // Moved 0.06 out along the way the sparks fly, so that the surface doesn't cut the star in
    // half.
    AddLayer(effect, Flash(0.3f, 0.06f), FORWARD * 0.06f);
}

void Wood(Object& effect) {
    Chipped(effect, SAND, DARK_WOOD.Shaded(0.4f), Debris(SPLINTER, PALE_WOOD, 7, 0.11f));
}

void Sand(Object& effect) {
    effect.Add<ParticleEmitter>(Dust(SAND, 1, 0.35f));
    // A narrow, fast spout of 12 degrees rises through the wide, slow puff on the root.
    ParticleSettings spout = Dust(Lerp(SOIL, SAND, 0.45f), 4, 0.22f);
    spout.spread = 12;
    spout.speed = {1.5f, 5.5f};
    AddLayer(effect, spout);
    AddLayer(effect, Debris(CHIP, MUD, 7, 0.05f));
}

void Water(Object& effect) {
    constexpr Color SPRAY = Color::Hex(0xe6f2f4);
    effect.Add<ParticleEmitter>(Dust(SPRAY, 1, 0.3f));
    AddLayer(effect, Drops(SPRAY, 18, 16, 5));
    // Foam is a mark turned into a ripple: it spreads, lasts 0.8 s instead of 25 and fades out
    // completely.
    ParticleSettings foam = Mark(SPRAY, 0.3f);
    foam.lifetime = {0.8f};
    foam.growth = 4;
    foam.startColor.a = 0.6f;
    foam.endColor.a = 0;
    AddLayer(effect, foam);
}

void Paper(Object& effect) {
    ParticleSettings shreds = Debris(SCRAP, LINEN, 8, 0.06f);
    // More drag and 0.4 of the usual fall, about 3.9 m/s², let the shreds flutter. They live
    // longer to match.
    shreds.drag = 4;
    shreds.acceleration = FALLING * 0.4f;
    shreds.lifetime = {0.8f, 1.4f};
    Chipped(effect, LINEN, SOOT, shreds);
}

void Plastic(Object& effect) {
    Chipped(effect, STEEL, SOOT, Debris(SCRAP, POLYMER, 6, 0.05f));
}

/// An explosion is turned any way at all, so everything flies in every direction and is lifted by acceleration alone.
void Explosion(Object& effect, float size, Color smoke, int clods) {
    effect.Add<ParticleEmitter>(Flash(7 * size, 0.14f));
    // The parts overlap in time: the flash is over in 0.14 s, the fire within 0.6 s, and this
    // smoke lingers for up to 3.2 s, growing paler as it fades.
    AddLayer(effect, {.shape = Puff,
                      .burst = 9,
                      .capacity = 9,
                      .startArea = Vec3{0.4f},
                      .spread = 180,
                      .speed = {3 * size, 7 * size},
                      .lifetime = {1.8f, 3.2f},
                      .size = {1.6f * size, 2.3f * size},
                      .growth = 2.2f,
                      .spin = 30,
                      .acceleration = {0.4f, 4.5f * size, 0},
                      .drag = 3.2f,
                      .startColor = smoke.WithAlpha(0.95f),
                      .endColor = smoke.Shaded(2).WithAlpha(0),
                      .fadeIn = 0.05f});
    AddLayer(effect, {.shape = Puff,
                      .glowing = true,
                      .burst = 12,
                      .capacity = 12,
                      .spread = 180,
                      .speed = {3 * size, 10 * size},
                      .lifetime = {0.3f, 0.6f},
                      .size = {1.3f * size, 2 * size},
                      .growth = 1.6f,
                      .spin = 90,
                      .acceleration = {0, 22, 0},
                      .drag = 6,
                      .startColor = {1, 0.6f, 0.18f, 0.95f},
                      .endColor = {0.8f, 0.14f, 0, 0}});
    AddLayer(effect, Sparks(44, 180, 24 * size, 0.9f, 0.12f));
    // The clods take neither their speed nor their size from `size`; a bigger blast shows in their
    // number, 44 for the mine against 20.
    ParticleSettings earth = Debris(CHIP, MUD, clods, 0.2f);
    earth.spread = 180;
    earth.speed = {5, 12};
    earth.lifetime = {1, 1.7f};
    AddLayer(effect, earth);
}

// `tag` is both the key of the pool and the end of the template's path. `build` is a plain
// function pointer, so a lambda in the table can't capture anything.
struct Impact {
    const char* tag;
    void (*build)(Object& effect);
    /// A shotgun's pellets all land at once.
    int copies;
};

// Keep the count in step with the rows: too many won't compile, and too few leave an empty row
// whose tag is null.
constexpr std::array<Impact, 10> IMPACTS{{
    {Tags::BLOOD, Blood, 16},
    {Tags::CONCRETE, Concrete, 12},
    {Tags::METAL, Metal, 10},
    {Tags::WOOD, Wood, 10},
    {Tags::SAND, Sand, 10},
    {Tags::WATER, Water, 8},
    {Tags::PAPER, Paper, 8},
    {Tags::PLASTIC, Plastic, 6},
    {Tags::SMALL_EXPLOSION, [](Object& effect) { Explosion(effect, 1, CHARCOAL, 20); }, 3},
    {Tags::MINE_EXPLOSION, [](Object& effect) { Explosion(effect, 1.25f, MUD, 44); }, 3},
}};

std::string PathOf(const Impact& impact) {
    return fmt::format("Effects/Impacts/{}", impact.tag);
}

} // namespace

void AddImpacts(Resources& resources) {
    // The factory runs later, so it copies the `shape` pointer and doesn't refer to this call's
    // variables.
    const auto addPiece = [&](const char* path, Shape (*shape)()) {
        resources.Add<kelmar::Mesh>(path, [shape] { return Model().Add(shape(), Color{}).Bake(); });
    };
    // Each piece is modelled about 1 across, so the size given to `Debris` is roughly its real
    // size: 0.04 makes a chip of 4 cm.
    addPiece(CHIP, [] { return Ellipsoid(Vec3{0.5f}, 4, 2).Roughened(0.15f); });
    // Lowered by half its height, so that it tumbles about its middle.
    addPiece(SPLINTER, [] { return Cone(0.13f, 1, 3).At(0, -0.5f, 0); });
    // A single flat triangle, which would vanish whenever it turned its back without `TwoSided`.
    addPiece(SCRAP, [] { return Polygon({{-0.5f, -0.3f, 0}, {0.5f, -0.4f, 0}, {0.1f, 0.5f, 0}}).TwoSided(); });
    for (const Impact& impact : IMPACTS) resources.AddTemplate(PathOf(impact), impact.build);
}

// Needs the templates from `AddImpacts`. The copies in the table add up to 86 effects for a scene.
ObjectsPool& AddEffectPools(Object& object) {
    auto& pool = object.Add<ObjectsPool>();
    for (const Impact& impact : IMPACTS)
        pool.pools.push_back({impact.tag, Load<Template>(PathOf(impact)), impact.copies});
    return pool;
}

} // namespace kelmar::content
