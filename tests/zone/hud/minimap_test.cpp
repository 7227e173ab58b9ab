#include "zone/hud/minimap.h"

#include <cmath>

#include <gtest/gtest.h>

#include "content/kit/palette.h"
#include "platform/render/renderer.h"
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

/// Whatever is drawn in amber inside the marker's box, in the window's pixels from the marker's middle, y up.
std::vector<Vec2> MarkerPixels(const Picture& frame, ui::Rectangle& marker) {
    constexpr int AMBER_TOLERANCE = 60;
    const Color32 amber(content::palette::AMBER);
    const Rect box = marker.ScreenRect();
    std::vector<Vec2> pixels;
    const auto from = [](float edge) { return std::max(static_cast<int>(std::floor(edge)), 0); };
    for (int y = from(box.min.y); y < std::min(static_cast<int>(std::ceil(box.max.y)), frame.height); ++y)
        for (int x = from(box.min.x); x < std::min(static_cast<int>(std::ceil(box.max.x)), frame.width); ++x) {
            const Color32 shown = frame.At(x, frame.height - 1 - y);
            if (std::abs(shown.r - amber.r) + std::abs(shown.g - amber.g) + std::abs(shown.b - amber.b) <
                AMBER_TOLERANCE)
                pixels.push_back(Vec2{static_cast<float>(x), static_cast<float>(y)} + 0.5f - box.Center());
        }
    return pixels;
}

/// The way that a shape of pixels points: along its longest extent, towards its narrower end. Also how many times
/// longer than wide it is.
std::pair<Vec2, float> PointingOf(const std::vector<Vec2>& pixels) {
    Vec2 mean{0};
    for (const Vec2& pixel : pixels) mean += pixel / static_cast<float>(pixels.size());
    float xx = 0, xy = 0, yy = 0;
    for (const Vec2& pixel : pixels) {
        const Vec2 d = pixel - mean;
        xx += d.x * d.x, xy += d.x * d.y, yy += d.y * d.y;
    }
    const float angle = 0.5f * std::atan2(2 * xy, xx - yy);
    Vec2 along{std::cos(angle), std::sin(angle)};
    const Vec2 across{-along.y, along.x};
    float front = -INFINITY, back = INFINITY, side = -INFINITY, otherSide = INFINITY;
    for (const Vec2& pixel : pixels) {
        front = std::max(front, Dot(pixel - mean, along)), back = std::min(back, Dot(pixel - mean, along));
        side = std::max(side, Dot(pixel - mean, across)), otherSide = std::min(otherSide, Dot(pixel - mean, across));
    }
    // A pointer narrows towards its tip, so fewer of its pixels lie in its front third than in its back third.
    const float third = (front - back) / 3;
    int inFront = 0, behind = 0;
    for (const Vec2& pixel : pixels) {
        inFront += Dot(pixel - mean, along) > front - third;
        behind += Dot(pixel - mean, along) < back + third;
    }
    if (inFront > behind) along = -along;
    return {along, (front - back) / (side - otherSide)};
}

class Minimaps : public testing::Test, protected ZoneGame {
protected:
    Minimap& map = (Enter(Scenes::Scene::Scene_Encounter_01), *Find<Minimap>());
};

/// On the smallest screen that the game is laid out for.
class DrawnMinimaps : public testing::Test, protected ZoneGame {
protected:
    DrawnMinimaps() : ZoneGame({.draws = true, .screenSize = {800, 450}}) {}

    Minimap& map = (Enter(Scenes::Scene::Scene_Encounter_01), *Find<Minimap>());
};

TEST_F(DrawnMinimaps, DrawThePlayerMarkerAsAPointerWhoseTipIsWhereThePlayerFaces) {
    const Vec3 feet = player.Feet();
    for (int heading = 0; heading < 360; heading += 45) {
        player.PlaceAt(feet, static_cast<float>(heading));
        RunFor(0.2);
        const std::vector<Vec2> pixels = MarkerPixels(Use<Renderer>().CaptureFrame(), *map.playerIcon);
        ASSERT_GT(pixels.size(), 12u) << heading << " degrees";
        const auto [pointing, slenderness] = PointingOf(pixels);
        const Vec2 faced{std::sin(Radians(static_cast<float>(heading))),
                         std::cos(Radians(static_cast<float>(heading)))};
        EXPECT_GT(Dot(pointing, faced), std::cos(Radians(10.0f)))
            << heading << " degrees: (" << pointing.x << ", " << pointing.y << ")";
        EXPECT_GT(slenderness, 1.5f) << heading << " degrees";
    }
}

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
