/*
 * Checks how the survivor loses and regains health, and what death does to the view, the controls
 * and the HUD. Damage comes through the controller or from a real grenade, and the results are
 * read from the stats, the sliders and MyPlayer, which points to the ragdoll once the survivor is
 * dead.
 */
#include "survivor/stats/player_stats.h"

#include <gtest/gtest.h>

#include "common/audio/audio_manager.h"
#include "common/widgets/ui_helper.h"
#include "platform/render/camera.h"
#include "support/open_ground.h"
#include "support/sound_log.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/items/inventory.h"
#include "survivor/player/player_controller.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

class Health : public testing::Test, public OpenGroundGame {
protected:
    PlayerController& survivor = player.Controller();
    PlayerStats& stats = *survivor.PlayerStats;
    UIManager& hud = *Find<UIManager>();
};

TEST_F(Health, CountsAHeadshotFourTimesHealsToTheMaximumAndDiesOnce) {
    const SoundLog sounds(TheWorld());
    survivor.TakeDamage(5, FORWARD, true, true, false);
    // A headshot of 5 counts as 20, leaving 80 of 100. Healing by 50 then stops at the maximum.
    EXPECT_EQ(hud.StatsUI.HealthSlider->Value(), 80);
    stats.RegenerateHealth(50);
    EXPECT_TRUE(stats.IsHealthMaximum());

    // 30 * 4 = 120 is more than the full health, which stops at 0. Neither the second blow nor the
    // healing may change anything after that.
    survivor.TakeDamage(30, FORWARD, true, true, false);
    survivor.TakeDamage(30, FORWARD, false, true, false);
    stats.RegenerateHealth(50);
    EXPECT_EQ(stats.currentHealth, 0);
    EXPECT_EQ(sounds.Count(AudioManager::DEAD_MALE), 1);
    RunFrames(1);
    EXPECT_EQ(MyPlayer::trans->Name(), Tags::PLAYER_RAGDOLL);
}

TEST_F(Health, AGrenadeAtItsFeetKillsTheSurvivorAndTakesTheControlsAway) {
    player.GiveItem("m26", 1);
    // A throw would normally carry the grenade out of range, so a wall 6 metres high sends it
    // back.
    AddBlock({-5, 0, 2}, {5, 6, 3});
    player.Press(Key::G, 0.4);
    ASSERT_TRUE(RunUntil([] { return MyPlayer::isDead; }, 6));
    RunFor(1);

    EXPECT_FALSE(AvatarSetup::Mine());
    EXPECT_EQ(MyPlayer::trans->Name(), Tags::PLAYER_RAGDOLL);
    EXPECT_FALSE(player.ui.IsShown("FireButton"));
    EXPECT_TRUE(player.ui.CanPress("ExitButton"));
    // The keys reach nobody any more.
    for (const Key key : {Key::W, Key::Tab, Key::Digit1, Key::G}) player.Press(key);
}

TEST_F(Health, DyingBehindAScopeGivesTheViewBack) {
    player.GiveWeapon("awp");
    player.LookDownSights();
    survivor.TakeDamage(100, {}, false, false, false);
    RunFor(1);
    EXPECT_FALSE(UIHelper::IsVisible(hud.scopeOverlay));
    // The main camera has to be found again once the scope is gone.
    EXPECT_TRUE(Camera::Main(TheWorld()));
}

} // namespace
} // namespace kelmar
