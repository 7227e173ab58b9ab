#pragma once

#include <vector>

#include "platform/render/render_queue.h"
#include "platform/render/terrain/terrain.h"

namespace kelmar {

/// A terrain's trees: instanced meshes near the camera, and beyond them photographs that turn to face it.
class TerrainForest {
public:
    /// `data` must outlive it.
    explicit TerrainForest(const TerrainData& terrainData);

    void Submit(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail);
    /// They are taken again when next needed.
    void ForgetPhotographs() { atlas = nullptr; }

private:
    struct Kind {
        /// Of an upright cylinder round its trunk that holds it.
        float radius = 0;
        float bottom = 0;
        float top = 0;
        /// Its photograph in the atlas.
        Rect uv;
    };

    struct Tree {
        const TerrainTree* source;
        Vec3 foot;
    };

    struct Grove {
        Bounds bounds;
        std::vector<Tree> trees;
    };

    struct Sighting {
        const Tree* tree;
        float distance;
    };

    void TakePhotographs(Renderer& renderer);
    void FindTreesInView(const Viewpoint& view, Vec3 origin, float range);
    void AddBillboard(RenderQueue& queue, const TerrainTree& tree, Vec3 foot, float width) const;

    const TerrainData& data;
    std::vector<Kind> kinds;
    std::vector<Grove> groves;
    Asset<Picture> atlas;
    /// Nearest first.
    std::vector<Sighting> inView;
};

} // namespace kelmar
