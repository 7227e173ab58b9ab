#pragma once

#include <vector>

#include "platform/render/gl/device.h"

namespace kelmar::gl {

/// Sorts a queue into as few draw calls as it can, and makes them.
class ScenePass {
public:
    explicit ScenePass(Device& shared);

    /// The queue must stay in place until both halves are drawn. `seconds` is the time that pictures drift by.
    void Prepare(const RenderQueue& renderQueue, double seconds);
    /// Near to far, so that hidden pixels are not shaded.
    void DrawSolid();
    /// Far to near.
    void DrawSeeThrough();

private:
    /// Instances of one mesh, or a range of sprite indices.
    struct Call {
        const RenderQueue::MeshItem* item = nullptr;
        const SpriteStyle* sprites = nullptr;
        unsigned features = 0;
        float depth = 0;
        uint32_t first = 0;
        uint32_t count = 0;
    };

    void PlanMeshes();
    void PlanSprites();
    void MergeSprites(std::vector<Call>& calls);
    void Draw(const std::vector<Call>& calls);
    /// Each returns the triangles that it drew.
    uint32_t DrawMesh(const Call& call);
    uint32_t DrawSprites(const Call& call);

    Device& device;
    const RenderQueue* queue = nullptr;
    double now = 0;
    std::vector<const RenderQueue::MeshItem*> sortedItems;
    std::vector<RenderQueue::Instance> instances;
    std::vector<uint32_t> spriteIndices;
    std::vector<Call> solid;
    std::vector<Call> seeThrough;
    Buffer instanceBuffer;
    VertexArray spriteLayout;
    Buffer spriteVertexBuffer;
    Buffer spriteIndexBuffer;
};

} // namespace kelmar::gl
