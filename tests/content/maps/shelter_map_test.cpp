/*
 * Walks a survivor through the shelter camp to check that its layout and its colliders agree.
 * Places are given in camp coordinates or in those of a site and turned into world positions by
 * the fixture's helpers. The tests cover what must be reachable, what must block the way and
 * whether the notice boards can be seen on arrival.
 */
#include <gtest/gtest.h>

#include "content/maps/shelter_layout.h"
#include "platform/physics/physics.h"
#include "support/test_player.h"
#include "zone/game/layers.h"

namespace kelmar {
namespace {

namespace camp = content::camp;

// Reports camp coordinates, so that a failure can be compared with the layout. The camp is a plan
// in two dimensions, and the y of MIDDLE is therefore z in the world.
std::string Where(Vec3 point) {
    return fmt::format("at ({:.1f}, {:.1f}) in the camp", point.x - camp::MIDDLE.x, point.z - camp::MIDDLE.y);
}

/// The survivor at the camp's arrival point.
class ShelterGrounds : public testing::Test {
protected:
    static Vec3 InCamp(Vec2 point, float height = 0) {
        return {camp::MIDDLE.x + point.x, height, camp::MIDDLE.y + point.y};
    }
    /// A point of the site's own space, whose front is +z.
    static Vec3 At(const camp::Site& site, float x, float z) { return InCamp({}) + site.Placed().Point({x, 0, z}); }
    // The reverse of InCamp, without the height.
    static Vec2 InCampOf(Vec3 point) { return {point.x - camp::MIDDLE.x, point.z - camp::MIDDLE.y}; }

    ShelterGame game;
    // Refers into game, so it has to be declared after it.
    const TestPlayer& player = game.player;
};

TEST_F(ShelterGrounds, LetTheSurvivorWalkUpToEverythingThatStandsThere) {
    struct Case {
        const char* what;
        std::vector<Vec3> way;
    };
    // Half the depth of the range is the distance from its middle to its front edge; the target
    // lies 0.8 beyond that.
    const float rangeFront = camp::RANGE.size.y / 2;
    for (const Case& each : {
             Case{"the hut's room",
                  {InCamp({1.5f, -3}), InCamp({1.5f, 4}), At(camp::HUT, 0, 4.5f), At(camp::HUT, 0, 0)}},
             Case{"the workbench", {InCamp({-6, -3}), At(camp::WORKSHOP, 0, 3), At(camp::WORKSHOP, 0, 0)}},
             Case{"the message board", {At(camp::MESSAGE_BOARD, 0, 1.2f)}},
             Case{"the statistics board", {At(camp::STATISTICS_BOARD, 0, 1.2f)}},
             Case{"the firing line", {At(camp::RANGE, 0, rangeFront + 0.8f)}},
             Case{"the tent", {InCamp({8.5f, -2.5f}), At(camp::TENT, 0, 3.2f)}},
             Case{"the garden", {At(camp::GARDEN, 0, 2.6f)}},
         }) {
        // Starting over from the arrival point keeps one blocked way from spoiling the next case.
        player.PlaceAt(InCamp(camp::ARRIVAL.at), camp::ARRIVAL.heading);
        // The points are visited in order. For the hut they lead to a place in front of it first
        // and only then into its middle.
        for (const Vec3& point : each.way)
            EXPECT_TRUE(player.WalkTo(point, 0.6f, 12))
                << each.what << " " << Where(point) << ", stopped " << Where(player.Feet());
    }
}

TEST_F(ShelterGrounds, StopTheSurvivorAtTheHutTheBenchAndTheFence) {
    // Against the hut's back and side walls, and through the workbench towards the wall behind it: metres that the
    // survivor gets on the way from the start before meeting them.
    struct Case {
        camp::Site site;
        Vec2 from, to;
        float stopsWithin;
    };
    // The first two walks start 6 from the hut's middle, so its outer wall is met after 6 minus
    // half its size. With a depth of 4 that would be 4, and the survivor's feet must stop short of
    // it.
    for (const Case& each :
         {Case{camp::HUT, {0, -6}, {0, 0}, 6 - camp::HUT.size.y / 2},
          Case{camp::HUT, {6, -1}, {-6, -1}, 6 - camp::HUT.size.x / 2}, Case{camp::WORKSHOP, {0, 0}, {0, -6}, 0.7f}}) {
        const Vec3 from = At(each.site, each.from.x, each.from.y), to = At(each.site, each.to.x, each.to.y);
        player.PlaceAt(from);
        EXPECT_FALSE(player.WalkTo(to, 0.5f, 5)) << Where(to);
        // Only progress along the intended line counts, so sliding sideways along a wall does not.
        EXPECT_LT(Dot(player.Feet() - from, Normalized(to - from)), each.stopsWithin) << Where(player.Feet());
    }

    // Out in every direction, from the gate's trail and from the range, which run nearest to the fence.
    for (const Vec2& start : {camp::ARRIVAL.at, Vec2{20, -7}})
        for (int heading = 0; heading < 360; heading += 30) {
            // The goal is 60 away in the chosen direction, and failing to reach it is the expected
            // result.
            const Vec3 away = InCamp(start) + Euler(0, static_cast<float>(heading), 0) * FORWARD * 60.0f;
            player.PlaceAt(InCamp(start));
            EXPECT_FALSE(player.WalkTo(away, 0.5f, 12)) << heading << " degrees from " << Where(InCamp(start));
            // Negative values are inside the fence.
            EXPECT_LT(camp::BeyondFence(InCampOf(player.Feet())), 0) << Where(player.Feet());
        }
}

TEST_F(ShelterGrounds, ShowTheNoticeBoardsToWhoeverArrives) {
    const Vec3 eye = InCamp(camp::ARRIVAL.at, 1.6f);
    for (const char* name : {"MessageBoard", "StatisticsBoard"}) {
        const Ref<Object> board = FindByName(name);
        ASSERT_TRUE(board) << name;
        const Vec3 face = board->FindChild("Writing")->Position();
        // The product is positive when the eye is on the side that the board faces.
        EXPECT_GT(Dot(board->Forward(), eye - face), 0) << name << " turns its back";
        // The ray reaches 1 beyond the writing so that it does not end just before the board. The
        // first thing it hits must be the board itself.
        const std::optional<RayHit> seen = Use<Physics>().Raycast(
            {eye, Normalized(face - eye)}, Distance(eye, face) + 1, Layers::shootableMask, Among::Scenery);
        ASSERT_TRUE(seen) << name;
        EXPECT_EQ(seen->object->Name(), name) << "in the way " << Where(seen->point);
    }
}

} // namespace
} // namespace kelmar
