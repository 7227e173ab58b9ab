/*
 * Checks what mesh renderers put on the screen by drawing small scenes and reading back pixels,
 * whole pictures or the renderer's counts. The tests build a Stage, place squares before its
 * camera, change something and draw again, so later checks rest on the state the earlier ones
 * left. Pixel counts from the middle of the frame, and with the stage's own camera five pixels
 * span one unit at depth 10. The counts are those of the latest frame, so they are read straight
 * after drawing.
 */
#include "platform/render/drawing_fixture.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelmar::drawing {
namespace {

TEST(MeshRenderer, InstancesWhatIsInViewAndDropsWhatIsGone) {
    Stage stage;
    const Asset<Mesh> mesh = MakeAsset(Square(1));
    std::vector<Ref<Object>> inView;
    for (const float x : {-6.0f, -2.0f, 2.0f, 6.0f}) {
        inView.emplace_back(stage.world.Create("Seen", {{x, 0, 10}}).Add<MeshRenderer>(mesh).GetObject());
        // Behind the camera, above the view and far beyond it. All sixteen objects share one mesh,
        // so culling has to work on each instance and not on the group.
        for (const Vec3& unseen : {Vec3{x, 0, -10}, Vec3{x, 20, 10}, Vec3{x, 0, 600}})
            stage.world.Create("Unseen", {unseen}).Add<MeshRenderer>(mesh);
    }
    EXPECT_FALSE(Shows(stage.Pixel(30), BLACK));
    EXPECT_EQ(stage.renderer.Statistics().drawCalls, 1);
    EXPECT_EQ(stage.renderer.Statistics().triangles, 8);

    // Destroying, switching off and losing the mesh must each take out one instance, which leaves
    // the square at x = 6 with its 2 triangles.
    inView[0]->Destroy();
    inView[1]->SetActive(false);
    inView[2]->Get<MeshRenderer>()->SetMesh(nullptr);
    stage.renderer.drawsFrames = true;
    stage.RunFrames(1);
    EXPECT_EQ(stage.renderer.Statistics().triangles, 2);
}

TEST(MeshRenderer, ColoursBySubMeshTintMaskAndPicture) {
    Stage stage;
    // An alpha of 0 in the vertex colour keeps the material's tint off, so the middle square stays
    // blue under a red material.
    const std::vector<PlacedMesh> parts{{MakeAsset(Square(4)), {}, {{-5, 0, 0}}},
                                        {MakeAsset(Square(4, BLUE.WithAlpha(0)))},
                                        {MakeAsset(Square(4)), {}, {{5, 0, 0}}}};
    Mesh mesh = CombineFirstSubMeshes(parts);
    // The top edge at y = 2 gets v = 0 and the bottom at y = -2 gets v = 1, so the first rows of
    // the picture lie on the upper half.
    for (const Vertex& vertex : mesh.vertices) mesh.uvs.emplace_back(0.5f, 0.5f - vertex.position.y / 4);
    Picture upperHalf(2, 8);
    std::fill_n(upperHalf.pixels.begin(), 8, GREEN);
    const Material cutOut{.shader = Shader::Glowing, .blend = Blend::CutOut, .picture = MakeAsset(upperHalf)};
    auto& renderer = stage.AddSquare({0, 0, 10}, 1, nullptr);
    renderer.SetMesh(MakeAsset(mesh)).SetMaterials({Glowing(RED), Glowing(RED), MakeAsset(cutOut)});

    EXPECT_TRUE(Shows(stage.Pixel(-25), RED));
    EXPECT_TRUE(Shows(stage.Pixel(), BLUE));
    EXPECT_TRUE(Shows(stage.Pixel(25, 5), GREEN));
    EXPECT_TRUE(Shows(stage.Pixel(25, -5), BLACK));
    // Mirroring reverses the winding of the triangles, which must not turn them into backs. The
    // first square moves from x = -5 to x = 5, so red now shows on the right.
    renderer.GetObject().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows(stage.Pixel(25), RED)) << "a mirror image keeps its front";
    renderer.GetObject().SetRotation(Euler(0, 180, 0));
    EXPECT_TRUE(Shows(stage.Pixel(), BLACK)) << "backs are not drawn";
}

TEST(MeshRenderer, ShowsItsOwnRunsOfASharedMesh) {
    Stage stage;
    const std::vector<PlacedMesh> squares{{MakeAsset(Square(4)), {}, {{-5, 0, 0}}},
                                          {MakeAsset(Square(4)), {}, {{5, 0, 0}}}};
    auto& renderer = stage.AddSquare({0, 0, 10}, 1, Glowing(RED));
    renderer.SetMesh(MakeAsset(CombineFirstSubMeshes(squares))).SetMaterials({Glowing(RED), Glowing(GREEN)});
    // A part is a run of indices, first and count, with six to a square; an empty list stands for
    // the mesh's own sub-meshes. Materials go by place in the list: {6, 6} alone draws the right
    // square in the first material, red, while an empty run before it holds that place and the
    // right square turns green.
    struct Case {
        std::vector<SubMesh> parts;
        Color left;
        Color right;
    };
    for (const Case& each : {Case{{}, RED, GREEN}, Case{{{0, 6}}, RED, BLACK}, Case{{{6, 6}}, BLACK, RED},
                             Case{{{0, 0}, {6, 6}}, BLACK, GREEN}}) {
        renderer.SetParts(each.parts);
        EXPECT_TRUE(Shows(stage.Pixel(-25), each.left)) << each.parts.size();
        EXPECT_TRUE(Shows(stage.Pixel(25), each.right)) << each.parts.size();
    }
}

TEST(MeshRenderer, PicksItsLevelByDistanceQualityAndZoom) {
    Stage stage;
    stage.AddSquare({}, 20, Glowing(RED)).SetVisibleRange(0, 20);
    stage.AddSquare({}, 20, Glowing(GREEN)).SetVisibleRange(20, 60);
    struct Case {
        float distance;
        int quality;
        float fieldOfView;
        Color shown;
    };
    // Quality 0 makes 19 count as beyond 20, and a view of only 11 degrees enlarges the square at
    // 61 enough to bring back the nearest level.
    for (const Case& each :
         {Case{19, 3, 50, RED}, {21, 3, 50, GREEN}, {61, 3, 50, BLACK}, {19, 0, 50, GREEN}, {61, 3, 11, RED}}) {
        stage.camera.GetObject().SetPosition(-FORWARD * each.distance);
        stage.camera.fieldOfView = each.fieldOfView;
        stage.renderer.SetQuality(each.quality);
        EXPECT_TRUE(Shows(stage.Pixel(), each.shown)) << each.distance << " m at quality " << each.quality;
    }
}

TEST(SkinnedMeshRenderer, FollowsItsOwnBonesByNameAndBakesTheSamePose) {
    Stage stage;
    Object& crowd = stage.world.Create("Crowd");
    // This Hand comes earlier in the tree, so a search that left the figure would find the wrong
    // bone.
    crowd.AddChild("Stranger").AddChild("Hand");
    // Behind the camera, as a ragdoll's root may be.
    Object& figure = crowd.AddChild("Figure", {{0, 0, -50}, Euler(0, 90, 0), Vec3{2}});
    Object& hips = figure.AddChild("Hips");
    Object& hand = hips.AddChild("Hand");
    Mesh mesh = Square(2);
    mesh.bones = {{"Hand", {{1, 0, 0}}}, {"Hips"}};
    // Two vertices follow the hips alone; the other two, the right edge, go half with the hand and
    // half with the hips.
    mesh.skin = {{{1, 1}}, {{1, 1}}, {{0, 1}, 0.5f}, {{0, 1}, 0.5f}};
    auto& skin = figure.AddChild("Body").Add<SkinnedMeshRenderer>(MakeAsset(mesh), Glowing(RED));
    hips.SetPositionAndRotation({0, 0, 10}, {1, 0, 0, 0});
    hand.SetLocalPosition({5, 0, 0});

    // By the hips the right edge lands at 1 * 2 = 2. By the hand it is 1 - 1 = 0 away from a bone
    // at 5 * 2 = 10, and the mean of both is 6, which is pixel 30 at this depth.
    EXPECT_LT(Distance(skin.WorldBounds().min, {-2, -2, 10}), 0.001f);
    EXPECT_LT(Distance(skin.WorldBounds().max, {6, 2, 10}), 0.001f);
    EXPECT_TRUE(Shows(stage.Pixel(28), RED));
    EXPECT_TRUE(Shows(stage.Pixel(32), BLACK));

    // With both bones naming the hips the square spans -2 to 2 again and ends at pixel 10,
    // provided the new mesh has its bones looked up afresh.
    mesh.bones[0].name = "Hips";
    mesh.bones[0].rest = {};
    skin.SetMesh(MakeAsset(mesh)).SetMaterial(Glowing(GREEN));
    EXPECT_TRUE(Shows(stage.Pixel(8), GREEN));
    EXPECT_TRUE(Shows(stage.Pixel(12), BLACK));
}

TEST(StaticBatches, LookTheSameInFewerCalls) {
    Stage stage;
    Object& village = stage.world.Create("Village", {{1, 0, 4}, Euler(0, 10, 0)});
    const Asset<Material> red = MakeAsset(Material{RED});
    // Each wall has a mesh asset of its own, so nothing is instanced and the count starts at 12.
    // Every third wall is mirrored, and its front must survive the merging.
    for (int i = 0; i < 12; ++i) {
        const auto step = static_cast<float>(i);
        Object& wall = village.AddChild(
            "Wall", {{step * 1.5f - 9, step / 2 - 3, 8}, Euler(0, 20, 0), {i % 3 == 0 ? -1 : 1, 2, 1}});
        auto& renderer = wall.Add<MeshRenderer>(MakeAsset(Square(1)), i < 8 ? red : nullptr);
        renderer.isStatic = i != 11;
        // Those seen from less far share a call with the others while all are seen.
        if (i % 2 == 0) renderer.SetVisibleRange(0, 100 + step);
    }
    const Picture before = stage.renderer.CaptureFrame();
    ASSERT_EQ(stage.renderer.Statistics().drawCalls, 12);

    BatchStaticMeshes(village);
    EXPECT_LT(CountDifferences(before, stage.renderer.CaptureFrame()), 5);
    // Red ones on either side of x = 0, the other static ones, and the one that may move.
    EXPECT_EQ(stage.renderer.Statistics().drawCalls, 4);
}

} // namespace
} // namespace kelmar::drawing
