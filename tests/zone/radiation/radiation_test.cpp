/*
 * Puts a radiation cloud near the player and measures what it does to health, screen overlay and
 * hiss. ReleaseCloud sets the speed before Init sends the cloud off from the first start point.
 * The tests choose that speed to hold the cloud still, hurry it to its end or let it creep while
 * the jet passes.
 */
#include <gtest/gtest.h>

#include "platform/audio/sound_source.h"
#include "support/sound_log.h"
#include "support/zone_game.h"
#include "zone/hud/ui_manager.h"
#include "zone/radiation/plane.h"
#include "zone/radiation/radiation_controller.h"

namespace kelmar {
namespace {

RadiationController& ReleaseCloud(float metresPerStep) {
    RadiationController& cloud = *Instantiate(RadiationController::TEMPLATE)->Get<RadiationController>();
    cloud.radiationSpeed = metresPerStep;
    cloud.Init(RadiationController::START_POINTS[0]);
    return cloud;
}

TEST(Radiation, HurtsMoreTowardsTheCentre) {
    ArenaGame game;
    RadiationController& cloud = ReleaseCloud(0);
    const Ref<SoundSource> hiss = cloud.GetObject().Get<SoundSource>();
    game.RunFor(5); // The bombs fall from here on, and must not keep the hiss from starting.

    struct Case {
        float metres, damage, overlay, volume;
    };
    // The first three distances lie just beside 800 and 500 metres, and the last, just outside,
    // must bring the overlay and the hiss back to zero.
    for (const Case each : {Case{799.9f, 0.25f, 0.75f, 0.15f}, Case{500.1f, 0.5f, 0.9f, 0.2f},
                            Case{499.9f, 2, 1, 0.25f}, Case{800.1f, 0, 0, 0}}) {
        SCOPED_TRACE(each.metres);
        cloud.GetObject().SetPosition(game.player.Avatar().Position() - FORWARD * each.metres);
        const float before = Health();
        game.RunFor(3);
        // Three seconds bring six doses: at 499.9 metres 6 times 2 is 12, give or take one dose
        // for a tick at the edge of the interval.
        EXPECT_NEAR(before - Health(), each.damage * 6, each.damage);
        EXPECT_NEAR(Find<UIManager>()->radiationOverlay->color.a, each.overlay, 0.01f);
        EXPECT_EQ(hiss->IsPlaying() ? hiss->volume : 0, each.volume);
    }
}

TEST(Radiation, StopsHurtingAtItsEndPoint) {
    ArenaGame game;
    const RadiationController& cloud = ReleaseCloud(100);
    ASSERT_TRUE(game.RunUntil([&] { return !cloud.isMoving; }, 5));
    const float health = Health();
    // Shows that there was harm on the way, without which the unchanged health below would prove
    // nothing.
    EXPECT_LT(health, 100);
    game.RunFor(2);
    EXPECT_EQ(Health(), health);
}

TEST(Radiation, ComesWithAJetAndBombsAlsoForADeadPlayer) {
    ArenaGame game;
    SoundLog sounds(TheWorld());
    KillLocalPlayer();
    game.RunFrames(2);
    const RadiationController& cloud = ReleaseCloud(1);
    const Ref<Plane> jet = Find<Plane>();
    EXPECT_EQ(jet->GetObject().Position(), arena::START + Vec3(0, 100, arena::CLOUD_START));

    game.RunFor(29.5, TestGame::LONG_FRAME);
    // At 1 metre a step, two steps a second give about 59 metres in 29.5 seconds, within the 6
    // allowed around 60.
    EXPECT_NEAR(cloud.GetObject().Position().z, arena::START.z + arena::CLOUD_START + 60, 6);
    EXPECT_GT(jet->GetObject().Position().z, 2000);
    EXPECT_EQ(sounds.Count(cloud.boombClip->name), 4);
    EXPECT_EQ(sounds.Count(jet->GetObject().Get<SoundSource>()->clip->name), 1);
    game.RunFor(1);
    EXPECT_FALSE(jet);
}

} // namespace
} // namespace kelmar
