/*
 * Checks the conventions of the maths code: handedness, order of rotation, height interpolation
 * and random ranges. Directions and rotations are compared by distance or angle, since rounding
 * and equivalent angles rule out exact equality.
 */
#include <gtest/gtest.h>

#include "platform/core/height_map.h"
#include "platform/core/random.h"

namespace kelmar {
namespace {

TEST(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
    struct Case {
        Vec3 angles, from, to;
    };
    // The fourth case fixes the order: z takes RIGHT to UP, then x takes UP to FORWARD. With x
    // first, RIGHT would stay put and end as UP.
    for (const Case& each : {Case{{0, 90, 0}, FORWARD, RIGHT},
                             {{90, 0, 0}, FORWARD, -UP},
                             {{0, 0, 90}, RIGHT, UP},
                             {{90, 0, 90}, RIGHT, FORWARD},
                             {{90, 90, 0}, UP, RIGHT}})
        EXPECT_LT(Distance(Euler(each.angles) * each.from, each.to), 1e-5f);
}

TEST(Space, ConvertsBetweenRotationsAnglesAndDirections) {
    RandomGenerator random(3);
    // The fixed angles are the awkward ones: straight down and straight up, where yaw and roll
    // share an axis, and a half turn, for which FromToRotation has no unique axis.
    std::vector<Vec3> all{{90, 40, 10}, {-90, 200, 0}, {0, 180, 0}};
    for (int i = 0; i < 100; ++i) all.push_back(random.InsideUnitSphere() * 360.0f);
    for (const Vec3& angles : all) {
        const Quat rotation = Euler(angles);
        const Vec3 forward = rotation * FORWARD;
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(forward, rotation * UP), rotation), 0.05f);
        EXPECT_LT(Distance(LookRotation(forward) * FORWARD, forward), 1e-3f);
        EXPECT_LT(Distance(FromToRotation(FORWARD, forward) * FORWARD, forward), 1e-3f);
    }
    EXPECT_EQ(LookRotation({}), Quat());
}

TEST(Space, SplitsTheGroundAlongTheRisingDiagonal) {
    // The diagonal runs from (0, 0) to (10, 10), so the raised corner leaves (5, 5) at 0; split
    // the other way it would be 2. At (7.5, 2.5) the height is 4 * (7.5 - 2.5) / 10 = 2. Points
    // outside take the nearest edge.
    HeightMap ground(2, 10);
    ground.Sample(1, 0) = 4;
    EXPECT_FLOAT_EQ(ground.HeightAt(5, 5), 0);
    EXPECT_FLOAT_EQ(ground.HeightAt(7.5f, 2.5f), 2);
    EXPECT_FLOAT_EQ(ground.HeightAt(99, -99), 4);
}

TEST(RandomNumbers, CoverAWholeRangeButForItsUpperEnd) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

} // namespace
} // namespace kelmar
