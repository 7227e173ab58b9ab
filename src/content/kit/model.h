#pragma once

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "platform/render/mesh.h"

namespace kelmar::content {

/// How a part is coloured. A plain `Color` will do.
struct Paint {
    Paint(Color base, float faceVariation = 0.025f, float bevelLight = 0.14f)
        : color(base), variation(faceVariation), edgeLight(bevelLight) {}

    Color color;
    /// Each face, or each point of a smooth shape, is lighter or darker by up to this share.
    float variation;
    /// Bevels are lighter by this share, as worn edges are.
    float edgeLight;
};

/// The light that is baked into a mesh's vertices, beneath the scene's own.
struct Shading {
    /// What faces up is lighter by half of this share, and what faces down darker by all of it.
    float topLight = 0.2f;
    /// What touches the ground (y = 0) is darker by `groundShade`, fading out up to this height; 0 for none. Light is
    /// baked at points only, so a wall needs some at this height for the shade to end there.
    float groundHeight = 0;
    float groundShade = 0.3f;
    /// A further factor for each vertex: for rooms, and under crowns and eaves.
    std::function<float(Vec3 position, Vec3 normal)> light;
};

/// Collects coloured shapes and bakes them into one mesh. The same calls give the same mesh on every machine.
///
///     Model table;
///     table.Add(Box({1.4f, 0.05f, 0.8f}, 0.01f).At(0, 0.75f, 0), palette::WOOD);
///     table.Mirrored([&] {
///         for (const float z : {-0.3f, 0.3f}) table.Add(Rod({0.6f, 0, z}, {0.6f, 0.75f, z}, 0.03f), palette::IRON);
///     });
///     return table.Bake({.groundHeight = 0.5f});
class Model {
public:
    using Parts = std::function<void()>;

    Model() = default;
    /// For a skinned mesh: the bones that parts may name, where they rest in the model's space. The mesh lists those
    /// that were used. Naming another is a `FatalError`; a point that names none follows the first.
    explicit Model(std::vector<MeshBone> bones) : skeleton(std::move(bones)) {}

    Model& Add(const Shape& shape, const Paint& paint);
    /// The shape and its mirror image across x = 0.
    Model& AddPair(const Shape& shape, const Paint& paint);
    /// All of another model, as one rigid piece. Its sub-meshes count on from the current one.
    Model& Add(const Model& other, const Placement& placement = {});

    // What `parts` adds is placed, mirrored, bound or sorted. They nest.

    void Within(const Placement& placement, const Parts& parts);
    /// Runs `parts` twice, the second time mirrored across x = 0 and with "Left" and "Right" swapped in bone names.
    void Mirrored(const Parts& parts);
    /// For the points that have no bones of their own.
    void OnBone(const std::string& bone, const Parts& parts);
    /// For a second material, such as glass. Parts start out in sub-mesh 0.
    void InSubMesh(int index, const Parts& parts);

    bool IsEmpty() const { return vertices.empty(); }
    Mesh Bake(const Shading& shading = {}) const;

private:
    struct Context {
        Mat4 transform{1};
        bool swapsSides = false;
        std::string bone;
        int subMesh = 0;
    };

    void With(Context inner, const Parts& parts);
    SkinWeights Resolve(const Binding& binding);
    uint8_t BoneIndex(std::string name);
    std::vector<uint32_t>& IndicesOf(int subMesh);

    Context context;
    std::vector<MeshBone> skeleton;
    std::vector<MeshBone> usedBones;
    std::vector<Vertex> vertices;
    std::vector<SkinWeights> skin;
    /// By sub-mesh.
    std::vector<std::vector<uint32_t>> indices;
};

} // namespace kelmar::content
