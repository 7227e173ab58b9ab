#include "platform/ui/image.h"

#include <array>

#include "platform/ui/painter.h"

namespace kelmar::ui {
namespace {

constexpr int MOST_CORNER_STEPS = 16;

/// Keeps the side that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Triangles that follow the edge of one rounded box, in the image's units.
class BoxMesh {
public:
    /// A line at some depth inside the edge, and the colour there.
    struct Ring {
        float inset = 0;
        Color color;
    };

    /// The shades multiply the colours at the lower and the right edge.
    BoxMesh(const Rect& area, float cornerRadius, float pixelsPerUnit, Color bottomShade = {}, Color rightShade = {})
        : box(area), half(area.Size() * 0.5f), bottom(bottomShade), right(rightShade) {
        radius = std::min({cornerRadius, half.x, half.y});
        steps = std::clamp(RoundToInt(std::sqrt(radius * pixelsPerUnit) * 1.6f), 1, MOST_CORNER_STEPS);
        vertices.clear();
        indices.clear();
    }

    /// Blends from each ring to the next; `solid` also covers what lies inside the last.
    void AddRings(std::initializer_list<Ring> rings, bool solid) {
        const auto count = static_cast<uint32_t>(4 * (steps + 1));
        uint32_t first = 0;
        for (const Ring& ring : rings) {
            first = static_cast<uint32_t>(vertices.size());
            AddRing(ring);
            if (&ring == rings.begin()) continue;
            for (uint32_t i = 0; i < count; ++i) {
                const uint32_t a = first + i;
                const uint32_t b = first + (i + 1) % count;
                indices.insert(indices.end(), {a, b, b - count, a, b - count, a - count});
            }
        }
        for (uint32_t i = 1; solid && i + 1 < count; ++i)
            indices.insert(indices.end(), {first, first + i, first + i + 1});
    }

    void AddHardEdgedBox(Color color) {
        for (const Vec2& corner : CORNERS) AddVertex(box.Center() + corner * half, color);
        indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
    }

    void Draw(Painter& painter, float amount) {
        const Vec2 center = box.Center();
        if (amount >= 1) {
            for (FlatVertex& vertex : vertices) vertex.position = painter.ToPixels(vertex.position);
            painter.list.AddTriangles(vertices, indices);
        } else {
            const HalfPlane beforeHand{center, {-std::cos(2 * PI * amount), std::sin(2 * PI * amount)}};
            if (amount > 0.5f) DrawWithin(painter, {{center, {1, 0}}});
            DrawWithin(painter, {{center, {amount > 0.5f ? -1 : 1, 0}}, beforeHand});
        }
    }

private:
    static constexpr std::array<Vec2, 4> CORNERS{Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}};

    void AddVertex(Vec2 point, Color color) {
        const Vec2 part = glm::clamp((point - box.min) / box.Size(), 0.0f, 1.0f);
        color = color * Lerp(bottom, Color{}, part.y) * Lerp(Color{}, right, part.x);
        vertices.push_back({point, {part.x, 1 - part.y}, color});
    }

    void AddRing(const Ring& ring) {
        const float inset = std::min({ring.inset, half.x, half.y});
        const float ringRadius = std::max(radius - inset, 0.0f);
        const float stepAngle = PI / 2 / static_cast<float>(steps);
        const glm::mat2 turn{std::cos(stepAngle), std::sin(stepAngle), -std::sin(stepAngle), std::cos(stepAngle)};
        Vec2 direction{1, 0};
        for (const Vec2& corner : CORNERS) {
            const Vec2 center = box.Center() + corner * (half - inset - ringRadius);
            for (int step = 0; step <= steps; ++step) {
                AddVertex(center + direction * ringRadius, ring.color);
                if (step < steps) direction = turn * direction;
            }
        }
    }

    static std::vector<FlatVertex> Cut(const std::vector<FlatVertex>& polygon, const HalfPlane& plane) {
        std::vector<FlatVertex> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const FlatVertex& a = polygon[i];
            const FlatVertex& b = polygon[(i + 1) % polygon.size()];
            const float depthA = Dot(a.position - plane.point, plane.normal);
            const float depthB = Dot(b.position - plane.point, plane.normal);
            if (depthA >= 0) kept.push_back(a);
            if ((depthA >= 0) == (depthB >= 0)) continue;
            const float t = depthA / (depthA - depthB);
            kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp<Color>(a.color, b.color, t)});
        }
        return kept;
    }

    static void DrawWithin(Painter& painter, std::initializer_list<HalfPlane> planes) {
        // Two cuts leave a triangle with at most five corners.
        static constexpr std::array<uint32_t, 9> FAN{0, 1, 2, 0, 2, 3, 0, 3, 4};
        for (size_t i = 0; i < indices.size(); i += 3) {
            std::vector polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            for (const HalfPlane& plane : planes) polygon = Cut(polygon, plane);
            if (polygon.size() < 3) continue;
            for (FlatVertex& vertex : polygon) vertex.position = painter.ToPixels(vertex.position);
            painter.list.AddTriangles(polygon, std::span(FAN).first(std::min(3 * (polygon.size() - 2), FAN.size())));
        }
    }

    // One mesh is built at a time, in memory that is kept from frame to frame.
    static inline std::vector<FlatVertex> vertices;
    static inline std::vector<uint32_t> indices;

    Rect box;
    Vec2 half;
    Color bottom;
    Color right;
    float radius;
    int steps;
};

/// A box in the middle of the rectangle, on the pixel grid. It keeps its size wherever it stands, and a hairline never
/// vanishes.
Rect Centered(const Painter& painter, Vec2 boxSize, Vec2 rectangleSize) {
    const Vec2 corner = painter.Snapped((rectangleSize - boxSize) * 0.5f);
    return {corner, painter.Snapped(corner + glm::max(boxSize, 1 / painter.PixelsPerUnit()))};
}

Vec2 SizeOfPicture(const Image& image, Vec2 size) {
    if (!image.sprite || !image.keepsAspect) return size;
    const Picture& picture = *image.sprite->GetPicture();
    const Vec2 natural = glm::max(Vec2(picture.width, picture.height), 1.0f);
    return natural * std::min(size.x / natural.x, size.y / natural.y);
}

void DrawBox(const Image& image, Painter& painter, const Rect& area, float radius, Color color,
             Asset<Picture> picture) {
    if (color.a <= 0) return;
    const float feather = 0.5f / painter.PixelsPerUnit();
    BoxMesh mesh(area, radius, painter.PixelsPerUnit(), image.bottomShade, image.rightShade);
    if (radius <= 0 && (picture || painter.IsUpright()))
        mesh.AddHardEdgedBox(color);
    else
        mesh.AddRings({{-feather, color.WithAlpha(0)}, {feather, color}}, true);
    painter.list.SetPicture(std::move(picture));
    mesh.Draw(painter, image.fillAmount);
}

} // namespace

void Image::Paint(Painter& painter, Vec2 size) {
    if (fillAmount <= 0 || size.x <= 0 || size.y <= 0) return;
    const Color main = painter.MainColor();
    if (main.a <= 0 && outlineWidth <= 0) return;

    const bool inset = sprite && spriteScale < 1;
    const Vec2 pictureSize = SizeOfPicture(*this, size);
    const Rect area = Centered(painter, inset ? size : pictureSize, size);
    const float scale = painter.PixelsPerUnit();
    const float feather = 0.5f / scale;

    if (shadowSize > 0) {
        const Color shadow = painter.SideColor(shadowColor.WithAlpha(shadowColor.a * color.a));
        painter.list.SetPicture(nullptr);
        BoxMesh mesh(area, cornerRadius, scale);
        mesh.AddRings({{-shadowSize, shadow.WithAlpha(0)},
                       {-shadowSize * 0.65f, shadow.WithAlpha(shadow.a * 0.12f)},
                       {-shadowSize * 0.3f, shadow.WithAlpha(shadow.a * 0.45f)},
                       {0, shadow}},
                      false);
        mesh.Draw(painter, fillAmount);
    }
    if (inset) {
        DrawBox(*this, painter, area, cornerRadius, painter.SideColor(backdropColor), nullptr);
        DrawBox(*this, painter, Centered(painter, pictureSize * spriteScale, size), 0, main, sprite->GetPicture());
    } else {
        DrawBox(*this, painter, area, cornerRadius, main, sprite ? sprite->GetPicture() : nullptr);
    }
    if (outlineWidth > 0) {
        const Color line = painter.SideColor(outlineColor);
        const float width = std::max(std::round(outlineWidth * scale), 1.0f) / scale;
        painter.list.SetPicture(nullptr);
        BoxMesh mesh(area, cornerRadius, scale);
        mesh.AddRings({{-feather, line.WithAlpha(0)},
                       {feather, line},
                       {width - feather, line},
                       {width + feather, line.WithAlpha(0)}},
                      false);
        mesh.Draw(painter, fillAmount);
    }
}

} // namespace kelmar::ui
