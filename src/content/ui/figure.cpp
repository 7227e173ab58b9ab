/*
 * Builds flat shapes as functions that give the signed distance from a point to the shape's edge,
 * and paints them into a picture. Moving, growing and combining wrap those functions in new ones
 * that hold their own copies, so the original figure stays as it was. Nothing is measured until
 * Sheet::Paint asks for distances at pixel centres and turns them into coverage. Each Paint lays
 * its colour over the earlier ones, so the order of calls decides what shows on top.
 */
#include "content/ui/figure.h"

#include <utility>

namespace kelmar::content::flat {
namespace {

constexpr float SHEET_WIDTH = 100;

Vec2 Heading(float degrees) {
    return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))};
}

// The 1e-6 keeps a segment of no length from dividing 0 by 0; the result is then the distance to
// a.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    return Distance(point, a + along * Clamp01(Dot(point - a, along) / std::max(Dot(along, along), 1e-6f)));
}

// Colours are not premultiplied, so the top one's weight is its share of the joint alpha: 0.5 over
// 0.5 gives alpha 0.75 and a weight of two thirds.
Color LaidOver(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    return alpha > 0 ? Lerp(below, top, top.a / alpha).WithAlpha(alpha) : top;
}

} // namespace

Figure Figure::Moved(Vec2 by) const {
    return Figure([own = distance, by](Vec2 point) { return own(point - by); });
}

// Turns the point back instead of the shape forward; glm fills the matrix by columns. With 90
// degrees about (50, 50), the point (90, 50) looks up (50, 10), so the top shows at the right.
Figure Figure::Turned(float degrees, Vec2 about) const {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    const glm::mat2 back{cosine, -sine, sine, cosine};
    return Figure([own = distance, back, about](Vec2 point) { return own(about + back * (point - about)); });
}

// The distance is multiplied by the factor to stay in sheet units; without that a shrunk figure
// would overstate it, and Paint would skip over edges.
Figure Figure::Scaled(float factor, Vec2 about) const {
    return Figure([own = distance, factor, about](Vec2 p) { return own(about + (p - about) / factor) * factor; });
}

Figure Figure::Mirrored() const {
    return Figure([own = distance](Vec2 point) { return std::min(own(point), own({SHEET_WIDTH - point.x, point.y})); });
}

Figure Figure::Repeated(int count) const {
    Figure all = *this;
    for (int i = 1; i < count; ++i) all = all | Turned(360 * static_cast<float>(i) / static_cast<float>(count));
    return all;
}

Figure Figure::Grown(float by) const {
    return Figure([own = distance, by](Vec2 point) { return own(point) - by; });
}

Figure Figure::Edge(float width) const {
    return Figure([own = distance, width](Vec2 point) { return std::abs(own(point)) - width / 2; });
}

Figure Figure::Over(const Figure& behind, float gap) const {
    return *this | (behind - Grown(gap));
}

Figure operator|(const Figure& a, const Figure& b) {
    return Figure([a, b](Vec2 point) { return std::min(a.DistanceTo(point), b.DistanceTo(point)); });
}

Figure operator&(const Figure& a, const Figure& b) {
    return Figure([a, b](Vec2 point) { return std::max(a.DistanceTo(point), b.DistanceTo(point)); });
}

Figure operator-(const Figure& a, const Figure& b) {
    return Figure([a, b](Vec2 point) { return std::max(a.DistanceTo(point), -b.DistanceTo(point)); });
}

Figure Disc(Vec2 center, float radius) {
    return Figure([center, radius](Vec2 point) { return Distance(point, center) - radius; });
}

Figure Hoop(Vec2 center, float radius, float width) {
    return Disc(center, radius).Edge(width);
}

Figure Arc(Vec2 center, float radius, float width, float from, float to) {
    const Vec2 start = center + Heading(from) * radius;
    const Vec2 end = center + Heading(to) * radius;
    const Vec2 middle = Heading((from + to) / 2);
    const float spread = std::cos(Radians(to - from) / 2);
    return Figure([=](Vec2 point) {
        const float away = Distance(point, center);
        // A point lies beside the arc when its angle to the middle heading is at most half the
        // sweep; otherwise the nearer end counts, which rounds the ends. From 0 to 270, spread is
        // about -0.71, so heading 315, at cosine -1, falls in the gap.
        const bool beside = Dot(point - center, middle) >= spread * away;
        return (beside ? std::abs(away - radius) : std::min(Distance(point, start), Distance(point, end))) - width / 2;
    });
}

Figure Slab(Vec2 min, Vec2 max, float cornerRadius) {
    return Figure([=](Vec2 point) {
        // Measured from the slab shrunk by its corner radius, which the last subtraction gives
        // back. For (0, 0) to (20, 10) with radius 2, the point (20, 5) has out (2, -3) and
        // distance 2 + 0 - 2 = 0.
        const Vec2 out = glm::abs(point - (min + max) * 0.5f) - (max - min) * 0.5f + cornerRadius;
        return Length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - cornerRadius;
    });
}

Figure Stroke(std::vector<Vec2> points, float width) {
    return Figure([points = std::move(points), width](Vec2 point) {
        float nearest = INFINITE;
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
        return nearest - width / 2;
    });
}

// Needs at least one corner, since the walk starts from the last one to close the outline.
Figure Patch(std::vector<Vec2> corners) {
    return Figure([corners = std::move(corners)](Vec2 point) {
        float nearest = INFINITE;
        bool inside = false;
        Vec2 a = corners.back();
        for (const Vec2& b : corners) {
            nearest = std::min(nearest, DistanceToSegment(point, a, b));
            // Counts the edges crossed to the right of the point; an odd number means inside.
            // Comparing the two ends this way counts a shared corner once and skips level edges,
            // which would divide by zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
            a = b;
        }
        return inside ? -nearest : nearest;
    });
}

// Corners alternate between the radius and its waist share, 180 / points degrees apart: 36 for
// five points, the first straight up.
Figure Star(Vec2 center, float radius, int points, float waist) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(center + Heading(180 * static_cast<float>(i) / static_cast<float>(points)) * radius *
                                       (i % 2 == 0 ? 1 : waist));
    return Patch(std::move(corners));
}

Sheet::Sheet(int pixelsAcross, float height)
    : picture(pixelsAcross, RoundToInt(static_cast<float>(pixelsAcross) * height / SHEET_WIDTH)) {}

Sheet& Sheet::Paint(const Figure& figure, Color color) {
    return Paint(figure, color, color);
}

Sheet& Sheet::Paint(const Figure& figure, Color top, Color bottom) {
    const float height = SHEET_WIDTH * static_cast<float>(picture.height) / static_cast<float>(picture.width);
    return Paint(figure, [=](Vec2 point) { return Lerp(top, bottom, point.y / height); });
}

Sheet& Sheet::Paint(const Figure& figure, const std::function<Color(Vec2)>& colorAt) {
    if (std::exchange(blank, false))
        std::fill(picture.pixels.begin(), picture.pixels.end(), Color32(colorAt(MIDDLE).WithAlpha(0)));

    const float pixel = SHEET_WIDTH / static_cast<float>(picture.width);
    for (int y = 0; y < picture.height; ++y) {
        // The pixels before this one are known to lie wholly on the same side of the edge as the last one measured.
        int measuredUpTo = 0;
        float coverage = 0;
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) * pixel;
            if (x >= measuredUpTo) {
                const float distance = figure.DistanceTo(point) / pixel;
                coverage = Clamp01(0.5f - distance);
                // The edge is at least this far off, so the coverage holds until then: at 10.6
                // pixels from x = 20, the next measurement is at x = 30. A figure that overstated
                // its distance would lose edges here.
                measuredUpTo = x + static_cast<int>(std::abs(distance));
            }
            if (coverage <= 0) continue;
            const Color color = colorAt(point);
            picture.At(x, y) = LaidOver(color.WithAlpha(color.a * coverage), picture.At(x, y));
        }
    }
    return *this;
}

} // namespace kelmar::content::flat
