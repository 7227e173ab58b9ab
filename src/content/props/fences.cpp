/*
 * Builds fences and power lines along a list of points. `AddFencePanels` registers a post and
 * several panel variants for each kind, drawn by the functions in the `FENCES` table. `AddFence`
 * then divides each stretch between two points into panels, stretches the loaded meshes to fit and
 * adds one collider per stretch. `AddPowerLine` sets poles instead, and models the wires of each
 * span on the spot because their shape depends on both poles.
 */
#include "content/props/fences.h"

#include "content/nature/environment.h"
#include "content/props/designs/roadside.h"
#include "content/props/joinery.h"
#include "content/props/prop_design.h"
#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// A panel is modelled from the origin along +z for this many metres, and stretched to fit.
constexpr float PANEL = 2.5f;
constexpr uint32_t VARIANTS = 4;
/// Posts and walls go this far into the ground.
constexpr float FOOTING = 0.3f;

/// A thin upright board, as two faces.
Shape Slat(float x, const Outline& side) {
    // The outline's x runs along the fence, which is z in the panel.
    std::vector<Vec3> corners;
    for (const Vec2& point : side) corners.emplace_back(x, point.y, point.x);
    return Polygon(corners).TwoSided();
}

// The faces at both ends are left out, since they meet the next panel or a post.
Shape Rail(float y, Vec2 size, float x = 0) {
    return Beam({x, y, 0}, {x, y, PANEL}, size).Without([](Vec3 /*center*/, Vec3 normal) {
        return std::abs(normal.z) > 0.9f;
    });
}

Shape Stake(float width, float height) {
    return Post(0, 0, width, height + FOOTING).At(0, -FOOTING, 0);
}

void Picket(Model& panel, RandomGenerator& random) {
    for (const float y : {0.3f, 0.78f}) panel.Add(Rail(y, {0.04f, 0.07f}), WEATHERED_WOOD);
    Spread(0.16f, PANEL - 0.16f, 11, [&](float z) {
        const float top = random.Range(0.95f, 1.02f);
        panel.Add(Slat(0.03f, {{z - 0.06f, 0}, {z + 0.06f, 0}, {z + 0.06f, top}, {z, top + 0.09f}, {z - 0.06f, top}}),
                  PLASTER.Shaded(random.Range(0.85f, 1.05f)));
    });
}

void Rails(Model& panel, RandomGenerator& random) {
    for (const float y : {0.35f, 0.7f, 1.05f})
        panel.Add(
            Beam({0, y + random.Range(-0.04f, 0.04f), 0}, {0, y + random.Range(-0.04f, 0.04f), PANEL}, {0.045f, 0.11f}),
            WEATHERED_WOOD.Shaded(random.Range(0.9f, 1.1f)));
}

void Boards(Model& panel, RandomGenerator& random) {
    constexpr int BOARDS = 9;
    constexpr float WIDTH = PANEL / BOARDS;
    for (const float y : {0.5f, 1.65f}) panel.Add(Rail(y, {0.07f, 0.1f}), DARK_WOOD.Shaded(1.2f));
    Spread(0, PANEL - WIDTH, BOARDS, [&](float z) {
        const float top = random.Range(2.0f, 2.28f), end = z + WIDTH - 0.015f;
        panel.Add(Slat(0, {{z, -FOOTING}, {end, -FOOTING}, {end, top + random.Range(-0.07f, 0.07f)}, {z, top}}),
                  Lerp(WEATHERED_WOOD, WOOD, random.Range(0.0f, 0.7f)).Shaded(random.Range(0.88f, 1.12f)));
    });
    // The patch of tin is drawn last, so leaving it out does not alter the random boards before
    // it.
    if (!random.Chance(0.45f)) return;
    constexpr std::array TINS{RUST, FADED_BLUE, FADED_GREEN};
    const Color tin = Lerp(random.Pick(TINS), STEEL, 0.2f);
    int fold = 0;
    // The strips are 0.14 apart and 0.14 wide, so they join into one sheet. Only the faces towards
    // either side of the fence are kept, and alternate shades make them look folded.
    Spread(0.6f, 1.58f, 8, [&](float z) {
        panel.Add(Box({0.09f, 1.7f, 0.14f}).At(0, 0.95f, z).Without([](Vec3 /*center*/, Vec3 normal) {
            return std::abs(normal.x) < 0.9f;
        }),
                  tin.Shaded(++fold % 2 == 0 ? 0.84f : 1));
    });
}

void ChainLink(Model& panel, RandomGenerator& /*random*/) {
    constexpr float HEIGHT = 2, MESH = PANEL / 10, WIRE = 0.014f;
    for (const float y : {0.05f, HEIGHT}) panel.Add(Wire({0, y, 0}, {0, y, PANEL}, 0.022f), IRON);
    for (const float y : {2.2f, 2.37f})
        panel.Add(Slat(0, {{0, y}, {PANEL, y}, {PANEL, y + WIRE}, {0, y + WIRE}}), IRON);
    // Each wire climbs at 45 degrees from `start` and is clipped to the panel. The first starts at
    // -1.75, so it enters at z = 0 at a height of 1.75 and reaches 2 at z = 0.25. The last starts
    // at 2.25 and ends at the far edge, 0.25 up. The second slat is its mirror image.
    Spread(MESH - HEIGHT, PANEL - MESH, 17, [&](float start) {
        const float from = std::max(start, 0.0f), to = std::min(start + HEIGHT, PANEL), low = from - start,
                    high = to - start;
        panel.Add(Slat(0, {{from, low}, {to, high}, {to, high + WIRE}, {from, low + WIRE}}), STEEL);
        panel.Add(
            Slat(0, {{PANEL - from, low}, {PANEL - to, high}, {PANEL - to, high + WIRE}, {PANEL - from, low + WIRE}}),
            STEEL);
    });
}

void StoneWall(Model& panel, RandomGenerator& random) {
    for (int course = 0; course < 3; ++course)
        for (float z = 0; z < PANEL;) {
            // Once less than 1.2 remains, one stone fills the rest. Before that z is at most 1.3,
            // so even a stone of 0.9 ends at 2.2: no stone overruns the panel, and the last is at
            // least about 0.3 long.
            const float end = z > PANEL - 1.2f ? PANEL : z + random.Range(0.5f, 0.9f),
                        y = static_cast<float>(course) * 0.33f;
            // Higher courses are thinner: the half width starts near 0.27 and is about 0.22 in the
            // third course.
            const float half = 0.27f - y * 0.08f + random.Range(-0.02f, 0.02f);
            panel.Add(BoxBetween({-half, course == 0 ? -FOOTING : y, z}, {half, y + 0.34f, end})
                          .Roughened(0.025f, random.Next()),
                      Lerp(ROCK, random.Chance(0.2f) ? MOSS : SAND, random.Range(0.0f, 0.35f))
                          .Shaded(random.Range(0.85f, 1.12f)));
            z = end;
        }
}

void Slabs(Model& panel, RandomGenerator& random) {
    // The thinner, darker core shows in the 4 cm joints between the slabs, which are 1.01 apart
    // and 0.97 tall.
    panel.Add(Rail(1.3f, {0.1f, 3.2f}), CONCRETE.Shaded(0.7f));
    for (const float y : {0.45f, 1.46f, 2.47f})
        panel.Add(Rail(y, {0.15f, 0.97f}), CONCRETE.Shaded(random.Range(0.9f, 1.06f)));
}

void GuardRail(Model& panel, RandomGenerator& /*random*/) {
    panel.Add(Rail(0.58f, {0.11f, 0.3f}), STEEL.Shaded(0.8f));
    for (const float y : {0.49f, 0.67f}) panel.Add(Rail(y, {0.17f, 0.09f}), STEEL.Shaded(1.1f));
}

// `height` and `thickness` size the collider, not the drawing, so they must be kept in step with
// what `draw` builds.
struct FenceDesign {
    void (*draw)(Model& panel, RandomGenerator& random);
    float height, thickness, postWidth;
    Color post;
    const char* surface;
    float range;
};

/// In the order of `Fence`.
constexpr std::array<FenceDesign, ENUM_COUNT<Fence>> FENCES{{
    {Picket, 1.1f, 0.1f, 0.1f, PLASTER, Tags::WOOD, seen::LARGE},
    {Rails, 1.2f, 0.1f, 0.13f, Lerp(WEATHERED_WOOD, BARK, 0.5f), Tags::WOOD, seen::LARGE},
    {Boards, 2.2f, 0.12f, 0.17f, BARK, Tags::WOOD, seen::ALWAYS},
    {ChainLink, 2.4f, 0.08f, 0.07f, IRON, Tags::METAL, seen::LARGE},
    {StoneWall, 1, 0.5f, 0.4f, ROCK, Tags::CONCRETE, seen::LARGE},
    {Slabs, 3, 0.2f, 0.28f, CONCRETE, Tags::CONCRETE, seen::ALWAYS},
    {GuardRail, 0.75f, 0.17f, 0.1f, IRON, Tags::METAL, seen::LARGE},
}};

std::string PanelPath(Fence kind, uint32_t variant) {
    return fmt::format("Props/Fences/{}/{}", EnumName(kind), variant);
}

std::string PostPath(Fence kind) {
    return fmt::format("Props/Fences/{}/Post", EnumName(kind));
}

void ShowStatic(Object& object, Asset<Mesh> mesh, float range) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), BuildingMaterial());
    renderer.SetVisibleRange(0, range);
    renderer.isStatic = true;
}

} // namespace

Object& AddFence(Object& parent, Fence kind, const std::vector<Vec3>& points) {
    const FenceDesign& design = FENCES[static_cast<size_t>(kind)];
    Object& fence = parent.AddChild("Fence").SetLayer(Layers::SHOOTABLE).SetTag(design.surface);
    const Asset<Mesh> post = Load<Mesh>(PostPath(kind));
    // Seeding with the number of points makes a fence choose the same panels each time it is
    // built.
    RandomGenerator random(points.size());
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3& from = points[i - 1];
        const Vec3 along = points[i] - from;
        // A stretch of 6 m gives 6 / 2.5 = 2.4, so two panels of 3 m, each scaled by 1.2. A short
        // stretch still gets one.
        const int panels = std::max(RoundToInt(Length(along) / PANEL), 1);
        const Vec3 step = along / static_cast<float>(panels);
        // The box reaches from `FOOTING` below the line up to `height`. For a height of 1.1 it is
        // 1.4 tall and centred at 0.4, so it spans -0.3 to 1.1.
        fence.Add<BoxCollider>(Vec3{design.thickness, design.height + FOOTING, Length(along)},
                               from + along * 0.5f + UP * ((design.height - FOOTING) / 2), LookRotation(along));
        // There is one more post than panels. Later stretches skip their first post, because the
        // previous stretch ended with one there. Posts use the horizontal direction to stay
        // upright on a slope, while panels tilt with it.
        for (int panel = 0; panel <= panels; ++panel) {
            const Vec3 at = from + step * static_cast<float>(panel);
            if (panel > 0 || i == 1)
                ShowStatic(fence.AddChild("Post", {at, LookRotation(Horizontal(along))}), post, design.range);
            if (panel < panels)
                ShowStatic(fence.AddChild("Panel", {at, LookRotation(along), {1, 1, Length(step) / PANEL}}),
                           Load<Mesh>(PanelPath(kind, random.Next() % VARIANTS)), design.range);
        }
    }
    return fence;
}

Object& AddPowerLine(Object& parent, const std::vector<Vec3>& points) {
    Object& line = parent.AddChild("PowerLine");
    Placement previous;
    for (size_t i = 0; i < points.size(); ++i) {
        // A pole between two others faces along the line from its predecessor to its successor,
        // which splits the bend. The clamped indices let the first and last pole use their single
        // neighbour, and a lone pole gets a heading of 0.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        Object& pole = AddProp(line, Prop::PowerPole, points[i], Degrees(std::atan2(along.x, along.z)));
        if (i > 0) {
            // The wires are a child of this pole, so the previous pole's insulators must be
            // expressed in this pole's space first.
            const Placement back = pole.LocalPlacement().Relative(previous);
            Model wires;
            for (const Vec3& top : INSULATORS)
                wires.Add(Tube(Hanging(top, back.Point(top), 0.8f, 5), 0.022f, 3), CHARCOAL);
            ShowStatic(pole.AddChild("Wires"), MakeAsset(wires.Bake()), seen::LARGE);
        }
        previous = pole.LocalPlacement();
    }
    return line;
}

void AddFencePanels(Resources& resources) {
    for (const Fence kind : EnumValues<Fence>()) {
        const FenceDesign& design = FENCES[static_cast<size_t>(kind)];
        // The builder may keep a reference to `design`, since `FENCES` lives as long as the
        // program. The loop's `variant` has to be copied.
        resources.Add<Mesh>(PostPath(kind), [&design] {
            return Model()
                .Add(Stake(design.postWidth, design.height + 0.06f), design.post)
                .Bake({.groundHeight = 0.6f});
        });
        for (uint32_t variant = 0; variant < VARIANTS; ++variant)
            resources.Add<Mesh>(PanelPath(kind, variant), [&design, variant] {
                Model panel;
                // Using the variant as the seed makes each panel differ from the others yet come
                // out the same on every build.
                RandomGenerator random(variant);
                design.draw(panel, random);
                return panel.Bake({.groundHeight = 0.6f});
            });
    }
}

} // namespace kelmar::content
