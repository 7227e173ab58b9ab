#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/resources.h"

namespace kelmar {

class GlyphAtlas;
struct Picture;

struct FlatVertex {
    Vec2 position{0};
    /// In 0..1 from the picture's upper left corner.
    Vec2 uv{0};
    /// Multiplies the picture.
    Color32 color;
};

/// Flat triangles, blended over each other in the order added, whichever way they wind. Neighbours with the same
/// picture and clip rectangle are drawn as one batch.
class DrawList {
public:
    struct Batch {
        Asset<Picture> picture;
        const GlyphAtlas* glyphs = nullptr;
        std::optional<Rect> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Back to no triangles, no picture and no clipping; keeps its memory.
    void Clear();

    /// For what is added next; null draws plain colours, which is much cheaper.
    void SetPicture(Asset<Picture> picture);
    /// In place of a picture: white, with the atlas's coverage as alpha. It is read once the list is complete.
    void SetGlyphs(const GlyphAtlas& glyphs);
    /// For what is added next, in the list's own units.
    void SetClip(std::optional<Rect> clip);

    /// `triangles` holds three indices into `corners` for each.
    void AddTriangles(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles);
    /// The corners in order round its edge.
    void AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d);
    /// `uv` holds the picture's coordinates at `area.min` and at `area.max`; by default the whole of it, upright.
    void AddRect(const Rect& area, Color32 color, const Rect& uv = {{0, 1}, {1, 0}});

    /// Where the last plain, opaque, upright rectangle that covers all of `area` begins in `Indices`: nothing added
    /// before it can be seen there.
    std::optional<uint32_t> LastCovering(const Rect& area) const;
    /// Leaves out the triangles before `firstIndex`.
    void DropBefore(uint32_t firstIndex);

    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    struct Cover {
        Rect area;
        uint32_t firstIndex = 0;
    };

    void NoteIfCovering(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles);

    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    Batch next;
    std::vector<Cover> covers;
};

} // namespace kelmar
