/*
 * Follows the settings holder through a first start, a sign-in, a return to the login scene and a
 * restart. The language question depends on a stored flag, while the chosen game mode lives in the
 * GlobalSettings instance that survives scene changes.
 */
#include <gtest/gtest.h>

#include "common/scenes/scene_loader.h"
#include "common/settings/global.h"
#include "common/settings/global_settings.h"
#include "platform/storage/stored_settings.h"
#include "support/signing_in.h"
#include "support/test_game.h"

namespace kelmar {
namespace {

bool AsksForALanguage(TestGame& game) {
    // The panel gets a few frames to appear before its absence counts as an answer.
    game.RunFrames(4);
    return ScreenOf(game).IsShown("LanguageAndRegionPanel");
}

TEST(SettingsHolder, AsksForALanguageAtTheFirstStartOnlyAndOutlivesASignOut) {
    TestGame game;
    ASSERT_TRUE(game.RunUntilScene("Scene_Login"));
    EXPECT_TRUE(AsksForALanguage(game));
    EXPECT_EQ(Use<StoredSettings>().GetInt(Global::FIRST_INITIALIZATION_COMPLETE, 0), 1);
    EXPECT_TRUE(GlobalSettings::isShelter);
    EXPECT_FALSE(GlobalSettings::isMultiplayer);

    const Ref<GlobalSettings> holder = GlobalSettings::instance;
    // This choice marks the holder, so its survival can be recognised after the sign-out.
    holder->GameMode->Scenes.scene = Scenes::Scene::Scene_Horde_01;
    ASSERT_TRUE(SignInAsGuest(game));
    Find<SceneLoader>()->LoadLogin();
    ASSERT_TRUE(game.RunUntilScene("Scene_Login"));
    EXPECT_FALSE(AsksForALanguage(game));
    // The sign-in scene brought a holder of its own, which stays idle.
    EXPECT_EQ(FindAll<GlobalSettings>().size(), 2u);
    EXPECT_EQ(GlobalSettings::instance.Get(), holder.Get());
    EXPECT_EQ(holder->GameMode->Scenes.GetSceneIndex(), 3);

    // The stored flag has to outlast the restart, or the question would come back.
    game.Restart();
    ASSERT_TRUE(game.RunUntilScene("Scene_Login"));
    EXPECT_FALSE(AsksForALanguage(game));
}

} // namespace
} // namespace kelmar
