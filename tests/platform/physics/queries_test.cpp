/*
 * Checks rays, sphere casts, overlaps and closest points against known geometry and against each
 * other. Random rounds, seeded so that they repeat, compare one way of measuring with another: a
 * segment with points sampled along it, Cast with Sweep, rays at the ground with its HeightMap.
 * The remaining tests are about when a query sees a change, poses a figure or refuses its input,
 * so in them the order of calls and the places where a frame runs are part of the check.
 */
#include <gtest/gtest.h>

#include "platform/physics/character_mover.h"
#include "platform/physics/collider_group.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_body.h"
#include "platform/render/mesh.h"
#include "support/log_capture.h"
#include "support/physics_world.h"

namespace kelmar {
namespace {

/// A square of 2 m that faces -z.
Asset<Mesh> Pane() {
    return MakeAsset(
        Mesh{.vertices = {{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}}, .indices = {0, 1, 2, 0, 2, 3}});
}

TEST(PhysicsQueries, AgreeOnEveryKindOfShape) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
        float surfaceZ;
    };
    // Each stands at z = 10, scaled by 2.
    const Case cases[] = {
        {"box",
         [](Object& o) {
             // The turn by 90 degrees lays the side of 3 m across the view and leaves 1 m in
             // depth. Scaled, the middle is at 10 + 2 and half the depth is 1, hence 11; unturned,
             // the surface would be at 9.
             o.Add<BoxCollider>(Vec3{1, 1, 3}, Vec3{0, 0, 1}, Euler(0, 90, 0));
         },
         11},
        {"sphere", [](Object& o) { o.Add<SphereCollider>(0.5f); }, 9},
        {"capsule", [](Object& o) { o.Add<CapsuleCollider>(-UP, UP, 0.25f); }, 9.5f},
        {"mesh", [](Object& o) { o.Add<MeshCollider>(Pane()); }, 10},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PhysicsWorld test;
        Object& target = test.world.Create("Target", {{0, 0, 10}, {}, Vec3{2}});
        each.add(target);

        const auto hit = test.physics.Raycast({{}, FORWARD * 7.0f});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object.Get(), &target);
        EXPECT_NEAR(hit->distance, each.surfaceZ, 1e-3);
        EXPECT_LT(Distance(hit->normal, -FORWARD), 1e-3);
        EXPECT_FALSE(test.physics.Raycast({{}, FORWARD}, each.surfaceZ - 0.01f));
        EXPECT_FALSE(test.physics.Raycast({{0, 3, 0}, FORWARD}));

        const auto swept = test.physics.SphereCast({{}, FORWARD}, 0.4f, 20);
        ASSERT_TRUE(swept);
        EXPECT_NEAR(swept->distance, each.surfaceZ - 0.4f, 1e-3);
        EXPECT_LT(Distance(swept->point, hit->point), 1e-3);

        EXPECT_LT(Distance(hit->collider->ClosestPoint({}), hit->point), 1e-3);
        EXPECT_EQ(test.physics.OverlapSphere({}, each.surfaceZ + 0.01f).size(), 1);
        EXPECT_TRUE(test.physics.OverlapSphere({}, each.surfaceZ - 0.01f).empty());
        // Starting past the front surface, or already overlapping it, has to give no hit at all,
        // not one at distance 0.
        EXPECT_FALSE(test.physics.Raycast({{0, 0, each.surfaceZ + 0.1f}, FORWARD})) << "from inside";
        EXPECT_FALSE(test.physics.SphereCast({{0, 0, each.surfaceZ - 0.1f}, FORWARD}, 0.4f, 20)) << "overlapping";
    }
}

TEST(PhysicsQueries, MeasureSegmentsAsTheirNearestPoint) {
    RandomGenerator random(3);
    const auto point = [&] { return random.InsideUnitSphere() * 2.0f; };
    for (int round = 0; round < 300; ++round) {
        const geometry::Piece pieces[] = {Capsule{point(), point(), 0.1f},
                                          OrientedBox{point(), Euler(point() * 90.0f), glm::abs(point()) * 0.5f},
                                          geometry::Triangle{point(), point(), point()}};
        const Capsule segment{point(), point(), 0};
        for (const geometry::Piece& piece : pieces) {
            float nearest = INFINITE;
            // A step of 1/256 is exact in binary, so the loop reaches t = 1. Both ends lie within
            // 2 m of the origin, so samples are at most 4 / 256 = 0.0156 m apart and the nearest
            // is at most 0.0078 m off, which the tolerance of 0.01 covers.
            for (float t = 0; t <= 1; t += 1 / 256.0f) {
                const Vec3 sample = Lerp(segment.from, segment.to, t);
                nearest = std::min(nearest, geometry::Separate({sample, sample, 0}, piece).gap);
            }
            ASSERT_NEAR(std::max(geometry::Separate(segment, piece).gap, 0.0f), std::max(nearest, 0.0f), 0.01)
                << "kind " << piece.index() << ", round " << round;
        }
    }
}

TEST(PhysicsQueries, CastAtCapsulesAsTheSweepDoesWhenTheyPassClose) {
    RandomGenerator random(5);
    int hits = 0, misses = 0;
    for (int round = 0; round < 20000; ++round) {
        const Capsule capsule{random.InsideUnitSphere(), random.InsideUnitSphere(), random.Range(0.02f, 0.3f)};
        const float radius = round % 3 == 0 ? 0 : random.Range(0.0f, 0.4f);
        // Aimed past a point of the axis, at up to three times the radii together, so that many only just miss.
        const Vec3 past = Lerp(capsule.from, capsule.to, random.Range(-0.2f, 1.2f)) +
                          random.OnUnitSphere() * (capsule.radius + radius) * random.Range(0.0f, 3.0f);
        const Vec3 origin = past + random.OnUnitSphere() * random.Range(0.5f, 20.0f);
        const Ray ray{origin, Normalized(past - origin)};
        const float maxDistance = Distance(origin, past) * random.Range(0.5f, 2.0f);

        const Capsule sphere{ray.origin, ray.origin, radius};
        std::optional<geometry::Touch> swept = geometry::Sweep(sphere, ray.direction, maxDistance, capsule);
        // Sweep reports a touch at distance 0 when it begins in an overlap, where Cast reports
        // nothing, so that case is taken out before the two are compared.
        if (swept && swept->distance == 0 && geometry::Separate(sphere, capsule).gap < 0) swept.reset();
        const std::optional<geometry::Touch> cast = geometry::Cast(ray, radius, maxDistance, capsule);
        ASSERT_EQ(cast.has_value(), swept.has_value()) << "round " << round;
        if (cast) {
            // Equality is exact, so a change to the arithmetic of either Cast or Sweep may show
            // here though both remain accurate.
            ASSERT_EQ(cast->distance, swept->distance) << "round " << round;
            ++hits;
        } else {
            ++misses;
        }
    }
    // Guards the aim: if nearly all rounds hit, or nearly all missed, the agreement above would
    // prove little.
    EXPECT_GT(std::min(hits, misses), 5000);
}

TEST(PhysicsQueries, FindTheGroundWhereItsHeightMapHasIt) {
    PhysicsWorld test;
    const Asset<HeightMap> ground = test.AddGround(1000, PhysicsWorld::Hills);
    RandomGenerator random(1);
    for (int round = 0; round < 500; ++round) {
        // Every other ray is aimed at a corner where six triangles meet.
        Vec3 target{random.Range(100.0f, 900.0f), 0, random.Range(100.0f, 900.0f)};
        // Rounds to even metres, such as 101.3 to 102. The height has to be looked up after this,
        // for the corner and not for the first target.
        if (round % 2) target = glm::round(target / 2.0f) * 2.0f;
        target.y = ground->HeightAt(target.x, target.z);
        const auto down = test.physics.Raycast({target + UP * 30.0f, -UP});
        ASSERT_TRUE(down);
        ASSERT_NEAR(down->point.y, target.y, 1e-3);

        // The eye is up to 90 m aside, so with targets between 100 and 900 it stays above the 1000
        // m of ground.
        const Vec3 eye = target + Horizontal(random.OnUnitSphere()) * 90.0f + UP * 60.0f;
        const auto slanted = test.physics.Raycast({eye, target - eye});
        ASSERT_TRUE(slanted);
        ASSERT_LT(Distance(slanted->point, target), 0.02f);
    }
}

TEST(PhysicsQueries, SeeWhatChangedEarlierInTheFrame) {
    PhysicsWorld test;
    Object& near = test.AddBlock({-1, -1, 4}, {1, 1, 5}, "Near");
    test.AddBlock({-1, -1, 8}, {1, 1, 9}, "Far").SetLayer("Water");
    const auto first = [&](LayerMask layers = ALL_LAYERS, Among among = Among::All) {
        const auto hit = test.physics.Raycast({{}, FORWARD}, INFINITE, layers, among);
        return hit ? hit->object->Name() : "nothing";
    };
    EXPECT_EQ(first(), "Near");
    EXPECT_EQ(first(test.world.LayerMaskOf({"Water"})), "Far");
    const auto all = test.physics.SphereCastAll({{}, FORWARD}, 0.2f, 20);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].object->Name(), "Near");

    // No frame runs between these changes and the casts, so each cast has to notice them by
    // itself. The one exception is Destroy, which gets a frame before its effect is checked.
    near.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(first(), "Far");
    near.Get<Collider>()->SetEnabled(true);
    near.Get<Collider>()->SetTrigger(true);
    EXPECT_EQ(first(), "Near");
    EXPECT_EQ(first(ALL_LAYERS, Among::Obstacles), "Far");

    test.scenery.SetPosition({50, 0, 0});
    EXPECT_EQ(first(), "nothing");
    near.SetPosition({0, 0, 30});
    EXPECT_EQ(first(), "Near");
    near.Destroy();
    test.RunFrames(1);
    EXPECT_EQ(first(), "nothing");
}

TEST(PhysicsQueries, PoseOnlyTheFiguresThatTheyComeNear) {
    PhysicsWorld test;
    std::vector<int> posed(5);
    for (size_t i = 0; i < posed.size(); ++i) {
        Object& figure = test.world.Create("Figure", {{0, 0, 5.0f * static_cast<float>(i + 1)}});
        auto& group = figure.Add<ColliderGroup>();
        Object& head = figure.AddChild("Head").SetLayer("Shootable");
        head.Add<SphereCollider>(0.15f);
        // Keeps a reference into posed, which therefore must not grow after this.
        group.limbsNeeded.Subscribe(&head, [&head, &count = posed[i]] {
            head.SetLocalPosition({0.5f, 1.6f, 0});
            ++count;
        });
    }
    test.RunFrames(5);
    // The mask leaves out the heads' layer, so this cast hits nothing. The next one finds the
    // first head at 5 - 0.15 = 4.85, a place the head takes only once it is posed, and must not
    // pose the figures behind it on the same line.
    EXPECT_FALSE(test.physics.Raycast({{0.5f, 1.6f, 0}, FORWARD}, 100, test.world.LayerMaskOf({"Default"})));
    const auto hit = test.physics.Raycast({{0.5f, 1.6f, 0}, FORWARD});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.85f, 1e-3);
    EXPECT_EQ(posed, (std::vector{1, 0, 0, 0, 0}));

    // The head is now at (40.5, 1.6, 0), 0.78 m from the sphere's middle, and no frame has run
    // since the move.
    hit->object->Root().SetPosition({40, 0, 0});
    EXPECT_EQ(test.physics.OverlapSphere({40, 1, 0}, 1).size(), 1);
}

TEST(PhysicsQueries, RefuseWhatIsNotFinite) {
    PhysicsWorld test;
    test.AddFloor();
    Object& thing = test.world.Create("Thing", {{0, 5, 0}});
    auto& mover = thing.Add<CharacterMover>();
    auto& body = thing.Add<PhysicsBody>(BodySettings{.gravity = false});
    const Vec3 bad{0, std::nanf(""), 0};
    const LogCapture log;

    EXPECT_FALSE(test.physics.Raycast({bad, -UP}));
    EXPECT_FALSE(test.physics.SphereCast({UP, bad}, 0.1f, 5));
    EXPECT_TRUE(test.physics.SphereCastAll({UP, -UP}, INFINITE, 5).empty());
    EXPECT_TRUE(test.physics.OverlapSphere(bad, 5).empty());
    EXPECT_TRUE(IsFinite(mover.ClosestPoint(bad)));
    mover.Move(bad);
    body.AddForce(bad);
    body.AddVelocity(Vec3{INFINITE});
    test.RunFrames(5);
    // One message for each of the eight calls with a bad value, and none from the five frames
    // after them.
    EXPECT_EQ(log.Count("not finite"), 8);
    EXPECT_EQ(thing.Position(), Vec3(0, 5, 0));
}

} // namespace
} // namespace kelmar
