#include "zone/hud/minimap.h"

#include <gtest/gtest.h>

#include "content/kit/palette.h"
#include "platform/ui/image.h"
#include "support/zone_game.h"
#include "zone/game/exit_encounter.h"

namespace kelmar {
namespace {

/// On the screen, from the marker's middle to the tip of its arrow, which its picture draws along its own +x.
Vec2 TipDirection(ui::Rectangle& marker) {
    const ui::Mapping toScreen = marker.ToScreen();
    const Vec2 size = marker.ActualSize();
    const Vec2 middle = (toScreen.Point({0, 0}) + toScreen.Point(size)) / 2.0f;
    const Vec2 tip = (toScreen.Point({size.x, 0}) + toScreen.Point(size)) / 2.0f;
    return Normalized(tip - middle);
}

class Minimaps : public testing::Test, protected ZoneGame {
protected:
    Minimap& map = (Enter(Scenes::Scene::Scene_Encounter_01), *Find<Minimap>());
};

TEST_F(Minimaps, PointThePlayerMarkerWhereThePlayerFacesAndTurnItWithTheView) {
    const Vec3 feet = player.Feet();
    for (const auto& [heading, onScreen] : {std::pair{0.0f, Vec2{0, 1}}, std::pair{90.0f, Vec2{1, 0}},
                                            std::pair{180.0f, Vec2{0, -1}}, std::pair{270.0f, Vec2{-1, 0}}}) {
        player.PlaceAt(feet, heading);
        RunFor(0.2);
        const Vec2 tip = TipDirection(*map.playerIcon);
        EXPECT_GT(Dot(tip, onScreen), 0.99f) << heading << " degrees: (" << tip.x << ", " << tip.y << ")";
    }

    // As a player turns right with the mouse, the arrow turns clockwise.
    player.PlaceAt(feet, 0);
    RunFor(0.2);
    const Vec2 before = TipDirection(*map.playerIcon);
    for (int frame = 0; frame < 10; ++frame) {
        TestPlayer::MoveMouse({40, 0});
        RunFrames(1);
    }
    RunFor(0.2);
    EXPECT_GT(player.Avatar().Forward().x, 0.1f);
    const Vec2 after = TipDirection(*map.playerIcon);
    EXPECT_LT(before.x * after.y - before.y * after.x, -0.05f);
}

TEST_F(Minimaps, ShowTheZoneWithNorthUpAndEastToTheRight) {
    player.Press(Key::Escape);
    player.ui.Press("SmallMap");
    const ui::Mapping toScreen = map.fullMapRect->ToScreen();
    EXPECT_GT(toScreen.xAxis.x, 0);
    EXPECT_GT(toScreen.yAxis.y, 0);
    EXPECT_NEAR(toScreen.xAxis.y, 0, 1e-4f);
    EXPECT_NEAR(toScreen.yAxis.x, 0, 1e-4f);

    // Each exit is drawn as a green disc; its ring lies about 16 pixels from its middle.
    const Picture& picture = *map.fullMapRect->GetObject().Get<ui::Image>()->sprite->GetPicture();
    const Color32 green(content::palette::SIGNAL_GREEN);
    const std::vector<Ref<ExitEncounter>> exits = FindAll<ExitEncounter>();
    ASSERT_FALSE(exits.empty());
    for (const Ref<ExitEncounter>& exit : exits) {
        const Vec3 place = exit->GetObject().Position();
        const Vec2 share = Vec2{place.x, place.z} / map.terrainSize;
        const glm::ivec2 middle(RoundToInt(share.x * picture.width), RoundToInt((1 - share.y) * picture.height));
        for (const glm::ivec2& ring : {glm::ivec2{16, 0}, glm::ivec2{-16, 0}, glm::ivec2{0, 16}, glm::ivec2{0, -16}}) {
            const Color32 shown = picture.At(middle.x + ring.x, middle.y + ring.y);
            EXPECT_LT(std::abs(shown.r - green.r) + std::abs(shown.g - green.g) + std::abs(shown.b - green.b), 30)
                << "exit at (" << place.x << ", " << place.z << ")";
        }
    }
}

} // namespace
} // namespace kelmar
