#pragma once

#include "content/kit/outline.h"
#include "content/kit/shape.h"

// Shapes come out closed, flat-shaded and facing outwards, whichever way round their outlines are given. Sizes are
// whole widths and radii half ones, in metres.

namespace kelmar::content {

/// Centred on the origin. 12 triangles, or 44 with a bevel.
Shape Box(Vec3 size, float bevel = 0);
/// Between two opposite corners.
Shape BoxBetween(Vec3 corner, Vec3 opposite, float bevel = 0);
/// A box from one point to another: a plank, a brace, a rail. `size.x` is its level width.
Shape Beam(Vec3 from, Vec3 to, Vec2 size, float bevel = 0);

/// Both stand on the origin and rise along y.
Shape Cylinder(float radius, float height, int sides = 10, float bevel = 0);
Shape Cone(float radius, float height, int sides = 10);
/// A round bar from one point to another.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
/// A bar whose radius changes from one end to the other: an arm, a branch, a horn.
Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);

/// Both are centred on the origin.
Shape Ellipsoid(Vec3 radii, int sides = 10, int bands = 6);
/// A lumpy ball for stones, bushes and crowns: 20 triangles at detail 0, and four times as many with each step.
Shape Rock(Vec3 radii, uint32_t seed, int detail = 1, float lumpiness = 0.22f);

/// Turns a profile of (radius, height) points about y. A profile that ends where it began gives a ring or a pipe.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 10);
/// A ring about y.
Shape Torus(float radius, float thickness, int sides = 12, int tubeSides = 5);

/// A side view of (z, y) points, given a width along x and centred on it.
Shape ExtrudeSide(const Outline& outline, float width, float bevel = 0);
/// A front view of (x, y) points, given a depth along z and centred on it.
Shape ExtrudeFront(const Outline& outline, float depth, float bevel = 0);
/// A plan of (x, z) points, raised from y = 0.
Shape ExtrudePlan(const Outline& outline, float height, float bevel = 0);

/// One face, seen from the side that `Cross(b - a, c - a)` points to.
Shape Polygon(const std::vector<Vec3>& corners);

enum class Ends { Closed, Open };

/// One cross-section of a loft.
struct Ring {
    Vec3 center{0};
    /// Multiplies the section; zero closes the loft in a point.
    Vec2 radii{1};
    Binding bones;
    /// Of the stretch from this ring to the next, in place of the part's colour.
    std::optional<Color> color;
    /// In place of the loft's section, and with as many points.
    Outline section;
};

struct LoftStyle {
    Outline section = Round(8);
    /// Where the sections' first axis points, as nearly as it can. The second points forwards or upwards: a body
    /// lofted along y has (x, z) sections and a barrel along z has (x, y) ones. An arm along x has (y, z) ones.
    Vec3 across = RIGHT;
    /// When given, every ring stands square to it. Otherwise the rings turn with the path.
    std::optional<Vec3> axis;
    Ends ends = Ends::Closed;
};

/// A skin over two or more rings: a torso, a sleeve, a hull.
Shape Loft(const std::vector<Ring>& rings, const LoftStyle& style = {});
/// A round bar along a path: a pipe, a handle, a wire.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
/// A skin over loops of points that you place yourself, each with as many as the first.
Shape Bridge(const std::vector<std::vector<Vec3>>& loops, Ends ends = Ends::Closed);
/// A smooth path through the points, with `steps` pieces between each two.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps = 3);

} // namespace kelmar::content
