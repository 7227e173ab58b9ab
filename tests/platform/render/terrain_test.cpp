/*
 * Draws generated hills from chosen viewpoints and compares frames, pixel colours and triangle
 * counts. Hills builds the ground, and Woods puts grass, trees and a low camera on it. The tests
 * then alter the terrain's detail settings or a tree material between captures.
 */
#include "platform/render/terrain/terrain.h"

#include "platform/render/drawing_fixture.h"

namespace kelmar::drawing {
namespace {

/// Rough ground, whose size is not a whole number of chunks.
TerrainData Hills() {
    HeightMap heights(150, 2);
    // Wide hills up to a few units high with finer bumps on top, so that coarse and fine levels of
    // the ground really differ in shape.
    for (int z = 0; z < heights.samples; ++z)
        for (int x = 0; x < heights.samples; ++x)
            heights.Sample(x, z) = Noise(Vec2(x, z) / 30.0f) * 4 + Noise(Vec2(x, z) / 2.5f);
    // Taken before the height map is moved from in the next statement.
    const size_t count = heights.heights.size();
    return {.heights = MakeAsset(std::move(heights)), .colors = std::vector<Color32>(count, Color{0.3f, 0.6f, 0.3f})};
}

struct Woods : Stage {
    Woods() {
        TerrainData data = Hills();
        data.grass.assign(data.colors.size(), 255);
        Mesh tree = Square(4);
        for (Vertex& vertex : tree.vertices) vertex.position.y += 4;
        data.treeKinds = {{MakeAsset(tree), {leaves}}};
        // Thirty trees, from 10 to 126 ahead of the camera, swing further to the side the farther
        // they stand. The added 150 and 50 cancel the terrain's own offset.
        for (float ahead = 10; ahead < 130; ahead += 4)
            data.trees.push_back({{150 + std::sin(ahead) * ahead / 2, 50 + ahead}});
        terrain = world.Create("Terrain", {{-150, 7, -50}}).Add<Terrain>(MakeAsset(std::move(data)));
        camera.GetObject().SetPosition(UP * (terrain->HeightAt({}) + 4));
        screen.SetNativeSize({320, 320});
    }

    // Initialised before the constructor body runs, which already hands it to the tree kind. The
    // tests recolour the trees through it.
    std::shared_ptr<Material> leaves = std::make_shared<Material>(Material{RED});
    Ref<Terrain> terrain;
};

TEST(Terrain, ShowsNoCracksBetweenLevels) {
    Stage stage;
    stage.screen.SetNativeSize({400, 400});
    stage.camera.fieldOfView = 40;
    auto& terrain = stage.world.Create("Terrain").Add<Terrain>(MakeAsset(Hills()));
    for (const float heading : {0.0f, 100.0f, 200.0f, 290.0f}) {
        // Looking down by 35 degrees with a view 40 high keeps the top edge 15 degrees below the
        // horizon, so ground fills the frame and any black pixel is a gap.
        const Quat turn = Euler(35, heading, 0);
        stage.camera.GetObject().SetPositionAndRotation(Vec3{150, 0, 150} - turn * FORWARD * 60.0f, turn);
        for (const float pixelError : {60.0f, 150.0f, 400.0f}) {
            terrain.pixelError = pixelError;
            const Picture frame = stage.renderer.CaptureFrame();
            EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), Color32(BLACK)), 0)
                << heading << " " << pixelError;
        }
    }
}

TEST(Terrain, ShowsTheEffectOfEachSetting) {
    Woods woods;
    const Picture standard = woods.renderer.CaptureFrame();
    const int standardTriangles = woods.renderer.Statistics().triangles;
    const std::vector<TerrainDetail> cheaper{
        {.detailDistance = 30},       {.detailDensity = 0.2f},    {.treeDistance = 60},      {.pixelError = 50},
        {.treeBillboardDistance = 7}, {.treeCrossFadeLength = 5}, {.maxFullDetailTrees = 2}, {.baseMapDistance = 70}};
    constexpr size_t SAVING_TRIANGLES = 4;
    for (size_t i = 0; i < cheaper.size(); ++i) {
        // Assigns the whole set of settings, so the one changed by the previous case returns to
        // its default.
        static_cast<TerrainDetail&>(*woods.terrain) = cheaper[i];
        EXPECT_GT(CountDifferences(standard, woods.renderer.CaptureFrame()), 10) << i;
        // The first four settings in the list must also save triangles, so their order matters;
        // the others need only change the picture.
        EXPECT_TRUE(i >= SAVING_TRIANGLES || woods.renderer.Statistics().triangles < standardTriangles) << i;
    }
}

TEST(Terrain, RecoloursItsFarTreesWhenRefreshed) {
    Woods woods;
    // Makes billboards of all the trees, whose looks follow a changed material only after
    // RefreshPrototypes.
    woods.terrain->treeBillboardDistance = woods.terrain->treeCrossFadeLength = 0;
    const auto countRed = [&] {
        const Picture frame = woods.renderer.CaptureFrame();
        return std::count_if(frame.pixels.begin(), frame.pixels.end(),
                             [](Color32 pixel) { return pixel.r > pixel.g + 50; });
    };
    EXPECT_GT(countRed(), 1000);
    woods.leaves->color = BLUE;
    woods.terrain->RefreshPrototypes();
    EXPECT_EQ(countRed(), 0);
}

} // namespace
} // namespace kelmar::drawing
