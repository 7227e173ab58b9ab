/*
 * Draws small scenes through the whole renderer and judges cameras, blending, fog, light, flares,
 * overlay, captures, world text and blob shadows by the pixels that come out. Reading a pixel or
 * capturing a frame draws the scene anew, so a changed material, light or camera shows at the next
 * read without running frames. Overlay handlers run while such a frame is built and take the
 * test's variables by reference, so they too see the latest values.
 */
#include "platform/render/blob_shadow.h"
#include "platform/render/drawing_fixture.h"
#include "platform/render/light.h"
#include "platform/render/world_text.h"

namespace kelmar::drawing {
namespace {

TEST(Renderer, StacksCamerasByOrderViewportAndLayers) {
    Stage stage;
    stage.AddSquare({0, 0, 10}, 100, Glowing(RED));
    // The green square lies behind the red one, so it can only show through a camera that leaves
    // the red one's layer out.
    stage.AddSquare({0, 0, 20}, 10, Glowing(GREEN)).GetObject().SetLayer("Preview");
    auto& inset = stage.world.Create("Inset").Add<Camera>();
    inset.layers = stage.world.LayerMaskOf({"Preview"});
    inset.viewport = {{0.5f, 0}, {1, 1}};
    inset.background = Background::Keep;
    EXPECT_TRUE(Shows(stage.Pixel(25), GREEN));
    EXPECT_TRUE(Shows(stage.Pixel(25, 45), RED));
    EXPECT_TRUE(Shows(stage.Pixel(-25), RED));
    // Drawn first now, the inset is covered by the stage's camera. Once that one is off, nothing
    // fills the left half, which lies outside the inset's viewport.
    inset.order = -1;
    EXPECT_TRUE(Shows(stage.Pixel(25), RED));
    stage.camera.SetEnabled(false);
    EXPECT_TRUE(Shows(stage.Pixel(-25), BLACK));
}

TEST(Renderer, BlendsFromFarToNearAndFogsByDepth) {
    Stage stage;
    // The squares are created from near to far, so drawing in order of creation would go wrong.
    // Red plus additive blue is (1, 0, 1), and half of green over it gives (0.5, 0.5, 0.5); with
    // green before blue the result would be (0.5, 0.5, 1).
    stage.AddSquare({0, 0, 5}, 2, Glowing(GREEN.WithAlpha(0.5f), Blend::Alpha));
    stage.AddSquare({0, 0, 8}, 2, Glowing(BLUE, Blend::Additive));
    stage.AddSquare({0, 0, 20}, 100, Glowing(RED));
    EXPECT_TRUE(Shows(stage.Pixel(), {0.5f, 0.5f, 0.5f}));

    stage.renderer.atmosphere = {.fog = true, .fogColor = BLUE, .fogStart = 10, .fogEnd = 50};
    // Red at depth 20 is (20 - 10) / (50 - 10) = 0.25 of the way into the fog. The pixel lies off
    // to the side, where the straight distance is longer and would give more fog than the depth
    // does.
    EXPECT_TRUE(Shows(stage.Pixel(30), {0.75f, 0, 0.25f}));
    stage.AddSquare({0, 0, 19}, 100, MakeAsset(Material{.color = RED, .shader = Shader::Glowing, .fog = false}));
    EXPECT_TRUE(Shows(stage.Pixel(30), RED));
}

TEST(Renderer, ShinesItsLightOnTheLitShaderOnlyAndItsAmbientOnBoth) {
    Stage stage;
    // The test keeps a writable handle, so it can switch the shader of a material that is already
    // in use.
    const auto material = std::make_shared<Material>(Material{.color = {0.5f, 0.5f, 0.5f}});
    stage.AddSquare({0, 0, 5}, 2, material);
    stage.renderer.atmosphere.ambientColor = {1, 0.5f, 0.5f};
    auto& light = stage.world.Create("Sun").Add<Light>();
    for (const Shader shader : {Shader::Lit, Shader::Unlit}) {
        material->shader = shader;
        light.intensity = 0.1f;
        const Color32 dim = stage.Pixel();
        // The material is grey and the ambient light reddish, so more red than green proves that
        // the ambient reached this shader.
        EXPECT_GT(dim.r, dim.g * 1.5f);
        light.intensity = 1;
        EXPECT_EQ(stage.Pixel().g > dim.g, shader == Shader::Lit);
    }
}

TEST(Renderer, ShowsTheFlareOnlyThroughAFlareLayerAndWhileTheSunIsSeen) {
    Stage stage;
    // The light shines back at the camera and 30 degrees downwards, which puts the sun in view
    // above the middle.
    stage.world.Create("Sun", {.rotation = Euler(30, 180, 0)}).Add<Light>().flare =
        MakeAsset(Flare{{{1, 0.5f, GREEN}}});
    EXPECT_TRUE(Shows(stage.Pixel(), BLACK));
    stage.camera.GetObject().Add<FlareLayer>();
    EXPECT_TRUE(Shows(stage.Pixel(), GREEN));
    // At 5.8 / 10 the square sits about 30 degrees up, right over the sun. Its lower edge at y =
    // 4.3 stays clear of the middle pixel, so black there means that the flare has gone, not that
    // it is covered.
    stage.AddSquare({0, 5.8f, 10}, 3, Glowing(RED));
    EXPECT_TRUE(Shows(stage.Pixel(), BLACK));
}

TEST(Renderer, DrawsTheOverlayUprightClippedAndSharpAtAnyResolution) {
    Stage stage;
    // The world is drawn at 16 by 16 and enlarged to the window, while the overlay must keep to
    // single window pixels.
    stage.screen.SetResolution({16, 16});
    stage.AddSquare({-10, 0, 10}, 20, Glowing(BLUE));
    Picture redOverGreen(2, 8, GREEN);
    std::fill_n(redOverGreen.pixels.begin(), 8, RED);
    const Asset<Picture> picture = MakeAsset(redOverGreen);
    stage.renderer.OnOverlay.Subscribe(&stage.camera, [&](DrawList& list) {
        list.SetPicture(picture);
        list.SetClip(Rect{{0, 0}, {81, 100}});
        list.AddRect({{70, 0}, {100, 100}}, Color{});
    });
    for (const int quality : {0, 3}) {
        stage.renderer.SetQuality(quality);
        EXPECT_TRUE(Shows(stage.Pixel(30, 30), RED));
        EXPECT_TRUE(Shows(stage.Pixel(30, -30), GREEN));
        // Pixel 30 is column 80, the last one inside the clip that ends at 81, so one column
        // further must already be black.
        EXPECT_TRUE(Shows(stage.Pixel(31, 30), BLACK));
        EXPECT_TRUE(Shows(stage.Pixel(-30), BLUE));
        EXPECT_NEAR(stage.Pixel(1).b, 128, 100) << "the edge of the square is blurred by the low resolution";
    }
}

TEST(Renderer, CapturesTheFrameAsItIsNowWhileADrawnOneWaitsToBeShown) {
    Stage stage;
    stage.AddSquare({0, 0, 10}, 100, Glowing(BLUE));
    Color corner = RED;
    stage.renderer.OnOverlay.Subscribe(&stage.camera, [&](DrawList& list) {
        list.AddRect({{0, 0}, {20, 20}}, corner);
    });
    stage.renderer.drawsFrames = true;
    stage.RunFrames(2);
    // The frames run so far were built with a red corner, so green proves that the capture is
    // built afresh.
    corner = GREEN;
    const Picture frame = stage.renderer.CaptureFrame();
    // The overlay counts y from the bottom and a picture counts its rows from the top, so the
    // corner at the origin is in the last rows.
    EXPECT_TRUE(Shows(frame.At(5, SIDE - 5), GREEN));
    EXPECT_TRUE(Shows(frame.At(SIDE / 2, SIDE / 2), BLUE));
    // The square and the corner of the capture alone: the frame that waited went to the window, uncounted.
    EXPECT_EQ(stage.renderer.Statistics().triangles, 4);
}

TEST(Renderer, DrawsNoWorldBeneathAnOverlayThatHidesTheWholeWindow) {
    Stage stage;
    stage.AddSquare({0, 0, 10}, 20, Glowing(BLUE));
    Color backdrop = GREEN;
    Rect backdropArea{{0, 0}, {SIDE, SIDE}};
    stage.renderer.OnOverlay.Subscribe(&stage.camera, [&](DrawList& list) {
        // A full blue sheet below the backdrop, which has to be dropped together with the world
        // when the backdrop hides both.
        list.AddRect({{0, 0}, {SIDE, SIDE}}, BLUE);
        list.AddRect(backdropArea, backdrop);
        list.AddRect({{40, 40}, {60, 60}}, RED);
    });
    struct Case {
        Color backdrop;
        Rect area;
        bool hides;
    };
    // Only an opaque rectangle over the whole window hides what is beneath. Half transparency or a
    // single free column at the left edge is enough to need the rest.
    for (const Case& test : {Case{GREEN, backdropArea, true}, Case{GREEN.WithAlpha(0.5f), backdropArea, false},
                             Case{GREEN, {{1, 0}, {SIDE, SIDE}}, false}}) {
        backdrop = test.backdrop;
        backdropArea = test.area;
        const Picture frame = stage.renderer.CaptureFrame();
        EXPECT_TRUE(Shows(frame.At(50, 50), RED));
        // The backdrop and the red square alone, when nothing beneath them is drawn.
        EXPECT_EQ(stage.renderer.Statistics().triangles == 4, test.hides) << stage.renderer.Statistics().triangles;
        if (test.hides) {
            EXPECT_TRUE(Shows(frame.At(10, 10), GREEN));
        }
    }
}

TEST(Renderer, PhotographsOnTransparencyWithoutADarkFringe) {
    Studio studio;
    // The turn lets the edges cut through pixels at many angles of coverage, which gives the
    // partly covered ones counted below.
    const PlacedMesh diamond{MakeAsset(Square(1)), {Glowing(RED)}, {.rotation = Euler(0, 0, 30)}};
    const Picture photo = studio.Portrait({&diamond, 1}, FORWARD, {32, 32});
    EXPECT_TRUE(Shows(photo.At(16, 16), RED));
    EXPECT_EQ(photo.At(0, 0).a, 0);
    int partlyCovered = 0;
    for (const Color32 pixel : photo.pixels) {
        partlyCovered += pixel.a > 0 && pixel.a < 255;
        // Colour must not be mixed with the empty background: an edge pixel carries its coverage
        // in alpha alone and keeps full red.
        EXPECT_TRUE(pixel.a == 0 || pixel.r == 255);
    }
    EXPECT_GT(partlyCovered, 20);
}

TEST(Renderer, ShowsAFinePictureFromAfarAsTheMeanOfItsColours) {
    // The square covers about five pixels, so each has to average a dozen texels or more across.
    // The second size has odd sides, which do not halve evenly.
    for (const auto& [width, height] : {std::pair{64, 64}, std::pair{63, 37}}) {
        Picture checks(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) checks.At(x, y) = (x + y) % 2 ? RED : BLUE;
        Stage stage;
        stage.AddSquare({0, 0, 10}, 1, MakeAsset(Material{.shader = Shader::Glowing, .picture = MakeAsset(checks)}));
        EXPECT_TRUE(Shows(stage.Pixel(), {0.5f, 0, 0.5f})) << width << " x " << height;
    }
}

TEST(Renderer, WithoutAWindowKeepsStateAndGivesBlankPictures) {
    TestWorld test;
    auto& renderer = test.world.Provide<Renderer>(test.world, test.world.Provide<Screen>(PixelSize{40, 30}), nullptr);
    Object& object = test.world.Create("Main Camera").SetTag(Camera::MAIN_TAG);
    auto& camera = object.Add<Camera>();
    object.Add<MeshRenderer>(MakeAsset(Square(1)));
    test.RunFrames(2);
    EXPECT_EQ(Camera::Main(test.world).Get(), &camera);
    // Blank pictures still have the size asked for, here that of the screen.
    EXPECT_EQ(renderer.CaptureFrame().pixels, Picture(40, 30).pixels);
    EXPECT_EQ(renderer.Photograph({.size = {8, 4}}).pixels, Picture(8, 4).pixels);
    camera.SetEnabled(false);
    EXPECT_FALSE(Camera::Main(test.world));
}

TEST(WorldText, ReadsFromLeftToRightAndFollowsItsText) {
    Stage stage;
    stage.world.Provide<Fonts>();
    auto& label = stage.world.Create("Label", {{0, 0, 2}}).Add<WorldText>(TextStyle{.size = 150});
    label.SetText("<color=#FF0000>Ж</color><color=#00FF00>é</color>");
    const Picture frame = stage.renderer.CaptureFrame();
    Vec2 leaning{0};
    // Weighs each column by its distance from the middle, negative on the left. Red leaning left
    // and green leaning right shows the order of the letters without depending on their shapes.
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            leaning += Vec2(frame.At(x, y).r, frame.At(x, y).g) * static_cast<float>(2 * x - SIDE);
    EXPECT_LT(leaning.x, 0);
    EXPECT_GT(leaning.y, 0);
    label.SetText(" ");
    EXPECT_EQ(CountDifferences(stage.renderer.CaptureFrame(), Picture(SIDE, SIDE, BLACK)), 0);
}

TEST(BlobShadow, StaysOnTheGroundAndFadesAsItsFigureRises) {
    Stage stage;
    stage.camera.GetObject().SetPositionAndRotation({0, 2, -2}, Euler(45, 0, 0));
    stage.AddSquare({}, 20, Glowing({})).GetObject().SetRotation(Euler(90, 0, 0));
    // Stands in for the physics query with flat ground at height 0 straight below the point asked
    // about.
    stage.renderer.findGround = [](Vec3 from, float) { return Ray{Horizontal(from), UP}; };
    Object& feet = stage.world.Create("Feet").Add<BlobShadow>().GetObject();
    const int standing = stage.Pixel().r;
    feet.SetPosition(UP * 1.5f);
    EXPECT_LT(standing, 140);
    // The camera looks at the origin, so the same spot must stay shaded but turn lighter when the
    // feet are 1.5 above it.
    EXPECT_NEAR(stage.Pixel().r, 200, 20);
}

} // namespace
} // namespace kelmar::drawing
