#pragma once

#include <array>
#include <vector>

#include "platform/render/render_queue.h"
#include "platform/render/terrain/terrain.h"

namespace kelmar {

/// A terrain's surface, in square chunks that each use the coarsest grid whose error cannot be seen. A skirt hangs
/// from the rim of each, and closes the cracks between chunks of different levels.
class TerrainGround {
public:
    /// `data` must outlive it.
    explicit TerrainGround(const TerrainData& terrainData);

    void Submit(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail);
    /// Of a height sample, with the shade of the trees and the season's tint.
    Color ColorAt(int x, int z) const;

private:
    static constexpr int CHUNK_CELLS = 32;
    /// Level n uses every 2^n-th sample.
    static constexpr int LEVELS = 5;

    struct Chunk {
        int x = 0;
        int z = 0;
        Bounds bounds;
        /// Metres by which each level strays from the finest; never falling. The last is negative until measured.
        std::array<float, LEVELS> errors{};
        /// Each made when first drawn.
        std::array<Asset<Mesh>, LEVELS> meshes;
    };

    void ShadeUnderTrees();
    /// Beyond the rim the edge repeats.
    Color32 PaintAt(int x, int z) const;
    void MeasureErrors(Chunk& chunk) const;
    Mesh MakeMesh(const Chunk& chunk, int level) const;

    const TerrainData& data;
    const HeightMap& heights;
    std::vector<Color32> colors;
    std::vector<Chunk> chunks;
};

} // namespace kelmar
