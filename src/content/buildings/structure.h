#pragma once

#include <array>
#include <map>
#include <span>

#include "content/buildings/finish.h"
#include "content/kit/model.h"
#include "platform/core/object.h"

namespace kelmar::content::buildings {

/// From how far a part is seen, and how it is lit.
enum class Detail {
    Shell,   ///< From anywhere: what makes the outline.
    Trim,    ///< From across a village: frames, rails, signs.
    Inside,  ///< From next door, and lit by the windows.
    Distant, ///< Only while the inside is not: the darkness behind a window.
};

/// Collects the parts of one building, and gives its object their meshes and colliders. The ground is at y = 0.
class Structure {
public:
    /// `reach` is how far the parts lie from the object's origin.
    Structure(Object& target, float reach) : object(target), radius(reach) {}

    /// Stops nothing.
    void Draw(const Shape& shape, const Finish& finish, Detail detail = Detail::Shell);
    /// Shows nothing.
    void Collide(Vec3 corner, Vec3 opposite, const Finish& finish);
    void Collide(const Shape& shape, const Finish& finish);
    /// Both draws and collides.
    void Block(Vec3 corner, Vec3 opposite, const Finish& finish, Detail detail = Detail::Shell);
    void Solid(const Shape& shape, const Finish& finish, Detail detail = Detail::Shell);
    /// A convex patch that fades out towards `rim`, which has a point for each of `core`'s.
    void Stain(std::span<const Vec3> core, std::span<const Vec3> rim, Color color);

    /// What lies close to this box is darker.
    void CastShade(Vec3 corner, Vec3 opposite);
    /// Lights the inside from an opening of that many square metres.
    void AddDaylight(Vec3 position, float area);

    /// Places all that `parts` adds. It nests.
    void Within(const Placement& placement, const std::function<void()>& parts);
    void Within(Vec3 position, float heading, const std::function<void()>& parts);
    /// Where `Within` has led, in the object's space.
    const Placement& Frame() const { return frame; }

    /// Call it once, last.
    void Complete();

    Object& object;

private:
    struct Daylight {
        Vec3 position;
        float area;
    };

    /// From how far to how far a renderer shows the levels from `first` to `last` of those that share its mesh.
    struct Band {
        float from;
        float to;
        size_t first;
        size_t last;
    };

    Object& SurfaceObject(const char* tag);
    /// With its vertices coloured, lit and mapped; its sub-meshes are its patterns.
    Mesh Bake(Detail detail) const;
    /// One mesh holds the levels of `order`, and a renderer for each band shows the runs of it that are seen there.
    void Show(std::span<const Detail> order, std::span<const Band> bands);
    float LightAt(const Vertex& vertex, Detail detail) const;

    float radius;
    Placement frame;
    /// By `Detail`; a part's sub-mesh is its `Pattern`.
    std::array<Model, 4> models;
    /// By surface tag.
    std::map<std::string, Model> obstacles;
    Mesh stains;
    std::vector<Bounds> shades;
    std::vector<Daylight> daylight;
};

/// A four-cornered face, given in order round its edge, in pieces of about `cell` metres that each take their own
/// light. It is seen from the side that `outward` points to.
Shape Quilt(const std::array<Vec3, 4>& corners, Vec3 outward, float cell = INFINITE);
/// A level one, seen from above or below.
Shape Quilt(const Rect& plan, float y, Vec3 outward, float cell = INFINITE);
/// An upright rectangle of (x, y) at depth `z`, seen from +z.
Shape Patch(const Rect& front, float z);

/// A point of a plan at a height, and back.
constexpr Vec3 Raised(Vec2 point, float y = 0) {
    return {point.x, y, point.y};
}
constexpr Vec2 PlanOf(Vec3 point) {
    return {point.x, point.z};
}
constexpr Rect Centered(Vec2 size, Vec2 center = {}) {
    return {center - size * 0.5f, center + size * 0.5f};
}
constexpr Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}
constexpr std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}
/// Degrees clockwise from +z.
inline float HeadingOf(Vec2 direction) {
    return Degrees(std::atan2(direction.x, direction.y));
}

/// `pieces` + 1 evenly spaced values, with both ends.
template <class T>
std::vector<T> Spread(T from, T to, int pieces) {
    std::vector<T> values;
    for (int i = 0; i <= pieces; ++i)
        values.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(pieces)));
    return values;
}

/// How many pieces of about that size make up a length: at least one.
inline int PiecesOf(float length, float piece) {
    return std::max(1, RoundToInt(length / piece));
}

} // namespace kelmar::content::buildings
