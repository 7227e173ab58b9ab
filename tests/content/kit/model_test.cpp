/*
 * Tests the shapes and the model builder by measuring the meshes they bake. Measured sums up
 * volume, area and closedness over the triangles, which reveals holes, overlaps and surfaces
 * turned inside out without comparing vertices. The Model tests then cover nested placements,
 * mirroring, sub-meshes, bone weights and baked light.
 */
#include "content/kit/model.h"

#include <gtest/gtest.h>

#include "platform/core/fatal_error.h"

namespace kelmar::content {
namespace {

struct Measure {
    float volume = 0;
    float area = 0;
    /// Zero for a closed surface.
    Vec3 opening{0};
    int trianglesAgainstTheirNormals = 0;
};

// Each triangle and the origin span a tetrahedron with a signed volume, and over a closed surface
// these add up to the volume inside. For a unit cube round the origin, a face has area 1 at
// distance 0.5 and gives 1/6, and six faces give 1. A surface facing inwards comes out negative.
Measure Measured(const Mesh& mesh) {
    Measure measure;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vec3 area = 0.5f * Cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                       mesh.vertices[mesh.indices[i + 2]].position - a.position);
        measure.volume += Dot(a.position, area) / 3;
        measure.area += Length(area);
        // On a closed surface the area vectors cancel out; a missing triangle leaves its own
        // behind.
        measure.opening += area;
        measure.trianglesAgainstTheirNormals += Dot(area, a.normal) < 0;
    }
    return measure;
}

Mesh Baked(const Shape& shape) {
    return Model().Add(shape, palette::WOOD).Bake();
}

// Its area is 2 + 1 = 3, so a depth of 2 gives the volume of 6 expected below. The corner at (1,
// 1) makes it concave.
const Outline ELL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(Shapes, AreClosedAndFaceOutwards) {
    struct Case {
        const char* name;
        Shape shape;
        float volume;
    };
    // The same corners in the opposite order must still give a solid that faces outwards.
    const Outline backwards(ELL.rbegin(), ELL.rend());
    // The volumes are those of the ideal solids. The cone has PI * 1 * 3 / 3 = PI, and the torus,
    // with a ring radius of 2 and a tube 1 thick, 2 * PI * PI * 2 * 0.25 = PI * PI.
    const std::vector<Case> cases{
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({1, 2, 3}, 0.05f), 6},
        {"mirrored box", Box({1, 2, 3}).Scaled({-1, 1, 1}), 6},
        {"upright beam", Beam({0, 0, 0}, {0, 2, 0}, {1, 1}), 2},
        {"cylinder", Cylinder(1, 2, 48, 0.02f), 2 * PI},
        {"cone", Cone(1, 3, 48), PI},
        {"limb along x", Limb({3, 0, 0}, {0, 0, 0}, 1, 0, 48), PI},
        {"smooth ball", Ellipsoid({1, 2, 3}, 48, 24).Smoothed(), 8 * PI},
        {"even rock", Rock(Vec3{1}, 7, 3, 0), 4 * PI / 3},
        {"torus", Torus(2, 1, 48, 24), PI * PI},
        {"side view", ExtrudeSide(ELL, 2), 6},
        {"front view, backwards", ExtrudeFront(backwards, 2, 0.02f), 6},
        {"plan", ExtrudePlan(ELL, 2), 6},
        {"tube round a bend", Tube(Curve({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}}, 8), 0.2f, 48), 10.2f * PI * 0.04f},
    };
    for (const Case& each : cases) {
        const Measure measure = Measured(Baked(each.shape));
        // The 3 % leaves room for flat facets in place of curves and for bevelled edges.
        EXPECT_NEAR(measure.volume, each.volume, each.volume * 0.03f) << each.name;
        EXPECT_LT(Length(measure.opening), 1e-3f) << each.name;
        EXPECT_EQ(measure.trianglesAgainstTheirNormals, 0) << each.name;
    }
}

TEST(Shapes, AConcaveFaceIsCoveredOnceFromWhicheverCornerItStarts) {
    Outline outline = ELL;
    for (size_t i = 0; i < outline.size(); ++i) {
        std::rotate(outline.begin(), outline.begin() + 1, outline.end());
        // Two faces of 3 and a rim of length 8 and depth 1 make 14. Triangles that overlapped or
        // crossed the notch would raise the sum.
        EXPECT_NEAR(Measured(Baked(ExtrudeFront(outline, 1))).area, 2 * 3 + 8, 1e-4f) << i;
    }
}

TEST(Shapes, LoftSectionsPointForwardsOrUpwards) {
    // The section is a triangle whose tip points along its own y. The tip must come out towards +z
    // on a vertical loft and towards +y on a level one, whichever way the path runs.
    const LoftStyle wedge{.section = {{-1, 0}, {1, 0}, {0, 1}}, .ends = Ends::Open};
    for (const float way : {-1.0f, 1.0f}) {
        EXPECT_NEAR(Baked(Loft({{Vec3{0}}, {UP * way}}, wedge)).CalculateBounds().max.z, 1, 1e-5f);
        EXPECT_NEAR(Baked(Loft({{Vec3{0}}, {FORWARD * way}}, wedge)).CalculateBounds().max.y, 1, 1e-5f);
    }
}

TEST(Model, NestsPlacementsAndMirrorsWithoutTurningInsideOut) {
    Model piece;
    piece.Add(Box(Vec3{1}).At(0, 0, 2), palette::RUST);
    Model model;
    model.Within({{0, 5, 0}}, [&] {
        model.Mirrored([&] {
            // The turn takes the box from z = 4 to x = 4, the mirror adds one at x = -4, and the
            // outer placement lifts both by 5. That gives the bounds of 4.5 to either side and 4.5
            // to 5.5 in height.
            model.Within({.rotation = Euler(0, 90, 0)}, [&] { model.Add(Box(Vec3{1}).At(0, 0, 4), palette::RUST); });
            model.InSubMesh(1, [&] { model.Add(piece, {{1, 0, 0}}); });
        });
    });
    const Mesh mesh = model.Bake();
    EXPECT_LT(Distance(mesh.CalculateBounds().min, {-4.5f, 4.5f, -0.5f}), 1e-4f);
    EXPECT_LT(Distance(mesh.CalculateBounds().max, {4.5f, 5.5f, 2.5f}), 1e-4f);
    EXPECT_NEAR(Measured(mesh).volume, 4, 1e-3f);
    EXPECT_EQ(Measured(mesh).trianglesAgainstTheirNormals, 0);
    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    // A box has 12 triangles, or 36 indices. Each sub-mesh holds a box and its mirror image, hence
    // 72.
    EXPECT_EQ(mesh.subMeshes[1].firstIndex, 72u);
    EXPECT_EQ(mesh.subMeshes[1].indexCount, 72u);
}

TEST(Model, BindsRingsToBonesAndSwapsSidesInTheMirror) {
    Model model({{"Chest"}, {"Unused"}, {"LeftArm"}, {"RightArm"}});
    model.Mirrored([&] {
        model.OnBone("RightArm", [&] {
            // The ring at x = 1 names its own bones, while the one at x = 2 takes the bone from
            // OnBone.
            model.Add(Loft({{{1, 0, 0}, Vec2{0.1f}, {"Chest", "RightArm", 0.25f}}, {{2, 0, 0}, Vec2{0.1f}}}).Smoothed(),
                      palette::DENIM);
        });
    });
    const Mesh mesh = model.Bake();
    ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
    // "Unused" is left out, since no vertex is bound to it.
    EXPECT_EQ(mesh.bones.size(), 3u);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float x = mesh.vertices[i].position.x;
        // Mirrored vertices have a negative x and must have changed to the other arm.
        const std::string arm = x < 0 ? "LeftArm" : "RightArm";
        // 1.5 lies halfway between the two rings.
        const bool atShoulder = std::abs(x) < 1.5f;
        EXPECT_EQ(mesh.bones[mesh.skin[i].bones[0]].name, atShoulder ? "Chest" : arm);
        EXPECT_EQ(mesh.bones[mesh.skin[i].bones[1]].name, arm);
        EXPECT_EQ(mesh.skin[i].weight, atShoulder ? 0.25f : 1);
    }
    EXPECT_THROW(model.OnBone("Tail", [&] { model.Add(Box(Vec3{1}), palette::DENIM); }), FatalError);
}

TEST(Model, BakesLightFromAboveAndShadeNearTheGround) {
    const Mesh mesh = Model().Add(Cylinder(1, 2), Paint(palette::CONCRETE, 0)).Bake({.groundHeight = 1});
    // The height is compared exactly, which works because the rims lie at 0 and 2. The facing is 1
    // for the top, 0 for the side and -1 for the underside.
    const auto lightAt = [&](float height, float facing) {
        return std::ranges::find_if(mesh.vertices,
                                    [&](const Vertex& vertex) {
                                        return vertex.position.y == height &&
                                               std::abs(vertex.normal.y - facing) < 0.01f;
                                    })
            ->color.g;
    };
    EXPECT_GT(lightAt(2, 1), lightAt(2, 0));
    EXPECT_GT(lightAt(2, 0), lightAt(0, 0));
    EXPECT_GT(lightAt(0, 0), lightAt(0, -1));
}

} // namespace
} // namespace kelmar::content
