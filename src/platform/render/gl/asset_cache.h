#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/core/resources.h"
#include "platform/render/gl/objects.h"
#include "platform/render/mesh.h"

namespace kelmar {
class GlyphAtlas;
}

namespace kelmar::gl {

/// The driver's copies of meshes and pictures: made when first drawn, dropped some time after the asset is gone.
/// In textures, colours are multiplied by alpha, so that filtering draws no dark fringe.
class AssetCache {
public:
    enum class Sampling {
        Repeating,
        Clamped,
        /// Clamped, and blended between two of its sizes, which doubles its cost in a software renderer.
        Fine
    };

    AssetCache();

    /// Binds a vertex array whose instance attributes are still to be pointed at a buffer.
    void BindMesh(const Asset<Mesh>& mesh, bool withUvs);
    void BindPicture(const Asset<Picture>& picture, Sampling sampling);
    /// `shrunk` is for text in the world, which is seen from any distance.
    void BindGlyphs(const GlyphAtlas& atlas, bool shrunk);
    /// A texture without smaller levels, clamped. Reading it unfiltered is much cheaper.
    void BindPlain(GLuint texture, bool filtered);

    void DropUnused();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> source;
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        std::optional<Buffer> skin;
        std::optional<Buffer> uvs;
    };

    struct PictureCopy {
        std::weak_ptr<const Picture> source;
        Texture texture;
    };

    struct GlyphCopy {
        Texture texture;
        uint64_t revision = 0;
        bool hasLevels = false;
    };

    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Picture*, PictureCopy> pictures;
    std::unordered_map<const GlyphAtlas*, GlyphCopy> atlases;
    Sampler repeating;
    Sampler clamped;
    Sampler fine;
    Sampler plain;
    Sampler unfiltered;
};

} // namespace kelmar::gl
