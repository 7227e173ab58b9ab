#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/viewpoint.h"

namespace kelmar {

class GlyphAtlas;
class Renderer;

/// The three rows of a matrix that scales, turns, shears and moves.
struct AffineRows {
    AffineRows() = default;
    AffineRows(Vec3 xAxis, Vec3 yAxis, Vec3 zAxis, Vec3 origin);
    explicit AffineRows(const Placement& placement);

    bool Mirrors() const { return Dot(Cross(Vec3(rows[0]), Vec3(rows[1])), Vec3(rows[2])) < 0; }

    std::array<Vec4, 3> rows;
};

/// One showing of a mesh. The mesh and the materials must stay in place until the queue is drawn.
struct MeshShowing {
    const Asset<Mesh>& mesh;
    std::span<const Asset<Material>> materials;
    AffineRows toWorld;
    /// Metres in front of the camera, for the order of drawing.
    float depth = 0;
    /// Multiplies the materials' colours.
    Color tint;
    /// For a skinned mesh, in place of `toWorld`: one for each of its bones.
    std::span<const AffineRows> bones;
    /// Gives the ground a fine grain that fades out at this distance.
    float grainReach = 0;
    /// In place of the mesh's sub-meshes, if any.
    std::span<const SubMesh> parts;
};

struct SpriteVertex {
    Vec3 position{0};
    Vec2 uv{0};
    /// Light included.
    Color32 color;
};

/// How two-sided, fogged triangles that are made anew for each view are drawn.
struct SpriteStyle {
    /// Must stay in place until the queue is drawn. Null, or pointing to null, for plain colours.
    const Asset<Picture>* picture = nullptr;
    const GlyphAtlas* glyphs = nullptr;
    Blend blend = Blend::Alpha;
    bool decal = false;

    bool operator==(const SpriteStyle&) const = default;
};

/// Everything that one view shows, gathered from the drawables before any of it is drawn.
class RenderQueue {
public:
    struct Instance {
        AffineRows toWorld;
        Vec4 tint;
    };

    struct MeshItem {
        const Asset<Mesh>* mesh;
        const Material* material;
        SubMesh part;
        float depth;
        float grainReach;
        bool mirrored;
        uint32_t firstBone;
        uint32_t boneCount;
        Instance instance;
    };

    struct SpriteRun {
        SpriteStyle style;
        float depth;
        uint32_t firstIndex;
        uint32_t indexCount;
    };

    /// Lent by whoever draws, so that its memory serves frame after frame.
    struct Contents {
        std::vector<MeshItem> meshes;
        std::vector<AffineRows> bones;
        std::vector<SpriteRun> spriteRuns;
        std::vector<SpriteVertex> spriteVertices;
        std::vector<uint32_t> spriteIndices;
    };

    /// Empties `storage`.
    RenderQueue(Renderer& owner, const Viewpoint& viewpoint, const Lighting& light, Contents& storage);

    void Add(const MeshShowing& showing);

    /// Starts a run of sprites, which keep their order and are sorted as one among the see-through things.
    void BeginSprites(const SpriteStyle& style, float depth);
    /// `uv` holds the picture's coordinates at `center - halfWidth - halfHeight` and at the opposite corner; by default
    /// the whole of it, upright.
    void AddQuad(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Color32 leftColor, Color32 rightColor,
                 const Rect& uv = {{0, 1}, {1, 0}});

    const Contents& GetContents() const { return contents; }

    Renderer& renderer;
    const Viewpoint& view;
    const Lighting& lighting;

private:
    Contents& contents;
};

/// Never null; see `Materials`.
const Material& MaterialOf(std::span<const Asset<Material>> materials, size_t subMesh);
/// A mesh that lists no sub-meshes has one.
size_t SubMeshCount(const Mesh& mesh);
SubMesh SubMeshOf(const Mesh& mesh, size_t index);

} // namespace kelmar
