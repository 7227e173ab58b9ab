/*
 * Throws a limp skeleton onto hilly ground with blows of different strength and checks that it
 * stays whole and comes to rest. Each blow gets a world of its own and runs through the whole
 * sequence: pose, scale, blow, five seconds of simulation, three more until it sleeps, and last
 * the removal of its physics.
 */
#include <gtest/gtest.h>

#include "content/people/ragdoll_limbs.h"
#include "platform/physics/ragdoll_joint.h"
#include "support/physics_world.h"

namespace kelmar {
namespace {

using content::Bone;

TEST(Ragdolls, ComeToRestOnTerrainInOnePiece) {
    struct Blow {
        const char* name;
        Bone bone;
        Vec3 velocity;
    };
    const Blow blows[] = {
        {"pistol", Bone::Hips, {0, 0, -5}},    {"from behind", Bone::Hips, {2, 0, 9}},
        {"headshot", Bone::Head, {0, 0, -10}}, {"sniper", Bone::Head, {25, 0, 10}},
        {"grenade", Bone::Hips, {40, 45, 15}}, {"from above", Bone::Hips, {0, -62, 5}},
    };
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.name);
        PhysicsWorld test;
        test.physics.SetLayersCollide("Ragdoll", "Ragdoll", false);
        const Asset<HeightMap> ground = test.AddGround(1000, PhysicsWorld::Hills);
        content::Skeleton skeleton;
        const auto build = [&](Object& root) { content::MakeLimp(skeleton = content::AddSkeleton(root), "Ragdoll"); };
        Object& dead =
            test.world.Instantiate({"Dead", build}, {.position = Vec3{830, ground->HeightAt(830, 120), 120}});

        // As at a death: it takes over a pose and a scale, and then the blow.
        skeleton[Bone::RightUpperArm].SetRotation(Euler(-80, -30, 0));
        // The scale changes while the armature is inactive, so the bodies and joints meet it on
        // becoming active again.
        skeleton.armature->SetActive(false);
        dead.SetLocalScale(Vec3{1.05f});
        skeleton.armature->SetActive(true);
        skeleton[blow.bone].Get<PhysicsBody>()->AddVelocity(blow.velocity);
        // The game freezes it after five seconds.
        test.RunFor(5);

        for (size_t index = 0; index < content::BONE_COUNT; ++index) {
            const Object& bone = *skeleton.bones[index];
            const Ref<PhysicsBody> body = bone.Get<PhysicsBody>();
            if (!body) continue;
            SCOPED_TRACE(bone.Name());
            const Vec3 center = std::get<Capsule>(bone.Get<Collider>()->WorldShape()).Center();
            // Lets a limb's middle lie between 0.03 and 0.45 m above the ground: neither sunk in
            // nor held up.
            EXPECT_NEAR(center.y - ground->HeightAt(center.x, center.z), 0.24f, 0.21);
            EXPECT_LT(Length(body->Velocity()), 0.1f);
            if (bone.Get<RagdollJoint>()) {
                // Local positions leave the root's scale of 1.05 out, so a joint that held keeps
                // its rest offset within 15 mm.
                EXPECT_LT(Distance(bone.LocalPosition(), content::RestOffset(static_cast<Bone>(index))), 0.015f);
            }
        }
        test.RunFor(3);
        EXPECT_TRUE(skeleton[Bone::Hips].Get<PhysicsBody>()->IsAsleep());

        // Joints go before the bodies they tie together. After that nothing may move the bones,
        // and the head has to stay exactly where it lay.
        for (const Ref<RagdollJoint>& joint : dead.GetAllInChildren<RagdollJoint>()) joint->DestroyComponent();
        for (const Ref<PhysicsBody>& body : dead.GetAllInChildren<PhysicsBody>()) body->DestroyComponent();
        const Vec3 head = skeleton[Bone::Head].Position();
        test.RunFor(1);
        EXPECT_EQ(skeleton[Bone::Head].Position(), head);
    }
}

} // namespace
} // namespace kelmar
