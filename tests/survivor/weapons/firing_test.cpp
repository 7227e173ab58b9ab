/*
 * Works the trigger, the aim button and the reload key on open ground, and reads the outcome from
 * round counts, the blows a dummy records, the view and the player's statistics. A shot starts
 * with GiveWeapon, then RaiseWeapon or LookDownSights, then AimAt, because a weapon still at the
 * hip comes up before it fires. Game time has to be run between these steps for the weapon to
 * settle and the bullets to arrive. Loops share one game and its running statistics, so they
 * destroy their dummy and compare counts with those taken beforehand.
 */
#include <gtest/gtest.h>

#include "common/audio/sound_names.h"
#include "platform/animation/constraints.h"
#include "platform/render/camera.h"
#include "support/open_ground.h"
#include "support/sound_log.h"
#include "support/target_dummy.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar {
namespace {

constexpr MouseButton FIRE = MouseButton::Left;
constexpr MouseButton AIM = MouseButton::Right;

// GoogleTest builds a new fixture for each test, so a test starts with its own game, while the
// cases looped over inside one test share it.
class Firing : public testing::Test, protected OpenGroundGame {
protected:
    static WeaponAiming& Aiming() { return *AvatarSetup::Mine()->WeaponAiming; }
    CameraController& View() const { return *player.Controller().CameraController; }
    float SightsFieldOfView() const { return View().firstPersonCamera->Get<Camera>()->fieldOfView; }

    /// The rounds that one pull of the trigger fires.
    int Pull(double seconds, double frame = FRAME) {
        // The result is a difference in ammunition, so a reload during the pull would spoil it.
        const int before = player.HeldWeapon().ammoCount;
        player.Hold(FIRE);
        RunFor(seconds, frame);
        player.Release(FIRE);
        // Rounds that leave after the release still count: a burst begun by a short pull gets this
        // time to finish.
        RunFor(0.4, frame);
        return before - player.HeldWeapon().ammoCount;
    }

    // Fires one round and reloads from one short of full. A failed ASSERT here returns only from
    // this helper, so the caller has to check for itself that a blow was struck.
    void ShootAndReload(const Weapon& weapon, TargetDummy& dummy) {
        WeaponShooting& held = player.GiveWeapon(weapon.id);
        player.RaiseWeapon();
        // No shot leaves a weapon that was picked up less than one of its cycles ago.
        RunFor(60 / weapon.fireRate + 0.1, LONG_FRAME);
        ASSERT_TRUE(player.AimAt(dummy.Chest()));
        player.Press(FIRE);
        EXPECT_EQ(held.ammoCount, weapon.magazineCapacity - 1);
        // The bullets list holds rounds still in flight. Once it is empty the shot has struck or
        // run out, and the dummy's blows can be read.
        ASSERT_TRUE(RunUntil([&] { return !held.isBolting && held.bullets.empty(); }, 4, LONG_FRAME));

        player.Press(Key::R);
        EXPECT_TRUE(player.Hands().isReloading);
        ASSERT_TRUE(RunUntil([&] { return !player.Hands().isReloading; }, 5, LONG_FRAME));
        EXPECT_EQ(held.ammoCount, weapon.magazineCapacity);
        // Some weapons have no separate magazine. Where there is one, a reload hides it for a
        // while and has to show it again.
        EXPECT_TRUE(!held.magazine || held.magazine->IsActive());
    }

    void Strike(const Weapon& weapon, TargetDummy& dummy) {
        player.GiveWeapon(weapon.id);
        RunFor(0.3, LONG_FRAME);
        player.AimAt(dummy.Chest());
        player.Press(FIRE);
        EXPECT_TRUE(player.Hands().isMeleeAttacking);
        EXPECT_TRUE(RunUntil([&] { return !player.Hands().isMeleeAttacking; }, 3));
        // One swing lasts many frames but may wound the dummy only once.
        EXPECT_EQ(dummy.blows.size(), 1u);
    }
};

TEST_F(Firing, EveryWeaponHitsWhatIsUnderTheCrosshairAndReloads) {
    const std::vector<Asset<Weapon>> weapons = LoadAll<Weapon>(Item::WEAPON_FOLDER);
    // Without a fixed count, a folder that yields nothing would let the loop below pass without
    // testing a weapon.
    ASSERT_EQ(weapons.size(), 41u);
    for (const Asset<Weapon>& weapon : weapons) {
        SCOPED_TRACE(weapon->id);
        const bool isKnife = weapon->weaponType == Weapon::WeaponType::Knife;
        player.PlaceAt(MIDDLE);
        // A blade needs the dummy within reach, while a gun takes it at 8 m.
        TargetDummy& dummy = TargetDummy::At(MIDDLE + FORWARD * (isKnife ? 1.1f : 8));
        if (isKnife)
            Strike(*weapon, dummy);
        else
            ShootAndReload(*weapon, dummy);

        ASSERT_FALSE(dummy.blows.empty());
        // Only the first blow is compared, since a shotgun can land several pellets, each with its
        // own blow.
        EXPECT_EQ(dummy.blows[0].damage, static_cast<float>(weapon->damage));
        EXPECT_FALSE(isKnife && dummy.blows[0].isHeadshot);
        dummy.GetObject().Destroy();
    }
}

TEST_F(Firing, EachModeFiresItsShareOfOnePull) {
    const WeaponShooting& rifle = player.GiveWeapon("type89");
    player.RaiseWeapon();
    // The rate of fire is in rounds a minute: at 600, a pull of 0.8 s gives 8 rounds. One round
    // either way is allowed for where the pull falls within the cycle.
    EXPECT_NEAR(Pull(0.8), 0.8 * rifle.weapon->fireRate / 60, 1);
    // The stick steps through the modes in a ring: automatic, burst, single, and back to
    // automatic.
    player.Press(PadButton::RightStickPress);
    EXPECT_EQ(Pull(0.8), 3);
    player.Press(PadButton::RightStickPress);
    EXPECT_EQ(Pull(0.8), 1);
    player.Press(PadButton::RightStickPress);
    EXPECT_EQ(rifle.mode, WeaponSlotsManager::AUTO_MODE);
    // Statistics count rounds and not pulls. Nothing was reloaded on the way, so what is missing
    // from the full magazine is the total fired.
    EXPECT_EQ(GameManager::newPlayerStatistics.shotsFired, rifle.weapon->magazineCapacity - rifle.ammoCount);
}

// A round whose turn comes a physics step early is skipped, so only some rates of fire give whole bursts.
TEST_F(Firing, BurstsAreWholeAtAnyFrameRate) {
    for (const Asset<Weapon>& weapon : LoadAll<Weapon>(Item::WEAPON_FOLDER)) {
        if (!weapon->shootModes[WeaponSlotsManager::BURST_MODE]) continue;
        WeaponShooting& held = player.GiveWeapon(weapon->id);
        // The mode is set directly, because the number of presses that lead to it depends on the
        // modes a weapon has.
        held.mode = WeaponSlotsManager::BURST_MODE;
        player.RaiseWeapon();
        for (const int framesPerSecond : {23, 30, 47, 60, 144}) {
            RunFor(0.1);
            // At 23 frames a second the trigger is down for little more than two frames, so the
            // rest of the burst has to follow without it.
            EXPECT_EQ(Pull(0.1, 1.0 / framesPerSecond), weapon->burstAmount) << weapon->id << " at " << framesPerSecond;
        }
    }
}

TEST_F(Firing, FromTheHipTheWeaponComesUpFirst) {
    const WeaponShooting& rifle = player.GiveWeapon("ak47");
    RunFor(0.2);
    player.Hold(FIRE);
    // The trigger stays down while the weapon rises. Fifteen frames pass without a shot, and the
    // sixteenth fires the first round, taking 30 to 29.
    RunFrames(15);
    EXPECT_EQ(rifle.ammoCount, 30);
    RunFrames(1);
    EXPECT_EQ(rifle.ammoCount, 29);
    // Raising the weapon to fire must not move the view to the sights.
    EXPECT_FALSE(WeaponAiming::isFirstPersonAiming);
}

TEST_F(Firing, AnEmptyWeaponClicksOnceForEachPull) {
    player.GiveWeapon("ak47", 0);
    player.RaiseWeapon();
    const SoundLog sounds(TheWorld());
    // Held for half a second, the trigger would click many times if the sound repeated at the rate
    // of fire.
    Pull(0.5);
    Pull(0.5);
    EXPECT_EQ(sounds.Count(SoundNames::EMPTY_GUN), 2);
}

TEST_F(Firing, SightsAndScopesHitAHeadFarOff) {
    struct Case {
        const char* weapon;
        float metres;
        float fieldOfView;
    };
    // The first entry names its type so that the type of the whole list can be deduced. The others
    // are then plain braces.
    for (const Case& each : {Case{"glock17", 25, 40}, {"m416", 60, 40}, {"dragunov", 60, 22}, {"awp", 70, 11}}) {
        SCOPED_TRACE(each.weapon);
        player.PlaceAt(MIDDLE);
        TargetDummy& dummy = TargetDummy::At(MIDDLE + Vec3{5, 0, each.metres});
        const bool isScoped = player.GiveWeapon(each.weapon).weapon->scopeZoom > 0;
        player.LookDownSights();
        // The field of view is compared exactly below, so the change to the sights has to be
        // complete by then.
        RunFor(1.4, LONG_FRAME);
        EXPECT_EQ(SightsFieldOfView(), each.fieldOfView);
        EXPECT_EQ(Find<UIManager>()->scopeOverlay->alpha > 0, isScoped);

        // The statistics run on from case to case, so the count before the shot is the base for
        // the one after it.
        const int headShots = GameManager::newPlayerStatistics.headShots;
        ASSERT_TRUE(player.AimAt(dummy.Head()));
        player.Press(FIRE);
        RunFor(0.3);
        ASSERT_EQ(dummy.blows.size(), 1u);
        EXPECT_TRUE(dummy.blows[0].isHeadshot);
        EXPECT_EQ(GameManager::newPlayerStatistics.headShots, headShots + 1);
        dummy.GetObject().Destroy();
    }
}

TEST_F(Firing, TheAimButtonGoesToTheSightsAndThenLowersTheWeapon) {
    player.GiveWeapon("ak47");
    player.RaiseWeapon();
    player.Press(AIM);
    EXPECT_TRUE(WeaponAiming::isFirstPersonAiming);
    EXPECT_FALSE(View().isSwitchingCam) << "a raised weapon needs no time to come up";

    // The second press goes past the raised position: it leaves the sights and lowers the weapon
    // in one go.
    player.Press(AIM);
    EXPECT_FALSE(WeaponAiming::isFirstPersonAiming);
    EXPECT_FALSE(Aiming().isAiming);
    player.Press(AIM);
    EXPECT_FALSE(Aiming().isAiming) << "a click counts only while the weapon is at rest";
}

TEST_F(Firing, TheSightsStayOnTheAimWhileWalking) {
    player.GiveWeapon("m416");
    player.LookDownSights();
    RunFor(0.3);
    const Vec3 steady = player.LineOfSight().direction;
    player.Hold(Key::D);
    float worst = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        // Keeps the largest deviation of any frame, so a single jerk in the stride fails the test
        // even if the aim comes back.
        worst = std::max(worst, Angle(steady, player.LineOfSight().direction));
    }
    EXPECT_LT(worst, 1);
}

TEST_F(Firing, ABoltIsWorkedOutsideTheScopeAndBlocksTheNextShot) {
    const WeaponShooting& rifle = player.GiveWeapon("awp", 2);
    player.LookDownSights();
    RunFor(1.4, LONG_FRAME);
    player.Press(FIRE);
    // The scope stays up for 1.1 s after the shot and is gone by 1.6 s, while the bolt is still
    // being worked.
    RunFor(1.1, LONG_FRAME);
    EXPECT_TRUE(WeaponAiming::isFirstPersonAiming);
    RunFor(0.5, LONG_FRAME);
    EXPECT_FALSE(WeaponAiming::isFirstPersonAiming);
    // This press falls into the bolt's movement and must be lost, so one of the two rounds
    // remains.
    player.Press(FIRE);
    EXPECT_EQ(rifle.ammoCount, 1);

    ASSERT_TRUE(RunUntil([&] { return !rifle.isBolting; }, 1));
    player.Press(FIRE);
    EXPECT_EQ(rifle.ammoCount, 0);
    // With nothing left to chamber, the last shot starts no bolt movement.
    EXPECT_FALSE(rifle.isBolting) << "after the last round";
}

TEST_F(Firing, RecoilFollowsThePatternAndTheStanceAtAnySensitivity) {
    struct Case {
        int pose;
        float sensitivity;
        float stability;
    };
    for (const Case& each : {Case{PlayerAnimator::POSE_UP, 1, 1},
                             {PlayerAnimator::POSE_UP, 0.4f, 1},
                             {PlayerAnimator::POSE_CROUCH, 1, 0.5f}}) {
        player.TakeStance(each.pose);
        const WeaponShooting& pistol = player.GiveWeapon("colt1911");
        player.RaiseWeapon();
        RunFor(0.3);
        View().SetSensitivity(each.sensitivity);
        const Vec2 before = View().currentLookingPos;
        // One frame on the trigger fires a single round, so the view moves by one step of the
        // pattern.
        Pull(FRAME);
        // Stability scales the kick: a pattern entry of (0, 2) lifts the view by 0.4 standing and
        // by 0.2 crouching. Sensitivity is absent from the sum, so 0.4 and 1 must give the same
        // result.
        const Vec2 expected = pistol.weapon->recoilPattern[1] * each.stability * 0.2f;
        EXPECT_NEAR(Distance(View().currentLookingPos - before, expected), 0, 0.01f) << each.sensitivity;
    }
}

TEST_F(Firing, BulletsDropAndPelletsDoNotCarry) {
    const WeaponShooting& shotgun = player.GiveWeapon("spas12");
    player.RaiseWeapon();
    // A distant wall gives the shots their direction, and then gets out of their way.
    Object& wall = AddBlock({-20, 0, 140}, {20, 40, 141});
    ASSERT_TRUE(player.AimAt(MIDDLE + Vec3{0, 30, 140}));
    wall.Destroy();
    RunFor(0.4);
    player.Press(FIRE);
    // Pellets are separate bullets in the list. The signed size avoids comparing a signed with an
    // unsigned number.
    EXPECT_EQ(std::ssize(shotgun.bullets), shotgun.weapon->pelletsPerShot);
    RunFor(0.55);
    EXPECT_TRUE(shotgun.bullets.empty());

    // After 125 m, half a second, a slow bullet has fallen by 1.2 m: from the head to the hips.
    player.GiveWeapon("colt1911");
    player.LookDownSights();
    TargetDummy& dummy = TargetDummy::At(MIDDLE + FORWARD * 125.0f);
    ASSERT_TRUE(player.AimAt(dummy.Head()));
    player.Press(FIRE);
    // Covering 125 m in half a second means 250 m/s, so after 0.4 s the bullet is only about 100 m
    // out. The next 0.2 s bring it to the dummy.
    RunFor(0.4);
    EXPECT_TRUE(dummy.blows.empty());
    RunFor(0.2);
    ASSERT_EQ(dummy.blows.size(), 1u);
    EXPECT_FALSE(dummy.blows[0].isHeadshot);
}

} // namespace
} // namespace kelmar
