/*
 * Follows grenades and mines from the held key to the blast. Throw presses the key and waits for
 * the thrown object, and target dummies placed around it record each blow. Refs show whether an
 * object has gone off, as they turn false when it is destroyed. Much of the waiting uses long
 * frames.
 */
#include <gtest/gtest.h>

#include "common/audio/sound_names.h"
#include "support/open_ground.h"
#include "support/sound_log.h"
#include "support/target_dummy.h"
#include "survivor/items/inventory.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/throwables/grenade.h"
#include "survivor/throwables/landmine.h"
#include "survivor/throwables/object_launcher.h"
#include "survivor/weapons/active_weapon.h"

namespace kelmar {
namespace {

class Throwing : public testing::Test, protected OpenGroundGame {
protected:
    std::string Selected() const {
        // The launcher has no item when nothing throwable is carried, so this is checked before
        // the id is read.
        const Asset<Item>& item = player.Controller().objectLauncher->item;
        return item ? item->id : "";
    }

    // Waits up to a second after the key is released, because the object appears only later in the
    // throw. It returns an empty Ref if none comes, so callers assert the result first.
    template <class Thrown>
    Ref<Object> Throw(double heldSeconds) {
        player.Press(Key::G, heldSeconds);
        if (!RunUntil([] { return static_cast<bool>(Find<Thrown>()); }, 1)) return {};
        return Find<Thrown>()->GetObject();
    }

    /// As another peer's would appear: nobody has thrown it.
    static Ref<Object> PlaceMine(Vec3 place) {
        return Instantiate(ObjectLauncher::THROWABLE_PREFABS + std::string("landmine01"), {.position = MIDDLE + place});
    }
};

TEST(ThrowStrength, GrowsInWholeStepsWithTheTimeHeld) {
    // The values fit a line from 3 to 7 over 1.5 seconds, rounded to whole steps: 0.3 seconds give
    // 3.8 and so 4, while 0.5625 give exactly 4.5 and must still be 4. Longer holds stay at 7.
    for (const auto& [seconds, strength] : {std::pair{0.0f, 3}, {0.3f, 4}, {0.5625f, 4}, {0.75f, 5}, {1.5f, 7}, {9, 7}})
        EXPECT_EQ(ObjectLauncher::ConvertThrowValue(seconds), strength) << seconds;
}

TEST_F(Throwing, AGrenadeFliesBouncesAndHurtsByDistance) {
    const SoundLog sounds(TheWorld());
    player.GiveItem("m26", 1);
    const Ref<Object> grenade = Throw<Grenade>(0.35);
    ASSERT_TRUE(grenade);
    EXPECT_EQ(Selected(), "");
    RunFor(3.8, LONG_FRAME);
    const Vec3 landed = grenade->Position();
    EXPECT_GT(landed.z, 8) << "even the weakest throw carries it out of range";
    EXPECT_EQ(sounds.Count(SoundNames::GRENADE_PIN_01), 1);
    EXPECT_GE(sounds.Count(SoundNames::GRENADE_GROUND_IMPACT), 1);

    // The dummies are set up only once the grenade has come to rest, since the distances of 3, 6
    // and 9 metres are measured from there.
    const TargetDummy& near = TargetDummy::At(landed + RIGHT * 3.0f);
    const TargetDummy& far = TargetDummy::At(landed + RIGHT * 6.0f);
    const TargetDummy& safe = TargetDummy::At(landed + RIGHT * 9.0f);
    // The survivor stands as far away as the middle dummy, on the other side, and loses the same
    // 5.
    player.PlaceAt(landed - RIGHT * 6.0f);
    RunFor(0.25);
    EXPECT_FALSE(grenade);
    ASSERT_EQ(near.blows.size(), 2u) << "one for the head and one for the body";
    EXPECT_EQ(near.blows[0].damage, 250);
    EXPECT_TRUE(near.blows[0].isExplosion);
    EXPECT_EQ(far.blows.at(0).damage, 5);
    EXPECT_TRUE(safe.blows.empty());
    EXPECT_EQ(player.Controller().PlayerStats->currentHealth, 95);
}

TEST_F(Throwing, TheItemThatWasSelectedIsThrownIfItIsStillCarried) {
    player.GiveItem("m26", 2);
    player.GiveItem("landmine01", 1);
    player.Press(Key::G);
    EXPECT_EQ(Selected(), "landmine01");
    player.Press(Key::G);
    ASSERT_EQ(Selected(), "m26");

    player.Press(Key::G, 0.4);
    // Changes the selection while the grenade is still in hand, and the grenade must be thrown all
    // the same.
    player.Hands().OnSelectNextThrowableObject();
    RunFor(1.6, LONG_FRAME);
    EXPECT_TRUE(Find<Grenade>());
    EXPECT_EQ(Inventory::instance->GetItemTotalAmount("m26"), 1);

    player.Press(Key::G, 0.4);
    ASSERT_TRUE(player.Hands().isThrowing);
    // Takes away the mine in mid-throw. Nothing may leave the hand, not even the grenade that
    // becomes the selected item.
    Inventory::instance->Consume("landmine01", 1);
    RunFor(1, LONG_FRAME);
    EXPECT_FALSE(Find<Landmine>());
    EXPECT_EQ(Selected(), "m26");
    EXPECT_EQ(Inventory::instance->GetItemTotalAmount("m26"), 1);
}

TEST_F(Throwing, TheDeadThrowNothing) {
    player.GiveItem("m26", 1);
    player.Press(Key::G, 0.4);
    // Death comes after the throw has begun but before the grenade has left the hand.
    player.Controller().UseRagdoll(100, FORWARD, false);
    RunFor(1, LONG_FRAME);
    EXPECT_FALSE(Find<Grenade>());
}

TEST_F(Throwing, AMineIsLaidAheadAndOnceArmedWaitsForTheInfected) {
    // Facing 180 degrees, ahead is towards negative z, hence the sign in the check below.
    player.PlaceAt(MIDDLE, 180);
    player.GiveItem("landmine01", 1);
    const Ref<Object> mine = Throw<Landmine>(1.5);
    ASSERT_TRUE(mine);
    RunFor(2, LONG_FRAME);
    const Vec3 place = mine->Position();
    EXPECT_LT(place.z, -0.8f);

    TargetDummy& infected = TargetDummy::At(place + RIGHT * 2.0f);
    // Takes 20 steps of 0.2 metres, 4 in all, with a frame after each so that the mine can notice.
    // From 2 metres on one side the dummy ends 2 metres on the other.
    const auto walkPast = [&](float direction) {
        for (int step = 0; step < 20; ++step) {
            infected.GetObject().SetPosition(infected.GetObject().Position() + RIGHT * (0.2f * direction));
            RunFrames(1, LONG_FRAME);
        }
    };
    player.PlaceAt(place + FORWARD * 20.0f);
    // Gives the mine time to arm with nobody near, so that standing on it afterwards is a real
    // trial.
    RunFor(8.5, LONG_FRAME);
    player.PlaceAt(place);
    RunFor(0.5, LONG_FRAME);
    ASSERT_TRUE(mine) << "a survivor stood on it";

    // The survivor moves out of the blast before the dummy sets it off.
    player.PlaceAt(place + FORWARD * 20.0f);
    walkPast(-1);
    EXPECT_FALSE(mine);
    EXPECT_EQ(infected.blows.at(0).damage, 250);
}

TEST_F(Throwing, BlastsSetOffMinesInAChainWhoeverLaidThem) {
    // The grenade at 30 reaches the first mine 7 metres on, and that one the second, 4 metres
    // further. The last lies 7 metres from the second and must survive, so a mine's blast sets off
    // others over a shorter distance than a grenade's.
    const Ref<Object> first = PlaceMine({0, 0, 37}), second = PlaceMine({0, 0, 41}), beyond = PlaceMine({0, 0, 48});
    const TargetDummy& dummy = TargetDummy::At(MIDDLE + Vec3{2, 0, 45});
    Instantiate(ObjectLauncher::THROWABLE_PREFABS + std::string("m26"), {.position = MIDDLE + Vec3{0, 0.1f, 30}})
        ->Get<Grenade>()
        ->Init(0);

    ASSERT_TRUE(RunUntil([&] { return !first; }, 4.1, LONG_FRAME));
    RunFor(0.6, LONG_FRAME);
    // The second mine follows with a delay: it is still there 0.6 seconds after the first has
    // gone, and gone 1.5 seconds later.
    EXPECT_TRUE(second);
    RunFor(1.5, LONG_FRAME);
    EXPECT_FALSE(second);
    EXPECT_TRUE(beyond);
    // The last blow comes from the second mine, about 4.5 metres from the dummy.
    EXPECT_EQ(dummy.blows.back().damage, 250);
}

} // namespace
} // namespace kelmar
