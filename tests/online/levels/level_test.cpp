#include "online/levels/level.h"

#include <gtest/gtest.h>

#include "online/levels/level_window.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

TEST(Level, RisesEveryFourThousandPointsUpToTheLast) {
    for (const auto& [points, level] :
         {std::pair{-5, 0}, {0, 0}, {3999, 0}, {4000, 1}, {395'999, 98}, {396'000, 99}, {INT_MAX, 99}})
        EXPECT_EQ(Level::GetLevelByExperience(points), level) << points;
}

TEST(Level, TheTopBarFollowsTheExperience) {
    ShelterGame game;
    const LevelWindow& window = *FindByName("UserInfo")->GetInChildren<LevelWindow>();
    EXPECT_EQ(TextOf(game.player.ui, "CurrentLevel"), "1");

    AddStatistics(game, {.playerExperience = 25'000});
    EXPECT_EQ(TextOf(game.player.ui, "CurrentLevel"), "7");
    EXPECT_EQ(TextOf(game.player.ui, "NextLevel"), "8");
    EXPECT_FLOAT_EQ(window.progressSlider->Value(), 0.25f);
    EXPECT_EQ(window.levelImage->sprite, Load<ui::Sprite>("LevelSprites/5_level_icon"));

    AddStatistics(game, {.playerExperience = Level::maxExperience});
    EXPECT_FALSE(game.player.ui.IsShown("CurrentLevel"));
    EXPECT_TRUE(game.player.ui.IsShown("LV 100"));
}

} // namespace
} // namespace kelmar
