#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace kelmar::content {

/// The bones that move a point: `{"Head"}`, or `{"Arm", "ForeArm", 0.5f}` at a joint.
struct Binding {
    std::string bone;
    std::string other;
    /// The share of `bone`; `other` has the rest.
    float weight = 1;
};

/// A surface of flat polygons, convex or not, before it has a colour and a place in a `Model`. shapes.h makes the
/// common ones. Every change returns a changed copy, so they chain and apply in the order written:
///
///     Box({1, 0.1f, 0.3f}, 0.01f).Turned(0, 45, 0).At(0, 0.5f, 0)
class Shape {
public:
    struct Point {
        Vec3 position{0};
        /// Into `bindings`; with -1 the point follows the bone that it is added on.
        int binding = -1;
    };

    struct Face {
        /// A run of `corners`.
        int first = 0;
        int count = 0;
        /// In place of the part's colour.
        std::optional<Color> color;
        /// Catches the light: see `Paint::edgeLight`.
        bool isBevel = false;
    };

    /// Asked with a face's centre and outward normal.
    using FaceTest = std::function<bool(Vec3 center, Vec3 normal)>;

    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At(Vec3{x, y, z}); }
    /// About the origin, by Euler angles in degrees.
    Shape Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
    Shape Turned(Quat rotation) const;
    /// From the origin. A negative factor mirrors.
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const { return Scaled(Vec3{factor}); }
    Shape Placed(const Placement& placement) const;
    /// Narrows along y: x and z keep their size at the lowest point and are multiplied by `top` at the highest.
    Shape Tapered(Vec2 top) const;
    /// Moves every point to where `warp` says: for bends, dents and sags.
    Shape Warped(const std::function<Vec3(Vec3)>& warp) const;
    /// Moves every point by up to `metres` on each axis, the same way for the same seed.
    Shape Roughened(float metres, uint32_t seed = 0) const;

    /// Shades round across the edges at which faces meet at less than this angle. Shapes start out flat-shaded.
    Shape Smoothed(float creaseDegrees = 50) const;
    /// Gives the chosen faces a colour of their own: stripes, patches, a stain.
    Shape Painted(Color color, const FaceTest& where) const;
    /// Leaves the chosen faces out: what is never seen, or an opening.
    Shape Without(const FaceTest& where) const;
    /// Seen from the inside instead of the outside.
    Shape Inverted() const;
    /// Seen from both sides: for cloth, leaves and open shells.
    Shape TwoSided() const;
    /// Binds each point by where it is.
    Shape Skinned(const std::function<Binding(Vec3)>& bind) const;

    // For making new kinds of shape.

    int AddPoint(Vec3 position);
    /// Seen from the side that `Cross(b - a, c - a)` points to. A corner that repeats the one before it is skipped,
    /// and a face of fewer than three is left out.
    void AddFace(std::span<const int> pointIndices, std::optional<Color> color = {}, bool isBevel = false);
    std::span<const int> CornersOf(const Face& face) const;
    Vec3 CenterOf(const Face& face) const;
    /// Along the face's normal, and as long as its area.
    Vec3 AreaOf(const Face& face) const;
    /// Of a closed shape; negative when it is inside out.
    float Volume() const;

    std::vector<Point> points;
    std::vector<int> corners;
    std::vector<Face> faces;
    std::vector<Binding> bindings;
    float creaseAngle = 0;
};

} // namespace kelmar::content
