#pragma once

#include "platform/render/terrain/ground.h"

namespace kelmar {

/// Clumps of blades round the camera. Where each stands follows from its place on a grid, so nothing is stored.
class TerrainGrass {
public:
    /// Both must outlive it.
    TerrainGrass(const TerrainData& terrainData, const TerrainGround& terrainGround);

    void Submit(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail, double seconds) const;

private:
    void SubmitClump(RenderQueue& queue, Vec3 origin, const TerrainDetail& detail, double seconds,
                     glm::ivec2 cell) const;

    const TerrainData& data;
    const TerrainGround& ground;
    Asset<Mesh> nearClump;
    Asset<Mesh> farClump;
    Asset<Material> material;
};

} // namespace kelmar
