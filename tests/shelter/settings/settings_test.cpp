/*
 * Checks that settings made in the window act on the running scene at once, outlive a restart, and
 * start from values that suit the device. The window tests share a fixture that has already opened
 * the window with a key press; the device test builds a game of its own for each case.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/settings/global_settings.h"
#include "platform/core/build_settings.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/terrain/terrain.h"
#include "shelter/settings/controls.h"
#include "shelter/settings/graphics.h"
#include "support/test_player.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

class SettingsWindow : public testing::Test, protected ShelterGame {
protected:
    // The game base is complete before this body runs, so every test starts with the window open.
    SettingsWindow() { player.Press(Key::P); }

    // Looked up anew on each call, so it still gives the current object after a restart.
    static Graphics& graphics() { return *GlobalSettings::instance->Graphics; }

    UiPlayer& ui = player.ui;
};

TEST_F(SettingsWindow, PausesTheGameFreesTheMouseAndClosesOntoItsFirstTab) {
    EXPECT_TRUE(GameManager::isGamePause);
    EXPECT_FALSE(Use<Input>().IsMouseCaptured());
    EXPECT_FALSE(ui.IsShown("JumpButton"));
    for (const char* page : {"Facebook", "Instagram", "YouTube", "Discord"}) ui.Press(page);
    const BuildSettings::Links& links = Use<BuildSettings>().links;
    // Compares the whole list, so each button must open its own link, once and in this order.
    EXPECT_EQ(openedLinks, (std::vector{links.facebook, links.instagram, links.youtube, links.discord}));

    // Closes from the second tab on purpose: after reopening, the sensitivity control shows that
    // the first tab is back.
    ui.Press("GraphicsTab");
    ui.Press("CloseButton");
    EXPECT_FALSE(GameManager::isGamePause);
    EXPECT_TRUE(ui.IsShown("JumpButton"));
    player.Press(Key::P);
    EXPECT_TRUE(ui.IsShown("Sensitivity"));
}

TEST_F(SettingsWindow, ReachesTheSceneAtOnceAndIsStillSetAfterARestart) {
    ui.Press("InvertOn");
    ui.Press("FirstPerson");
    EXPECT_FALSE(ui.CanPress("CameraHeight"));

    ui.Press("GraphicsTab");
    EXPECT_FALSE(ui.IsShown("HighFrameRate"));
    ui.Press("MediumQuality");
    EXPECT_EQ(Use<Screen>().Resolution(), (PixelSize{1062, 597}));
    EXPECT_TRUE(ui.Reads("170 m"));
    EXPECT_EQ(Find<Terrain>()->treeBillboardDistance, 22);
    EXPECT_EQ(graphics().GetEnemyActiveDistance(), 85);
    ui.Slide("FieldOfView", 1);
    EXPECT_EQ(Camera::Main(TheWorld())->fieldOfView, 75);
    ui.Press("LightOn");
    // Switches on what the button has just switched on; there must still be one light, not two.
    graphics().SetRealTimeLight(Graphics::ENABLE);
    EXPECT_EQ(FindAll<Light>().size(), 1u);
    ui.Press("ShowFrameRate");
    // Gives the frame counter time to gather a figure.
    RunFor(0.6);
    EXPECT_TRUE(ui.Reads("60 FPS"));

    ui.Press("LanguageTab");
    ui.Press("Deutsch");
    EXPECT_TRUE(ui.Reads("Einstellungen"));

    // From here on only what was stored can still be set, and it is read in the login scene,
    // before the shelter is entered again.
    Restart();
    ASSERT_TRUE(RunUntilScene("Scene_Login"));
    EXPECT_EQ(Controls::yAxisDirection, Controls::INVERTED_Y_AXIS_ENABLED);
    EXPECT_EQ(GlobalSettings::instance->Controls->GetPlayerPerspective(), Controls::FIRST_PERSON);
    EXPECT_EQ(graphics().GetFOV(), 75);
    EXPECT_EQ(Use<Screen>().Resolution().width, 1062);
    EXPECT_EQ(GlobalSettings::instance->Languages->GetLanguage(), Languages::GERMAN);
}

TEST(GraphicsSettings, FollowTheDevicesMemoryAndRefreshRate) {
    struct Case {
        int megabytes, hertz, quality, fieldOfView, frameRate;
    };
    // The target follows the refresh rate: 90 Hz gives 45 frames, 60 Hz gives 60 and 75 Hz gives
    // 30.
    for (const Case& each : {Case{1024, 75, 0, 45, 30}, {3000, 90, 2, 50, 45}, {6000, 60, 3, 50, 60}}) {
        TestGame game;
        Use<Device>().memoryMegabytes = each.megabytes;
        Use<Screen>().refreshRate = each.hertz;
        // Built after the device is described, because the constructor picks the defaults and sets
        // the target frame rate.
        const Graphics graphics;
        EXPECT_EQ(graphics.GetQuality(), each.quality);
        EXPECT_EQ(graphics.GetFOV(), each.fieldOfView);
        EXPECT_EQ(Use<Screen>().targetFrameRate, each.frameRate);
    }
}

} // namespace
} // namespace kelmar
