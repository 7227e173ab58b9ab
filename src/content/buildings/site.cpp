/*
 * Places props, fences, trees, stains and lettering on a plot, and remembers where things stand.
 * Callers give positions in the current frame; they are turned into the object's coordinates
 * before they are stored, so boxes from different frames can be compared. Points of two numbers
 * first get their height from `Ground`. Props pass through `Settle`, which records their box and
 * draws their shadow, and those put on the ground then through `Tilt`. `CanStand` and `IsVacant`
 * read the records, so they know only what was registered before the call.
 */
#include "content/buildings/site.h"

#include "platform/render/world_text.h"

namespace kelmar::content::buildings {
namespace {

constexpr float FENCE_STRETCH = 5;
constexpr float SKIRT_WIDTH = 1.8f;
constexpr Color SHADOW = Color::Hex(0x0b0d10, 0.38f);
/// What is lower than this throws no shadow.
constexpr float FLAT_PROP = 0.2f;

// Boxes must overlap on all three axes, and touching is not enough: a prop may stand flush against
// another, or on the storey above it.
bool Overlaps(const std::vector<Bounds>& boxes, const Bounds& box) {
    return std::ranges::any_of(boxes, [&](const Bounds& other) {
        return glm::all(glm::lessThan(box.min, other.max)) && glm::all(glm::lessThan(other.min, box.max));
    });
}

// Props take a heading, not a full rotation, so the frame's own is added: a frame at 90 with a
// heading of 30 gives 120.
float Turned(const Placement& frame, float heading) {
    return HeadingOf(PlanOf(frame.rotation * FORWARD)) + heading;
}

} // namespace

Vec3 Site::Ground(Vec2 point) const {
    const Vec3 inWorld = (object.WorldPlacement() * Frame()).Point(Raised(point));
    // The height is relative to the frame: with the frame at 12 m and the land at 12.5 m, y is
    // 0.5. This needs an upright frame.
    return Raised(point, surroundings.groundHeight(PlanOf(inWorld)) - inWorld.y);
}

// `AddProp` takes the object's coordinates, but `Settle` the frame's, as it applies the frame
// itself.
Object& Site::Put(Prop prop, Vec3 position, float heading) {
    return Settle(AddProp(object, prop, Frame().Point(position), Turned(Frame(), heading), Variant()), prop, position,
                  heading);
}

Object& Site::Put(Prop prop, Vec2 point, float heading) {
    return Tilt(Put(prop, Ground(point), heading), prop);
}

Object& Site::PutLoot(Prop prop, Vec3 position, float heading, std::optional<LootKind> kind) {
    Object& placed =
        AddLootProp(object, prop, Frame().Point(position), Turned(Frame(), heading), danger, Variant(), kind);
    return Settle(placed, prop, position, heading);
}

Object& Site::PutLoot(Prop prop, Vec2 point, float heading, std::optional<LootKind> kind) {
    return Tilt(PutLoot(prop, Ground(point), heading, kind), prop);
}

void Site::Scatter(const Rect& area, std::initializer_list<Prop> props) {
    constexpr int TRIES = 12;
    constexpr Vec3 ELBOW_ROOM{0.5f, 0, 0.5f};
    for (const Prop prop : props)
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            // Only the origin is sure to lie in the area; the piece may reach over its edge.
            const Vec2 point{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
            const float heading = random.Range(0.0f, 360.0f);
            const Bounds box = PropBounds(prop).Transformed({Ground(point), Euler(0, heading, 0)});
            if (!CanStand({box.min - ELBOW_ROOM, box.max + ELBOW_ROOM})) continue;
            Put(prop, point, heading);
            break;
        }
}

void Site::Enclose(Fence kind, const std::vector<Vec2>& corners) {
    std::vector<Vec3> points;
    for (size_t i = 1; i < corners.size(); ++i) {
        // Each side starts on the corner where the last one ended, so that point is dropped before
        // it is added again.
        if (!points.empty()) points.pop_back();
        for (const Vec2& point :
             Spread(corners[i - 1], corners[i], PiecesOf(Distance(corners[i - 1], corners[i]), FENCE_STRETCH)))
            points.push_back(Frame().Point(Ground(point)));
    }
    AddFence(object, kind, points);
}

void Site::Plant(Tree kind, Vec2 point, float scale) {
    const Vec3 inWorld = (object.WorldPlacement() * Frame()).Point(Raised(point));
    surroundings.plant(
        {PlanOf(inWorld), static_cast<int>(kind), scale * random.Range(0.85f, 1.15f), random.Range(0.0f, 360.0f)});
    // Trees go into the kept-clear boxes, not among the props, so `CanStand` refuses their place
    // while `IsVacant` does not.
    KeepClear(Raised(point - 0.6f, -2), Raised(point + 0.6f, 2));
}

void Site::Skirt(const Rect& plan) {
    const std::array<Vec2, 4> inner = CornersOf(plan), outer = CornersOf(Grown(plan, SKIRT_WIDTH));
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        // Two points on each outline make `Stain` draw just a band, which fades outwards, and no
        // filled middle.
        Stain(std::array{Raised(inner[i], STAIN_LIFT), Raised(inner[next], STAIN_LIFT)},
              std::array{Raised(outer[i], STAIN_LIFT), Raised(outer[next], STAIN_LIFT)}, SHADOW.WithAlpha(0.22f));
    }
}

void Site::Spill(Vec3 position, float width, Color color) {
    std::vector<Vec3> core, rim;
    const Vec2 stretch{random.Range(0.7f, 1.2f), random.Range(0.7f, 1.2f)};
    for (const Vec2& direction : Round(9)) {
        // Each of the nine points has a reach of its own: a blot of width 1 ends between 0.25 and
        // 0.66 m from its centre.
        const Vec3 reach = Raised(direction * stretch * (width / 2 * random.Range(0.7f, 1.1f)));
        core.push_back(position + reach * 0.7f);
        rim.push_back(position + reach);
    }
    Stain(core, rim, color);
}

void Site::Spill(Vec2 point, float width, Color color) {
    Spill(Ground(point) + UP * STAIN_LIFT, width, color);
}

void Site::Write(const std::string& text, Vec3 position, float height, Color color, float tilt) {
    constexpr float CENTIMETRES = 100;
    WorldText& lettering = object.AddChild("Lettering", Frame() * Placement{position, Euler(0, 180, tilt)})
                               .Add<WorldText>(TextStyle{.size = height * CENTIMETRES, .weight = FontWeight::Bold});
    lettering.SetText(text).color = color;
}

void Site::KeepClear(Vec3 corner, Vec3 opposite) {
    // The corners may come in any order, since they are sorted first.
    keptClear.push_back(Bounds{glm::min(corner, opposite), glm::max(corner, opposite)}.Transformed(Frame()));
}

bool Site::CanStand(const Bounds& box) const {
    return IsVacant(box) && !Overlaps(keptClear, box.Transformed(Frame()));
}

bool Site::IsVacant(const Bounds& box) const {
    return !Overlaps(taken, box.Transformed(Frame()));
}

Object& Site::Settle(Object& placed, Prop prop, Vec3 position, float heading) {
    const Bounds box = PropBounds(prop);
    // A rug or the like takes no room, so furniture may stand on it.
    if (box.max.y < FLAT_PROP) return placed;
    const Placement placement{position, Euler(0, heading, 0)};
    taken.push_back(box.Transformed(Frame() * placement));

    // At 0.3 m wide, anything higher than 1.6 m is a pole: it takes its room but gets no shadow.
    const bool isPole = box.max.y > 2 * std::max(box.Size().x, box.Size().z) + 1;
    if (isPole || prop == Prop::LampPost) return placed;
    const bool isOnGround = std::abs(position.y - Ground(PlanOf(position)).y) < STAIN_LIFT;
    const auto outline = [&](float margin) {
        std::vector<Vec3> points;
        for (const Vec2& corner : CornersOf(Grown({PlanOf(box.min), PlanOf(box.max)}, margin))) {
            const Vec3 point = placement.Point(Raised(corner));
            // On the ground each corner follows the slope; on a floor the shadow lies 1 cm above
            // it.
            points.push_back(isOnGround ? Ground(PlanOf(point)) + UP * STAIN_LIFT : point + UP * 0.01f);
        }
        return points;
    };
    // A prop of 1 by 0.5 m gets 0.18 m: the dark core ends 0.09 m inside its outline and the fade
    // 0.18 m outside.
    const float softness = std::min(0.12f * (box.Size().x + box.Size().z), 0.45f);
    Stain(outline(-0.5f * softness), outline(softness), SHADOW);
    return placed;
}

Object& Site::Tilt(Object& placed, Prop prop) {
    const Vec3 extent = PropBounds(prop).Size();
    // What is taller than it is wide stays upright on a slope.
    if (extent.y > std::max(extent.x, extent.z)) return placed;
    const Vec2 at = PlanOf(placed.Position());
    const auto fall = [&](Vec2 step) {
        return surroundings.groundHeight(at - step) - surroundings.groundHeight(at + step);
    };
    // The heights are 2 m apart, hence the 2. Land that rises 0.2 m per metre towards +x gives
    // (-0.4, 2, 0), a lean of about 11 degrees. Multiplying from the left keeps the heading.
    return placed.SetRotation(FromToRotation(UP, Normalized(Vec3{fall({1, 0}), 2, fall({0, 1})})) * placed.Rotation());
}

int Site::Variant() {
    return random.Range(0, 1 << 10);
}

} // namespace kelmar::content::buildings
