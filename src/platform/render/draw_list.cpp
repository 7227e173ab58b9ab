#include "platform/render/draw_list.h"

#include <array>

namespace kelmar {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    next = {};
}

void DrawList::SetPicture(Asset<Picture> picture) {
    next.picture = std::move(picture);
    next.glyphs = nullptr;
}

void DrawList::SetGlyphs(const GlyphAtlas& glyphs) {
    next.picture = nullptr;
    next.glyphs = &glyphs;
}

void DrawList::SetClip(std::optional<Rect> clip) {
    next.clip = clip;
}

void DrawList::AddTriangles(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles) {
    if (triangles.empty()) return;
    if (batches.empty() || batches.back().picture != next.picture || batches.back().glyphs != next.glyphs ||
        batches.back().clip != next.clip) {
        next.firstIndex = static_cast<uint32_t>(indices.size());
        batches.push_back(next);
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const uint32_t index : triangles) indices.push_back(base + index);
    batches.back().indexCount += static_cast<uint32_t>(triangles.size());
}

void DrawList::AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d) {
    static constexpr std::array<uint32_t, 6> TRIANGLES{0, 1, 2, 0, 2, 3};
    AddTriangles(std::array{a, b, c, d}, TRIANGLES);
}

void DrawList::AddRect(const Rect& area, Color32 color, const Rect& uv) {
    AddQuad({area.min, uv.min, color}, {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
            {area.max, uv.max, color}, {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
}

} // namespace kelmar
