/*
 * Makes and reworks closed outlines, listed as corners with the last joined to the first. Round,
 * Squarish and Arc produce points, and Joined strings runs together. Inset and Triangulate accept
 * either winding, because Direction gives them a sign that makes inward turns positive.
 */
#include "content/kit/outline.h"

#include <numeric>

namespace kelmar::content {
namespace {

/// How far a sharp corner may move when inset, in distances.
constexpr float MITRE_LIMIT = 2.5f;

// Twice the signed area of the triangle: above zero for a left turn, zero for points in line.
// (0,0), (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// 1 when the inside is on the left of each side, else -1.
float Direction(std::span<const Vec2> outline) {
    float area = 0;
    // Sums a fan from the first corner. Parts of it outside a hollow outline cancel out.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area < 0 ? -1.0f : 1.0f;
}

} // namespace

Outline Round(int sides) {
    const float step = 360.0f / static_cast<float>(sides);
    // Half a step past straight down, so that a flat side lies at the bottom. Four sides start at
    // -45 degrees and end at 225, one step short of closing.
    const float first = step / 2 - 90;
    return Arc({0, 0}, 1, first, first + 360 - step, sides - 1);
}

Outline Squarish(float corner) {
    if (corner <= 0) return {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    // A corner of 0.25 cuts each side back to 0.75 and gives eight points. At 1 they meet in
    // pairs.
    const float k = 1 - corner;
    return {{k, -1}, {1, -k}, {1, k}, {k, 1}, {-k, 1}, {-1, k}, {-1, -k}, {-k, -1}};
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    // Gives steps + 1 points, both ends included. `steps` must be above zero.
    Outline arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        arc.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return arc;
}

Outline Joined(std::initializer_list<Outline> runs) {
    Outline joined;
    // Nothing is merged, so an end shared by two runs appears twice.
    for (const Outline& run : runs) joined.insert(joined.end(), run.begin(), run.end());
    return joined;
}

Outline Inset(const Outline& outline, float distance) {
    const float direction = Direction(outline);
    const auto inward = [direction](Vec2 from, Vec2 to) {
        return Normalized(Vec2{from.y - to.y, to.x - from.x}) * direction;
    };
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        const Vec2 mitre = Normalized(before + after);
        // Dividing by the cosine of half the turn moves both sides by the full distance. A square
        // corner moves 1.41 distances, and sharper ones stop at 2.5.
        inset.push_back(outline[i] + mitre * distance / std::max(Dot(mitre, after), 1 / MITRE_LIMIT));
    }
    return inset;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    const float direction = Direction(outline);
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    const auto cornerAt = [&](size_t i) {
        // Adding the size before subtracting keeps the unsigned index from wrapping below zero.
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return Turn(a, b, c) * direction > 0 && std::none_of(left.begin(), left.end(), [&](int other) {
                   const Vec2& p = outline[other];
                   // Points in the same place as a corner are passed over, so repeated points do
                   // not block an ear. One on an edge does.
                   return p != a && p != b && p != c && Turn(a, b, p) * direction >= 0 &&
                          Turn(b, c, p) * direction >= 0 && Turn(c, a, p) * direction >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // Starting at the second corner splits a quad from its first. An outline without an ear is cut anyway.
        size_t ear = 1;
        while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
        // When no ear was found the index equals the size and wraps to 0. Each pass removes one
        // corner, so the loop ends, with n - 2 triangles for n corners.
        ear %= left.size();
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

} // namespace kelmar::content
