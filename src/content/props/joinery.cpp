/*
 * Turns a few corners, sizes and radii into the faces that props are drawn from. The Shape
 * functions return geometry for the caller to place and colour, while the Add functions write
 * coloured faces straight into a Model. Flat pieces go through Facing, which settles which way
 * they look.
 */
#include "content/props/joinery.h"

namespace kelmar::content {
namespace {

// Metres that AddHollow leaves between the outer box and its lining, so a box must measure more
// than 0.06 across its closed sides.
constexpr float WALL = 0.03f;

// With unit vectors, 0.9 accepts normals within about 26 degrees, so a 45 degree bevel, at 0.71,
// is not matched.
Shape::FaceTest Towards(Vec3 direction) {
    return [direction](Vec3 /*center*/, Vec3 normal) { return Dot(normal, direction) > 0.9f; };
}

Vec3 Outwards(Vec3 axis, float offset) {
    return offset < 0 ? -axis : axis;
}

} // namespace

Shape Facing(std::vector<Vec3> corners, Vec3 outwards) {
    const Shape face = Polygon(corners);
    // The sign of the directed area tells the winding. Corners listed the wrong way round are
    // reversed, so callers may give either order.
    if (Dot(face.AreaOf(face.faces[0]), outwards) >= 0) return face;
    std::ranges::reverse(corners);
    return Polygon(corners);
}

Shape OnFront(Vec2 corner, Vec2 opposite, float z) {
    return Facing({{corner, z}, {opposite.x, corner.y, z}, {opposite, z}, {corner.x, opposite.y, z}},
                  Outwards(FORWARD, z));
}

Shape OnSide(Vec2 corner, Vec2 opposite, float x) {
    return Facing(
        {{x, corner.y, corner.x}, {x, corner.y, opposite.x}, {x, opposite.y, opposite.x}, {x, opposite.y, corner.x}},
        Outwards(RIGHT, x));
}

Shape OnTop(Vec2 corner, Vec2 opposite, float y) {
    return Facing(
        {{corner.x, y, corner.y}, {opposite.x, y, corner.y}, {opposite.x, y, opposite.y}, {corner.x, y, opposite.y}},
        UP);
}

Shape DiscOnFront(Vec2 center, float radius, float z, int sides) {
    std::vector<Vec3> rim;
    for (const Vec2& point : Round(sides)) rim.emplace_back(center + point * radius, z);
    return Facing(std::move(rim), Outwards(FORWARD, z));
}

void AddCross(Model& model, Vec2 center, float size, float z, Color color) {
    for (const Vec2& half : {Vec2{0.5f, 0.16f}, Vec2{0.16f, 0.5f}})
        model.Add(OnFront(center - half * size, center + half * size, z), {color, 0});
}

Shape Standing(Vec3 size, float bevel) {
    return Box(size, bevel).At(0, size.y / 2, 0);
}

Shape Post(float x, float z, float width, float height) {
    return Standing({width, height, width}).Without(Towards(-UP)).At(x, 0, z);
}

void AddLegs(Model& model, float x, float z, float width, float height, Color color) {
    for (const float end : {-z, z}) model.AddPair(Post(x, end, width, height), color);
}

// The two points must differ, since the direction between them is what picks out the end faces to
// drop.
Shape Wire(Vec3 from, Vec3 to, float radius) {
    return Rod(from, to, radius, 3).Without([along = Normalized(to - from)](Vec3 /*center*/, Vec3 normal) {
        return std::abs(Dot(normal, along)) > 0.9f;
    });
}

std::vector<Vec3> Hanging(Vec3 from, Vec3 to, float sag, int pieces) {
    std::vector<Vec3> points;
    // 4t(1 - t) is 0 at both ends and 1 halfway: with a sag of 2, the point at t = 0.25 hangs 1.5
    // low. An odd number of pieces has no point at the very middle.
    Spread(0, 1, pieces + 1, [&](float t) { points.push_back(Lerp(from, to, t) - UP * sag * 4.0f * t * (1 - t)); });
    return points;
}

void AddHollow(Model& outside, Model& inside, Vec3 min, Vec3 max, Vec3 mouth, Color color, Color lining) {
    // Along the mouth 1 - mouth is 0, so the lining reaches the opening there and stops a wall
    // short elsewhere.
    const Vec3 innerMin = min + WALL, innerMax = max - (1.0f - mouth) * WALL;
    outside.Add(BoxBetween(min, max).Without(Towards(mouth)), color);
    inside.Add(BoxBetween(innerMin, innerMax).Without(Towards(mouth)).Inverted(), lining);
    const auto rim = [&](Vec3 low, Vec3 high) {
        // For low (0, 0, 0), high (1, 2, 3) and UP this gives (0, 2, 0), (1, 2, 0), (1, 2, 3), (0,
        // 2, 3). Stepping along x suits both mouths, as neither points that way.
        const Vec3 first = glm::mix(low, high, mouth), across{high.x - low.x, 0, 0};
        return std::array{first, first + across, high, high - across};
    };
    const auto outer = rim(min, max), inner = rim(innerMin, innerMax);
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        outside.Add(Facing({outer[i], outer[next], inner[next], inner[i]}, mouth), color);
    }
}

void AddWheel(Model& model, Vec3 center, float radius, float width, Color hub) {
    const float side = width / 2;
    // The hub is painted while the axle is still y; the turn then brings +y round to +x.
    const Shape wheel =
        Lathe({{radius, -side}, {radius, side * 0.7f}, {radius * 0.6f, side}, {0, side * 0.75f}}, 10)
            .Painted(hub, [=](Vec3 at, Vec3 /*normal*/) { return at.y > 0 && Length(Horizontal(at)) < radius * 0.5f; });
    model.Add(wheel.Turned(0, 0, -90).At(center), palette::RUBBER);
}

void AddLog(Model& model, Vec3 from, Vec3 to, float radius, int sides) {
    const auto isEnd = [along = Normalized(to - from)](Vec3 /*center*/, Vec3 normal) {
        return std::abs(Dot(normal, along)) > 0.9f;
    };
    model.Add(Rod(from, to, radius, sides).Painted(palette::PALE_WOOD.Shaded(1.12f), isEnd),
              {palette::BARK.Shaded(1.15f), 0.09f});
}

void Spread(float from, float to, int count, const std::function<void(float)>& each) {
    // A count of 1 gives just `from`, where the max avoids 0 / 0, and a count of 0 calls nothing.
    for (int i = 0; i < count; ++i)
        each(Lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1))));
}

} // namespace kelmar::content
