/*
 * Checks the body that replaces a figure at death: how the blow moves it, whether it looks like
 * the living one, and when its physics and the body itself go. The infected tests dress a model,
 * spawn its ragdoll at the same pose and keep the model for comparison. The survivor's own body is
 * tested in a full game, where camera and hearing have to pass over to it.
 */
#include "survivor/ragdoll/ragdoll.h"

#include <gtest/gtest.h>

#include "common/tools/development_aids.h"
#include "content/people/infected_figure.h"
#include "platform/audio/sound_listener.h"
#include "platform/core/door.h"
#include "platform/physics/ragdoll_joint.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/dressed_figure.h"
#include "support/open_ground.h"
#include "support/test_world.h"
#include "survivor/player/player_controller.h"

namespace kelmar {
namespace {

class InfectedBody : public testing::Test, public TestWorld {
protected:
    InfectedBody() {
        PrepareForPeople(world);
        // The box is 2 high and centred 1 below the origin, so its top lies at height 0.
        world.Create("Floor", {-UP}).Add<BoxCollider>(Vec3{100, 2, 100});
        content::DressAsInfected(model, "Zombie03_A");
        // The scale and the material set here are what the ragdoll must take over from this very
        // figure.
        model.SetLocalScale(Vec3{1.05f});
        model.Child(1)->Get<ModelRenderer>()->SetMaterial(
            content::LoadInfectedMaterials(content::InfectedFamily::Worker)[2]);
        RunFor(0.5);
    }

    // Spawns the ragdoll where the model stands and then passes the blow to Init, with a fixed 40
    // for every fall. The model stays in the world.
    Ragdoll& Fell(Vec3 direction, bool isHeadshot, bool isExplosion) {
        const RagdollSetup& setup = *model.Get<RagdollSetup>();
        Ragdoll& body =
            *Instantiate(*setup.ragdoll, {.position = model.Position(), .rotation = model.Rotation()}).Get<Ragdoll>();
        body.Init(setup, direction, 40, isHeadshot, isExplosion);
        return body;
    }

    // Initialised before the constructor's body runs, which is why the body can dress it straight
    // away.
    Object& model = world.Create("Infected", {{}, Euler(0, 70, 0)});
};

TEST_F(InfectedBody, TakesTheBlowWhereItWasHit) {
    struct Case {
        bool isHeadshot, isExplosion;
        Vec3 head, hips;
    };
    // The head or the hips move at ten times the direction, 0.8 becoming 8. The upward part, 0.6
    // becoming 6, counts only for an explosion, and a headshot leaves the hips at rest.
    for (const Case& each :
         {Case{true, false, {0, 0, 8}, {}}, {false, false, {}, {0, 0, 8}}, {false, true, {}, {0, 6, 8}}}) {
        const Ragdoll& body = Fell({0, 0.6f, 0.8f}, each.isHeadshot, each.isExplosion);
        EXPECT_LT(Distance(body.head->Get<PhysicsBody>()->Velocity(), each.head), 0.001f);
        EXPECT_LT(Distance(body.hips->Get<PhysicsBody>()->Velocity(), each.hips), 0.001f);
    }
}

TEST_F(InfectedBody, LooksLikeTheLivingOneFallsStiffensAndGoes) {
    // A Ref rather than a reference, because the body is destroyed before the test ends.
    const Ref<Ragdoll> body = Fell(FORWARD, false, false);
    const Object& root = body->GetObject();
    EXPECT_EQ(root.LocalScale(), model.LocalScale());
    EXPECT_LT(Angle(body->head->Rotation(), model.Get<RagdollSetup>()->head->Rotation()), 0.2f);
    for (const int level : {1, 2, 3}) {
        const ModelRenderer &dead = *root.Child(level)->Get<ModelRenderer>(),
                            &alive = *model.Child(level)->Get<ModelRenderer>();
        EXPECT_EQ(dead.GetMesh(), alive.GetMesh());
        EXPECT_EQ(dead.GetMaterial(), alive.GetMaterial());
    }

    RunFor(4.9);
    EXPECT_NEAR(body->head->Position().y, 0.15f, 0.15f);
    EXPECT_GT(body->hips->Position().z, 0.3f);
    EXPECT_TRUE(root.GetInChildren<PhysicsBody>());
    // Crosses the five-second mark, when the bodies and joints are removed and the corpse stiffens
    // as it lies.
    RunFor(0.2);
    EXPECT_FALSE(root.GetInChildren<PhysicsBody>() || root.GetInChildren<RagdollJoint>());
    // Brings the time to 59.6 seconds, with the corpse still there. The next second takes it past
    // 60, when it has to be gone. The longer frames of 0.05 keep the wait cheap.
    RunFor(54.5, 0.05);
    EXPECT_TRUE(body);
    RunFor(1, 0.05);
    EXPECT_FALSE(body);
}

TEST(OwnBody, KeepsTheOutfitTheCameraAndTheEarsAfterADeathBehindTheSights) {
    OpenGroundGame game;
    game.player.GiveWeapon("m416");
    game.player.LookDownSights();
    game.player.Controller().TakeDamage(100, FORWARD, false, false, false);
    game.RunFor(14, PlayedGame::LONG_FRAME);

    const Ref<Ragdoll> body = Find<Ragdoll>();
    ASSERT_TRUE(body);
    const Object& camera = Camera::Main(TheWorld())->GetObject();
    EXPECT_TRUE(camera.Get<SoundListener>()->IsRunning());
    EXPECT_EQ(camera.Get<CameraFollow>()->target, body->head);
    // The search includes inactive objects, so switching the sights' camera off would not be
    // enough.
    EXPECT_FALSE(FindByName("FirstPersonCamera", Search::IncludeInactive));
    EXPECT_EQ(body->GetObject().FindChild("Backpack")->Get<ModelRenderer>()->GetMesh()->name, "Rucksack");

    EXPECT_TRUE(body->hips->Get<PhysicsBody>());
    // The survivor's body loses its physics too but stays in the world, 144 seconds after the
    // blow.
    game.RunFor(130, 0.1);
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->hips->Get<PhysicsBody>());
}

} // namespace
} // namespace kelmar
