/*
 * Checks how experience points become a level and how the top bar displays it. The formula is
 * tested directly, then a hand-built bar shows what happens without badges or a backend, and
 * finally a whole game shows the bar following added statistics. Levels count from 0 in code and
 * from 1 on screen.
 */
#include "online/levels/level.h"

#include <gtest/gtest.h>

#include "online/levels/level_window.h"
#include "online/levels/user_info.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"
#include "support/test_world.h"
#include "support/ui_player.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

// The level is the points divided by 4000, rounded down and held between 0 and 99: 395,999 gives
// 98 and 396,000 gives 99, while negative points stay at 0 and INT_MAX at 99.
TEST(Level, RisesEveryFourThousandPointsUpToTheLast) {
    for (const auto& [points, level] :
         {std::pair{-5, 0}, {0, 0}, {3999, 0}, {4000, 1}, {395'999, 98}, {396'000, 99}, {INT_MAX, 99}})
        EXPECT_EQ(Level::GetLevelByExperience(points), level) << points;
}

/// A top bar of its own, with no backend client, no badges and no game driver but its `Level` record.
class BareTopBar : public testing::Test, protected TestWorld {
protected:
    BareTopBar() {
        ProvideUi(world);
        // The record is static and outlives the fixture, so the destructor resets it to keep it
        // from reaching later tests.
        GameManager::Level = std::make_shared<Level>();
        world.Build([this] {
            Object& bar = world.Create("UserInfo");
            const auto part = [&](const char* name) -> Object& {
                Object& object = world.Create(name);
                object.SetParent(bar);
                return object;
            };
            window = part("LevelWindow").Add<LevelWindow>();
            window->levelImage = window->GetObject().Add<ui::Image>();
            // Set beforehand so that a test can tell whether SetLevel replaced the picture.
            window->levelImage->sprite = badge;
            window->currentLevelText = part("CurrentLevel").Add<ui::Text>();
            window->nextLevelText = part("NextLevel").Add<ui::Text>();
            window->progressSlider = part("Progress").Add<ui::Slider>();
            window->newProgressSlider = part("Gain").Add<ui::Slider>();
            window->maxLevelContent = part("LastLevel");
            UserInfo& info = bar.Add<UserInfo>();
            // Each text starts with a visible leftover, so finding it empty later proves that
            // UserInfo cleared it.
            for (Ref<ui::Text>* text :
                 {&info.playerNicknameText, &info.kelmarCoinsText, &info.kelmarPointsText, &info.fuelText}) {
                *text = part("Text").Add<ui::Text>();
                (*text)->SetText("left over");
                texts.push_back(*text);
            }
        });
    }
    ~BareTopBar() override { GameManager::Level.reset(); }

    const Asset<ui::Sprite> badge = ui::MakeSprite([] { return Picture(2, 2); });
    Ref<LevelWindow> window;
    std::vector<Ref<ui::Text>> texts;
};

TEST_F(BareTopBar, KeepsItsPictureWithoutABadgeAndEmptiesItsTextsWithoutABackend) {
    RunFrames(2);
    window->SetLevel();
    // Without any experience the level is 0, shown as 1.
    EXPECT_EQ(window->currentLevelText->GetText(), "1");
    EXPECT_EQ(window->levelImage->sprite, badge);
    for (const Ref<ui::Text>& text : texts) EXPECT_EQ(text->GetText(), "");
}

TEST(Level, TheTopBarFollowsTheExperience) {
    ShelterGame game;
    const LevelWindow& window = *FindByName("UserInfo")->GetInChildren<LevelWindow>();
    EXPECT_EQ(TextOf(game.player.ui, "CurrentLevel"), "1");

    // 25,000 / 4000 is level 6 with 1000 points over, so the bar reads 7, the next level 8, and
    // the slider stands at 1000 / 4000 = 0.25.
    AddStatistics(game, {.playerExperience = 25'000});
    EXPECT_EQ(TextOf(game.player.ui, "CurrentLevel"), "7");
    EXPECT_EQ(TextOf(game.player.ui, "NextLevel"), "8");
    EXPECT_FLOAT_EQ(window.progressSlider->Value(), 0.25f);
    // A badge covers several levels: the shown level 7 still has the icon named for 5.
    EXPECT_EQ(window.levelImage->sprite, Load<ui::Sprite>("LevelSprites/5_level_icon"));

    // At the last level there is no next one to progress to, so the plain number gives way to the
    // "LV 100" content, which is level 99 plus one.
    AddStatistics(game, {.playerExperience = Level::maxExperience});
    EXPECT_FALSE(game.player.ui.IsShown("CurrentLevel"));
    EXPECT_TRUE(game.player.ui.IsShown("LV 100"));
}

} // namespace
} // namespace kelmar
