/*
 * Gathers shapes as coloured triangles and hands them out as a mesh with light baked into its
 * colours. The current context holds the transform, side swap, bone and sub-mesh that Add applies.
 * The scoping methods run their parts under a changed copy of it and then put the old one back.
 * With a skeleton, `skin` grows in step with `vertices`, and bones are listed in the order of
 * their first use. Bake works on a copy and leaves the model as it was.
 */
#include "content/kit/model.h"

#include "platform/core/fatal_error.h"
#include "platform/core/random.h"

namespace kelmar::content {
namespace {

// Swaps the first match only: "LeftHand" becomes "RightHand". A name with neither word stays as it
// is.
std::string OtherSide(std::string name) {
    constexpr std::string_view LEFT_SIDE = "Left", RIGHT_SIDE = "Right";
    if (const size_t at = name.find(LEFT_SIDE); at != name.npos) return name.replace(at, LEFT_SIDE.size(), RIGHT_SIDE);
    if (const size_t at = name.find(RIGHT_SIDE); at != name.npos) return name.replace(at, RIGHT_SIDE.size(), LEFT_SIDE);
    return name;
}

// A negative determinant means that the transform turns triangles inside out.
bool Mirrors(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

/// As indices into the face's corners.
std::vector<std::array<int, 3>> TrianglesOf(const Shape& shape, const Shape::Face& face, Vec3 normal) {
    if (face.count == 3) return {{0, 1, 2}};
    // Two directions that span the face's plane. UP would give almost no cross product for a face
    // that looks nearly straight up or down, so RIGHT takes over there.
    const Vec3 u = Cross(normal, std::abs(normal.y) < 0.9f ? UP : RIGHT), v = Cross(normal, u);
    Outline flat;
    for (const int corner : shape.CornersOf(face)) {
        const Vec3 point = shape.points[corner].position;
        flat.emplace_back(Dot(point, u), Dot(point, v));
    }
    return Triangulate(flat);
}

/// The normals of a shape's faces, and of their corners where it is smooth.
class Normals {
public:
    explicit Normals(const Shape& shape)
        : minAgreement(std::cos(Radians(shape.creaseAngle))), around(shape.creaseAngle > 0 ? shape.points.size() : 0) {
        for (const Shape::Face& face : shape.faces) {
            const Vec3 area = shape.AreaOf(face);
            // A face without an area gets zero, which adds nothing to the sums at its corners and
            // lets Add skip it.
            ofFace.push_back(LengthSquared(area) > 0 ? glm::normalize(area) : Vec3{0});
            if (!around.empty())
                for (const int corner : shape.CornersOf(face)) around[corner].push_back(ofFace.back());
        }
    }

    /// Zero for a face without an area.
    Vec3 OfFace(size_t face) const { return ofFace[face]; }

    // Averages the faces round the point that lie within the crease angle of this one. With a
    // crease angle of 40 degrees, faces meeting at 90 keep a hard edge. One point can therefore
    // have several normals, depending on the face that asks.
    Vec3 OfCorner(size_t face, int point) const {
        if (around.empty()) return ofFace[face];
        Vec3 sum{0};
        // A higher dot product means a smaller angle, hence the comparison with a cosine.
        for (const Vec3& other : around[point])
            if (Dot(other, ofFace[face]) >= minAgreement) sum += other;
        return LengthSquared(sum) > 0 ? glm::normalize(sum) : ofFace[face];
    }

private:
    float minAgreement;
    std::vector<Vec3> ofFace;
    /// By point; empty for a flat-shaded shape.
    std::vector<std::vector<Vec3>> around;
};

} // namespace

Model& Model::Add(const Shape& shape, const Paint& paint) {
    // A mirroring transform would leave the faces looking inwards, so the shape is turned inside
    // out beforehand.
    Shape placed = Mirrors(context.transform) ? shape.Inverted() : shape;
    for (Shape::Point& point : placed.points) point.position = context.transform * Vec4(point.position, 1);
    // Taken after the points have been moved, so uneven scaling needs no correction here.
    const Normals normals(placed);
    const bool isSmooth = shape.creaseAngle > 0;

    // The seed is the number of vertices so far: the same calls repeat the same grain, while a
    // shape added twice in a row gets a different one each time.
    RandomGenerator random(vertices.size());
    std::vector<float> grain(isSmooth ? placed.points.size() : placed.faces.size());
    // A variation of 0.025 gives factors from 0.975 to 1.025.
    for (float& shade : grain) shade = 1 + random.Range(-paint.variation, paint.variation);

    // For a smooth shape, the vertices already made at each point. Faces share one when normal and
    // colour agree, and a crease or a differently coloured face gets its own. Flat shapes share
    // none.
    std::vector<std::vector<uint32_t>> madeAt(isSmooth ? placed.points.size() : 0);
    const auto vertexAt = [&](int point, const Vertex& vertex) {
        if (isSmooth) {
            for (const uint32_t made : madeAt[point])
                if (vertices[made].normal == vertex.normal && vertices[made].color == vertex.color) return made;
            madeAt[point].push_back(static_cast<uint32_t>(vertices.size()));
        }
        const int binding = placed.points[point].binding;
        // Each new vertex needs its weights at the same index, so both are added together and a
        // reused vertex adds neither.
        if (!skeleton.empty()) skin.push_back(Resolve(binding < 0 ? Binding{} : placed.bindings[binding]));
        vertices.push_back(vertex);
        return static_cast<uint32_t>(vertices.size() - 1);
    };

    // The reference holds through the loop because nothing in it adds a sub-mesh.
    std::vector<uint32_t>& out = IndicesOf(context.subMesh);
    std::vector<uint32_t> ring;
    for (size_t i = 0; i < placed.faces.size(); ++i) {
        const Shape::Face& face = placed.faces[i];
        if (normals.OfFace(i) == Vec3{0}) continue;
        const Color color = face.color.value_or(paint.color).Shaded(face.isBevel ? 1 + paint.edgeLight : 1);
        ring.clear();
        for (const int point : placed.CornersOf(face))
            ring.push_back(vertexAt(point, {placed.points[point].position, normals.OfCorner(i, point),
                                            color.Shaded(grain[isSmooth ? static_cast<size_t>(point) : i])}));
        // Triangles name corners of the face, which `ring` turns into vertex indices.
        for (const std::array<int, 3>& triangle : TrianglesOf(placed, face, normals.OfFace(i)))
            for (const int corner : triangle) out.push_back(ring[corner]);
    }
    return *this;
}

Model& Model::AddPair(const Shape& shape, const Paint& paint) {
    Mirrored([&] { Add(shape, paint); });
    return *this;
}

Model& Model::Add(const Model& other, const Placement& placement) {
    const Mat4 transform = context.transform * placement.Matrix();
    // The inverse transpose keeps normals square to their surfaces under uneven scaling.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const Vertex& vertex : other.vertices)
        vertices.push_back(
            {transform * Vec4(vertex.position, 1), glm::normalize(normalTransform * vertex.normal), vertex.color});
    // Fills in the new vertices alone. They all follow the current bone, or the skeleton's first
    // when none is set, and the other model's own weights are not read.
    if (!skeleton.empty()) skin.resize(vertices.size(), Resolve({}));

    // Swapping two corners turns the triangles the right way round again after mirroring.
    const std::array<size_t, 3> order =
        Mirrors(transform) ? std::array<size_t, 3>{0, 2, 1} : std::array<size_t, 3>{0, 1, 2};
    int subMesh = context.subMesh;
    for (const std::vector<uint32_t>& run : other.indices) {
        // Fetched anew for each run, since growing `indices` can move the lists. From sub-mesh 1,
        // the other model's runs 0 and 1 land in 1 and 2.
        std::vector<uint32_t>& out = IndicesOf(subMesh++);
        for (size_t first = 0; first < run.size(); first += 3)
            for (const size_t corner : order) out.push_back(base + run[first + corner]);
    }
    return *this;
}

void Model::Within(const Placement& placement, const Parts& parts) {
    Context inner = context;
    // Multiplied on the right, so the innermost placement applies first and nested ones count from
    // the one around them.
    inner.transform *= placement.Matrix();
    With(std::move(inner), parts);
}

void Model::Mirrored(const Parts& parts) {
    parts();
    Context inner = context;
    // Negating the first column flips x before the rest of the transform. The mirror plane is
    // therefore x = 0 of the current placement, not always of the model.
    inner.transform[0] *= -1;
    // Toggled and not set, so a mirror within a mirror gets its original names back.
    inner.swapsSides = !inner.swapsSides;
    With(std::move(inner), parts);
}

void Model::OnBone(const std::string& bone, const Parts& parts) {
    Context inner = context;
    inner.bone = bone;
    With(std::move(inner), parts);
}

void Model::InSubMesh(int index, const Parts& parts) {
    Context inner = context;
    inner.subMesh = index;
    With(std::move(inner), parts);
}

Mesh Model::Bake(const Shading& shading) const {
    Mesh mesh{.vertices = vertices, .skin = skin, .bones = usedBones};
    for (Vertex& vertex : mesh.vertices) {
        // With `topLight` 0.2, a face looking up gets 1.1, a wall 1 and a face looking down 0.8.
        float light = 1 + shading.topLight * vertex.normal.y * (vertex.normal.y > 0 ? 0.5f : 1);
        if (shading.groundHeight > 0)
            light *= Lerp(1 - shading.groundShade, 1.0f, vertex.position.y / shading.groundHeight);
        if (shading.light) light *= shading.light(vertex.position, vertex.normal);
        vertex.color = Color(vertex.color).Shaded(light);
    }
    for (const std::vector<uint32_t>& run : indices) {
        // A model with a single run lists no sub-meshes. With more, an empty run is listed too, so
        // that the numbers still match those given to InSubMesh.
        if (indices.size() > 1)
            mesh.subMeshes.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(run.size())});
        mesh.indices.insert(mesh.indices.end(), run.begin(), run.end());
    }
    return mesh;
}

void Model::With(Context inner, const Parts& parts) {
    // After the first swap `inner` holds the outer context, which the second one puts back.
    std::swap(context, inner);
    parts();
    std::swap(context, inner);
}

SkinWeights Model::Resolve(const Binding& binding) {
    // The point's own bone comes first, then the one set by OnBone, then the skeleton's first. The
    // skeleton must not be empty, which callers check.
    const std::string& fallback = context.bone.empty() ? skeleton.front().name : context.bone;
    const uint8_t first = BoneIndex(binding.bone.empty() ? fallback : binding.bone);
    if (binding.other.empty()) return {{first, first}, 1};
    return {{first, BoneIndex(binding.other)}, Clamp01(binding.weight)};
}

uint8_t Model::BoneIndex(std::string name) {
    // Done before the lookup, so bones set by OnBone are swapped as well.
    if (context.swapsSides) name = OtherSide(std::move(name));
    const auto index = static_cast<size_t>(std::ranges::find(usedBones, name, &MeshBone::name) - usedBones.begin());
    if (index == usedBones.size()) {
        const auto bone = std::ranges::find(skeleton, name, &MeshBone::name);
        if (bone == skeleton.end()) throw FatalError("a model names the bone \"{}\", which its skeleton lacks", name);
        usedBones.push_back(*bone);
    }
    // A newly added bone sits at the old size of the list, so `index` is right in both cases. It
    // must fit a uint8_t, which allows 256 used bones.
    return static_cast<uint8_t>(index);
}

std::vector<uint32_t>& Model::IndicesOf(int subMesh) {
    // Skipped numbers get empty lists. Growing can invalidate references returned earlier.
    if (std::ssize(indices) <= subMesh) indices.resize(subMesh + 1);
    return indices[subMesh];
}

} // namespace kelmar::content
