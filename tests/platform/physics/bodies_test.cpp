/*
 * Checks rigid bodies, joints, collision reports and triggers through the physics world. Most
 * tests drop or push something, run a stretch of time and compare the result with simple
 * mechanics. A Witness on an object records which others it met and may react by destroying them,
 * which puts changes inside physics callbacks to the test. Movement is worked out in fixed steps
 * of 0.02 s, independent of the length of a frame.
 */
#include <gtest/gtest.h>

#include "platform/physics/character_mover.h"
#include "platform/physics/collider_group.h"
#include "platform/physics/listeners.h"
#include "platform/physics/ragdoll_joint.h"
#include "platform/render/mesh.h"
#include "support/physics_world.h"

namespace kelmar {
namespace {

// Writes down each encounter as a sign and a name: + for entering a trigger, - for leaving it, !
// for a collision. The name is that of the object holding the collider, so a child is named and
// not its parent.
class Witness final : public Component, public TriggerListener, public CollisionListener {
public:
    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnCollisionEnter(const Collision& collision) override {
        speeds.push_back(collision.relativeSpeed);
        Note("!", *collision.other);
    }

    std::string seen;
    std::vector<float> speeds;
    std::function<void(Collider&)> reaction;

private:
    void Note(const char* sign, Collider& other) {
        seen += sign + other.GetObject().Name();
        // The reaction comes last because it may destroy the witness's own object.
        if (reaction) reaction(other);
    }
};

PhysicsBody& AddBall(World& world, Vec3 position, const BodySettings& settings, float radius = 0.04f) {
    Object& ball = world.Create("Ball", {position});
    ball.Add<SphereCollider>(radius);
    return ball.Add<PhysicsBody>(settings);
}

TEST(Bodies, TakeAForceForOneStepAndAVelocityChangeWhateverTheMass) {
    PhysicsWorld test;
    PhysicsBody& pushed = AddBall(test.world, {}, {.mass = 0.2f, .gravity = false});
    PhysicsBody& heavy = AddBall(test.world, UP, {.mass = 50, .drag = 0.5f, .gravity = false});
    PhysicsBody& fixed = AddBall(test.world, -UP, {.kinematic = true});
    // A force acts for a single step: 140 / 0.2 kg * 0.02 s = 14 m/s.
    pushed.AddForce(FORWARD * 140.0f);
    // A velocity change ignores the mass of 50. Drag of 0.5 over 2 s then leaves 10 / e, about
    // 3.68 m/s.
    heavy.AddVelocity(FORWARD * 10.0f);
    fixed.AddVelocity(FORWARD);
    test.RunFor(2);
    EXPECT_NEAR(pushed.Velocity().z, 14, 1e-3);
    EXPECT_NEAR(heavy.Velocity().z, 10 / std::numbers::e, 0.05);
    // A kinematic body does not take up the velocity it is given.
    EXPECT_EQ(fixed.GetObject().Position(), -UP);

    // Frames are shorter than steps, and it still moves evenly in each.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = pushed.GetObject().Position().z;
        test.RunFrames(1, 1 / 144.0);
        // A frame of 1/144 s is about a third of a step, so positions between steps must be
        // interpolated for each frame to gain 14 / 144 m.
        EXPECT_NEAR(pushed.GetObject().Position().z - before, 14 / 144.0, 1e-3);
    }
    // Setting the position leaves the velocity alone, so a second later the ball is 14 m further
    // on, give or take one step of 0.28 m.
    pushed.GetObject().SetPosition({5, 0, 0});
    test.RunFor(1);
    EXPECT_LT(Distance(pushed.GetObject().Position(), {5, 0, 14}), 0.3f);
}

TEST(Bodies, FastSmallOnesDoNotTunnel) {
    // Three kinds of ground: a box 2 cm thick, a height map, and a grid of flat squares whose
    // seams a body may cross.
    const std::function<void(PhysicsWorld&)> grounds[] = {
        [](PhysicsWorld& test) {
            test.AddBlock({0, -0.02f, 0}, {200, 0, 200});
        },
        [](PhysicsWorld& test) { test.AddGround(200, [](float, float) { return 0.0f; }); },
        [](PhysicsWorld& test) {
            const Asset<Mesh> square = MakeAsset(
                Mesh{.vertices = {{{0, 0, 0}}, {{0, 0, 1}}, {{1, 0, 1}}, {{1, 0, 0}}}, .indices = {0, 1, 2, 0, 2, 3}});
            for (int z = 0; z < 200; z += 10)
                for (int x = 0; x < 200; x += 10)
                    test.scenery.AddChild("Slab", {Vec3{x, 0, z}, {}, Vec3{10}}).Add<MeshCollider>(square);
        },
    };
    for (const auto& addGround : grounds) {
        PhysicsWorld test;
        addGround(test);
        std::vector<PhysicsBody*> thrown;
        // At 200 m/s a ball of 8 cm covers 4 m in one step, far more than the thickness of the
        // ground.
        for (const float speed : {5.0f, 14.0f, 40.0f, 200.0f}) {
            // The start depends on the speed, which keeps the throws clear of one another; each
            // rifle starts 9 m ahead of its ball.
            const Vec3 start{80 + speed / 4, 3, 80};
            thrown.push_back(&AddBall(test.world, start, {.mass = 0.2f, .continuous = true}));
            thrown.back()->AddVelocity({0, -speed, 1});
            Object& rifle = test.world.Create("Rifle", {start + FORWARD * 9.0f, Euler(speed, 30, 90)});
            rifle.Add<BoxCollider>(Vec3{0.04f, 0.15f, 0.9f});
            thrown.push_back(&rifle.Add<PhysicsBody>(BodySettings{.mass = 3, .continuous = true}));
            // Any faster, and the rifle would ricochet off the edge of the ground.
            thrown.back()->AddVelocity({0, -std::min(speed, 60.0f), 1});
        }
        test.RunFor(20);
        for (const PhysicsBody* body : thrown) {
            SCOPED_TRACE(testing::Message() << body->GetObject().Name() << " on ground " << &addGround - grounds);
            // The band runs from 0.01 to 0.08: a ball rests at 0.04, a rifle at 0.02 on its flat
            // side or 0.075 on its narrow one. Whatever fell through is far below.
            EXPECT_NEAR(body->GetObject().Position().y, 0.045f, 0.035);
            EXPECT_TRUE(body->IsAsleep());
        }
    }
}

TEST(Bodies, RestOnTheSameTrianglesAsQueriesSee) {
    PhysicsWorld test;
    // One cell is folded along its diagonal: split the other way, it would be a trough instead of a ridge.
    const auto ground = test.AddGround(8, [](float x, float z) { return x == z ? 1.0f : 0.0f; });
    Object& mine = test.world.Create("Mine", {{3, 2, 3}});
    // The body goes on the parent and takes its shape from the colliders of its children.
    mine.AddChild("Casing").Add<BoxCollider>(Vec3{0.3f, 0.1f, 0.3f});
    mine.AddChild("Fuse", {{0, 0.1f, 0}}).Add<SphereCollider>(0.05f);
    auto& body = mine.Add<PhysicsBody>(BodySettings{.bounciness = 0, .frozenRotation = true});
    test.RunFor(1);
    // The casing is 0.1 high and centred on the mine, so the mine rests 0.05 above the ridge. Its
    // frozen rotation keeps it from tipping off.
    EXPECT_NEAR(mine.Position().y, ground->HeightAt(3, 3) + 0.05f, 0.03);
    EXPECT_LT(Angle(mine.Rotation(), Quat{}), 0.1f);

    body.DestroyComponent();
    // Gives the removal a frame to take effect. After that the mine has colliders but no body, so
    // it stays in the air where it is put.
    test.RunFrames(1);
    mine.SetPosition({3, 5, 3});
    test.RunFor(0.5);
    EXPECT_EQ(mine.Position().y, 5);
}

TEST(Bodies, ReportEachImpactOnceWithItsSpeedAndKeepToTheLayerTable) {
    PhysicsWorld test;
    auto& floor = test.AddFloor().Add<Witness>();
    // The crate starts inside this block and falls out through its bottom, which works only
    // because their layers do not collide.
    test.AddBlock({-1, 0.5f, -1}, {1, 3, 1}, "Owner").SetLayer("Player");
    test.physics.SetLayersCollide("Default", "Player", false);
    Object& crate = test.world.Create("Crate", {{0, 2.1f, 0}});
    crate.AddChild("Lid").Add<SphereCollider>(0.1f);
    auto& witness = crate.Add<Witness>();
    crate.Add<PhysicsBody>(BodySettings{.bounciness = 0, .continuous = true});
    test.RunFor(5);
    EXPECT_EQ(witness.seen, "!Floor");
    // The floor hears of the child that holds the collider, while the crate's own witness hears of
    // impacts on that child.
    EXPECT_EQ(floor.seen, "!Lid");
    // The sphere's underside starts at 2 m, so it lands at sqrt(2 * 9.81 * 2) = 6.26 m/s. Lying
    // there for the remaining seconds adds no further report.
    EXPECT_NEAR(witness.speeds.at(0), std::sqrt(2 * 9.81f * 2), 0.3);
}

TEST(Bodies, JointsStopAtTheirLimitsAboutEachAxis) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float push : {-1.0f, 1.0f}) {
            PhysicsWorld test;
            Vec3 about{0}, along{0};
            // The limb points along the axis after the one it turns about, so the two are at right
            // angles and the push has leverage.
            about[axis] = along[(axis + 1) % 3] = 1;
            // The trunk is tilted, so the limits hold only if they are measured in its frame and
            // not in the world's. Its great mass and frozen rotation make it a firm anchor.
            Object& trunk = test.world.Create("Trunk", {{}, Euler(20, 50, 0)});
            trunk.Add<SphereCollider>(0.1f);
            auto& anchor = trunk.Add<PhysicsBody>(BodySettings{.mass = 1e4f, .gravity = false, .frozenRotation = true});
            Object& limb = trunk.AddChild("Limb");
            limb.Add<CapsuleCollider>(Vec3{0}, along * 0.4f, 0.06f);
            auto& body = limb.Add<PhysicsBody>(BodySettings{.mass = 2, .gravity = false});
            // The limits are -20 to 120 degrees about the tested axis and zero about the other
            // two.
            limb.Add<RagdollJoint>(anchor, JointLimits{about * -20.0f, about * 120.0f});
            for (int step = 0; step < 100; ++step) {
                // The push is square to the limb and turns with it. It has to be repeated because
                // a force lasts one step.
                body.AddForce(limb.Rotation() * (AngleAxis(90, about) * along) * (push * 10));
                test.RunFrames(1, 0.02);
            }
            EXPECT_LT(Angle(limb.LocalRotation(), Euler(about * (push > 0 ? 120.0f : -20.0f))), 3) << axis << push;
        }
    }
}

TEST(Triggers, ReportTheMoverAndLimbsButNotTheScenery) {
    PhysicsWorld test;
    test.AddFloor();
    Object& exit = test.AddBlock({-2, -0.5f, 4}, {2, 3, 8});
    exit.Get<Collider>()->SetTrigger(true);
    auto& witness = exit.Add<Witness>();
    auto& mover = test.world.Create("Avatar", {{0, 0.92f, 0}}).Add<CharacterMover>();
    Object& figure = test.world.Create("Infected");
    figure.Add<ColliderGroup>();
    figure.AddChild("Leg").Add<BoxCollider>(Vec3{0.2f});
    Object& door = test.world.Create("Door");
    door.Add<BoxCollider>(Vec3{1}, Vec3{}, Euler(0, 45, 0));
    // Returns just what the change caused: the record is cleared first, and 0.1 s is time enough
    // for a few steps.
    const auto after = [&](const Action& change) {
        witness.seen.clear();
        change();
        test.RunFor(0.1);
        return witness.seen;
    };
    // The floor already reaches into the trigger, yet it is not reported.
    EXPECT_EQ(after([] {}), "");
    EXPECT_EQ(after([&] { mover.Move(FORWARD * 5.0f); }), "+Avatar");
    EXPECT_EQ(after([&] { figure.SetPosition({1, 0, 6}); }), "+Leg");
    // The door is turned by 45 degrees, so a flat side faces the trigger's corner at (2, 4). From
    // (2.5, 3.5) the corner is 0.71 away, more than the half width of 0.5, although the bounding
    // boxes overlap. From (2.3, 3.7) it is 0.42, and they touch.
    EXPECT_EQ(after([&] { door.SetPosition({2.5f, 1, 3.5f}); }), "");
    EXPECT_EQ(after([&] { door.SetPosition({2.3f, 1, 3.7f}); }), "+Door");
    EXPECT_EQ(after([&] { mover.Move(FORWARD * 5.0f); }), "-Avatar");
    // Something destroyed inside a trigger does not count as leaving it.
    EXPECT_EQ(after([&] { figure.Destroy(); }), "");
    EXPECT_EQ(test.physics.OverlapSphere({0, 1, 9}, 1.5f, ALL_LAYERS).size(), 3) << "floor, trigger and mover";
}

TEST(Triggers, AMineIsArmedAtRestAndAnythingMayBeDestroyedFromACallback) {
    PhysicsWorld test;
    const Ref<Object> floor = test.AddFloor();
    const Ref<Object> mine = test.world.Create("Mine", {{0, 0.5f, 0}});
    auto& casing = mine->Add<BoxCollider>(Vec3{0.3f, 0.1f, 0.3f});
    auto& body = mine->Add<PhysicsBody>();
    test.RunFor(3);
    // The mine has come to rest and changes from a falling body to a kinematic trigger. The frame
    // in between lets the old body go before a new one is added.
    body.DestroyComponent();
    casing.SetTrigger(true);
    test.RunFrames(1);
    mine->Add<PhysicsBody>(BodySettings{.gravity = false, .kinematic = true});
    int explosions = 0;
    mine->Add<Witness>().reaction = [&](Collider& other) {
        ++explosions;
        // What was touched is a leg, so the root is destroyed to take the whole figure along.
        other.GetObject().Root().Destroy();
        mine->Destroy();
    };
    const Ref<Object> figure = test.world.Create("Infected", {mine->Position()});
    figure->Add<ColliderGroup>();
    // Both legs lie in the trigger from the start, but the first report destroys figure and mine,
    // so there must be one explosion and not two.
    for (const float x : {-0.1f, 0.1f}) figure->AddChild("Leg", {{x, 0, 0}}).Add<SphereCollider>(0.1f);

    const Ref<Object> ball = AddBall(test.world, {5, 1, 0}, {}, 0.2f).GetObject();
    // On landing, the ball removes the floor beneath it and then itself, in the middle of the
    // collision report.
    ball->Add<Witness>().reaction = [&](Collider& other) {
        other.GetObject().SetActive(false).Destroy();
        ball->SetActive(false).Destroy();
    };
    // The second ball starts at the same height and so reaches the floor in the same step, when
    // that floor may already have been destroyed.
    AddBall(test.world, {7, 1, 0}, {}, 0.2f);
    test.RunFor(1);
    EXPECT_EQ(explosions, 1);
    // A Ref becomes empty once its object is destroyed, so this shows that all four are gone.
    EXPECT_FALSE(mine || figure || ball || floor);
}

} // namespace
} // namespace kelmar
