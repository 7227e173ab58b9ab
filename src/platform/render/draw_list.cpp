/*
 * Gathers triangles in one vertex and one index buffer, cut into batches wherever picture, glyphs
 * or clip change. The setters only alter `next`, which is copied into the list when triangles
 * arrive that do not fit the last batch. Plain opaque rectangles are noted on the way, so that a
 * caller can ask for the last one covering an area and drop what lies beneath. Dropping only trims
 * the batches; vertices and indices stay where they are.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>

namespace kelmar {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    next = {};
    covers.clear();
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
    // Compared with the last batch rather than noted in the setters, so changing a setting and
    // back without drawing starts no new batch.
    if (batches.empty() || batches.back().picture != next.picture || batches.back().glyphs != next.glyphs ||
        batches.back().clip != next.clip) {
        next.firstIndex = static_cast<uint32_t>(indices.size());
        batches.push_back(next);
    }
    // Has to run before the indices are appended, because a cover records the current end of
    // `indices` as its start.
    NoteIfCovering(corners, triangles);
    // Callers count from their own first corner: after four earlier vertices, 0, 1, 2 are stored
    // as 4, 5, 6.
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

std::optional<uint32_t> DrawList::LastCovering(const Rect& area) const {
    // Searched from the back, since the latest cover hides the most.
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover)
        if (cover->area.min.x <= area.min.x && cover->area.min.y <= area.min.y && cover->area.max.x >= area.max.x &&
            cover->area.max.y >= area.max.y)
            return cover->firstIndex;
    return std::nullopt;
}

void DrawList::DropBefore(uint32_t firstIndex) {
    std::erase_if(batches,
                  [firstIndex](const Batch& batch) { return batch.firstIndex + batch.indexCount <= firstIndex; });
    // Batches follow each other without gaps, so only the first one left can straddle the cut. One
    // with 12 indices from 0, cut at 6, keeps 6 from 6.
    if (!batches.empty() && batches.front().firstIndex < firstIndex) {
        batches.front().indexCount -= firstIndex - batches.front().firstIndex;
        batches.front().firstIndex = firstIndex;
    }
}

void DrawList::NoteIfCovering(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles) {
    // Only the simplest case is worth knowing: a screen's plain backdrop, two triangles over the four corners of an
    // upright rectangle that meet along a diagonal.
    if (next.picture || next.glyphs || next.clip || corners.size() != 4 || triangles.size() != 6) return;
    Rect area{corners[0].position, corners[0].position};
    for (const FlatVertex& corner : corners) {
        if (corner.color.a != 255) return;
        area.min = glm::min(area.min, corner.position);
        area.max = glm::max(area.max, corner.position);
    }
    std::array<int, 4> quadrant{};
    std::array<bool, 4> seen{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 at = corners[i].position;
        // Exact comparison works, as the bounds are copies of these very coordinates.
        if ((at.x != area.min.x && at.x != area.max.x) || (at.y != area.min.y && at.y != area.max.y)) return;
        // Bit 0 marks the greater x, bit 1 the greater y. A rectangle without width or height
        // never fills all four places and is turned down below.
        quadrant[i] = (at.x == area.max.x ? 1 : 0) + (at.y == area.max.y ? 2 : 0);
        seen[quadrant[i]] = true;
    }
    if (std::find(seen.begin(), seen.end(), false) != seen.end()) return;
    for (size_t first = 0; first < 6; first += 3) {
        const uint32_t a = triangles[first], b = triangles[first + 1], c = triangles[first + 2];
        if (a >= 4 || b >= 4 || c >= 4 || a == b || b == c || a == c) return;
    }
    // For 0, 1, 2 and 0, 2, 3 the shared corners are 0 and 2. If they lie in quadrants 0 and 3,
    // the XOR is 3, a diagonal; quadrants 0 and 1 give 1, a side, and the triangles would overlap
    // and leave a gap.
    std::vector<uint32_t> shared;
    for (size_t a = 0; a < 3; ++a)
        for (size_t b = 3; b < 6; ++b)
            if (triangles[a] == triangles[b]) shared.push_back(triangles[a]);
    // Opposite corners differ in both bits.
    if (shared.size() != 2 || (quadrant[shared[0]] ^ quadrant[shared[1]]) != 3) return;
    covers.push_back({area, static_cast<uint32_t>(indices.size())});
}

} // namespace kelmar
