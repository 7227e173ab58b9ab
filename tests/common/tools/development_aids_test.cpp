/*
 * Runs the screenshot key, the billboard maker and the following camera in a small studio world.
 * One object, the tree, serves as the billboard's subject and later as the camera's target, and
 * the files go to a temporary folder.
 */
#include "common/tools/development_aids.h"

#include <gtest/gtest.h>

#include "content/kit/model.h"
#include "platform/core/build_settings.h"
#include "platform/core/files.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/studio.h"
#include "support/temp_folder.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

TEST(DevelopmentAids, SaveTheScreenAndAModelsPicture) {
    const TempFolder folder;
    Studio studio({320, 240});
    studio.world.Provide<BuildSettings>().billboardFolder = folder / "billboards/";
    // The tag marks this as the main camera, whose orthographicSize is checked after the billboard
    // is made.
    Object& eye = studio.world.Create("Camera").SetTag(Camera::MAIN_TAG);
    eye.Add<Camera>().background = Background::Color;
    eye.Add<ScreenShotCapture>().screenshotPath = folder / "shots/";

    content::Model model;
    model.Add(content::Box({1, 2, 1}), Color::Hex(0x20c040));
    Object& tree = studio.world.Create("Tree", {{50, 0, 0}});
    tree.Add<MeshRenderer>(MakeAsset(model.Bake()));
    SimpleBillboard& tool = studio.world.Create("Tool").Add<SimpleBillboard>();
    tool.objectToRender = tree;
    tool.imageWidth = tool.imageHeight = 64;

    Use<Input>().ReportKey(Key::C, true);
    studio.RunFrames(3);
    // The box is 2 high, so half its height is 1; the view adds a small margin.
    EXPECT_NEAR(eye.Get<Camera>()->orthographicSize, 1.01f, 1e-3f);
    // An empty picture of the same size compresses to less than one with the tree in it.
    EXPECT_GT(ReadFile(folder / "billboards/Tree.png").value_or("").size(), Picture(64, 64).EncodePng().size());
    const std::vector<fs::directory_entry> shots(fs::directory_iterator(folder / "shots"), {});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].path().filename().string().starts_with("Screenshot_2026"));

    eye.Add<CameraFollow>().target = tree;
    studio.RunFrames(1);
    // The tree is at (50, 0, 0), so the camera keeps 0.5 above it and 2 behind.
    EXPECT_EQ(eye.Position(), Vec3(50, 0.5f, -2));
}

} // namespace
} // namespace kelmar
