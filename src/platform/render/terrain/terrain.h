#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/height_map.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelmar {

/// A tree or a bush, modelled upright with its foot at the origin. Its far picture is made from it.
struct TreeKind {
    Asset<Mesh> mesh;
    Materials materials;
};

struct TerrainTree {
    /// Metres along the terrain's x and z; it stands on the ground there.
    Vec2 position{0};
    /// An index into `TerrainData::treeKinds`.
    int kind = 0;
    float scale = 1;
    /// Degrees about the vertical.
    float heading = 0;
};

struct TerrainData {
    Asset<HeightMap> heights;
    /// One for each height sample, in the same order. Alpha is how much of `groundMaterial`'s colour it takes: 255 on
    /// a meadow that changes with the season, 0 on a road.
    std::vector<Color32> colors;
    /// Only its colour is used. Null is white.
    Asset<Material> groundMaterial;
    /// One for each height sample, or empty: how thickly grass grows there, 0..255. It takes the ground's colour.
    std::vector<uint8_t> grass;
    std::vector<TreeKind> treeKinds;
    std::vector<TerrainTree> trees;
};

/// How far and how finely a terrain is drawn. Distances are metres from the camera.
struct TerrainDetail {
    /// Grass is drawn up to here.
    float detailDistance = 50;
    /// The share of the grass that is drawn, 0..1.
    float detailDensity = 0.5f;
    /// Trees are drawn up to here.
    float treeDistance = 500;
    /// From here on a tree turns into a flat picture, over `treeCrossFadeLength`.
    float treeBillboardDistance = 42;
    float treeCrossFadeLength = 20;
    /// Of the trees in view, those behind this many turn into pictures even when they are nearer than that.
    int maxFullDetailTrees = 15;
    /// How far a coarser level of the ground may stray, in pixels of a view 4096 high.
    float pixelError = 20;
    /// Beyond this the ground shows its plain colours, without their fine grain.
    float baseMapDistance = 100;
};

/// Draws ground, trees and grass from its object's position along +x and +z; the object is neither turned nor
/// scaled. It collides with nothing: give the same heights to a collider. The scene's is `Find<Terrain>()`.
class Terrain final : public Drawable, public TerrainDetail {
public:
    explicit Terrain(Asset<TerrainData> terrainData);
    ~Terrain() override;

    const TerrainData& Data() const { return *data; }
    /// The world height of the ground below or above a point.
    float HeightAt(Vec3 point) const;
    Vec3 NormalAt(Vec3 point) const;

    /// Has the trees' far pictures made anew, after their materials changed.
    void RefreshPrototypes();

    void OnEnable() override;
    void Submit(RenderQueue& queue) override;

private:
    struct Parts;

    Asset<TerrainData> data;
    /// Made when it is first drawn.
    std::unique_ptr<Parts> parts;
};

} // namespace kelmar
