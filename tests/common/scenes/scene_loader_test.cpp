/*
 * Follows a scene change frame by frame to show that a loading screen covers it without a gap.
 * LoadShelter sets the mode flags at once, the old loader's screen stays up until its scene goes,
 * and the new scene's loader takes over until it hides its own screen.
 */
#include "common/scenes/scene_loader.h"

#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "common/widgets/ui_helper.h"
#include "support/signing_in.h"
#include "support/test_game.h"

namespace kelmar {
namespace {

TEST(SceneLoader, KeepsTheLoadingScreenUpFromTheRequestUntilTheNextSceneIsReady) {
    TestGame game;
    ASSERT_TRUE(SignInAsGuest(game));
    const auto shows = [](const Ref<SceneLoader>& loader) { return UIHelper::IsVisible(loader->canvasGroup); };
    const Ref<SceneLoader> old = Find<SceneLoader>();
    ASSERT_TRUE(game.RunUntil([&] { return !shows(old); }, 20));

    // Both flags start opposite to what LoadShelter must set.
    GlobalSettings::isShelter = false;
    GlobalSettings::isMultiplayer = true;
    old->LoadShelter();
    EXPECT_TRUE(GlobalSettings::isShelter);
    EXPECT_FALSE(GlobalSettings::isMultiplayer);
    // The new scene's screen is up before the scene hides it, and none is down until then.
    int framesHidden = 0;
    bool newShown = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const Ref<SceneLoader> loader = Find<SceneLoader>();
            // Returning before the count keeps the first frame with the new screen down, which is
            // the expected end, out of framesHidden.
            if (loader && loader != old && !shows(loader)) return true;
            newShown = newShown || (loader && loader != old);
            framesHidden += loader && shows(loader) ? 0 : 1;
            return false;
        },
        20));
    EXPECT_TRUE(newShown);
    // The reference turns false because the old loader was destroyed with its scene.
    EXPECT_FALSE(old);
    EXPECT_EQ(framesHidden, 0);
}

} // namespace
} // namespace kelmar
