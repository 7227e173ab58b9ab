/*
 * Checks what the player carries and holds through pick-ups, swaps, drops, reloads, strikes and
 * throws, above all when one action cuts into another. Take equips a weapon without letting a
 * frame pass, so a test can place it in the middle of a swap or a bolt movement; running the game
 * afterwards lets the timed actions play out. Carried then gives the weapons in a fixed order, and
 * the round counts show whether a shot or a reload really took place. Reloads cost nothing until
 * CountAmmunition is called, so tests about the inventory must call it first.
 */
#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "content/items/items.h"
#include "support/open_ground.h"
#include "survivor/items/inventory.h"
#include "survivor/player/player_controller.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"
#include "zone/hud/weapon_slots_manager.h"
#include "zone/pickups/item_pickup.h"

namespace kelmar {
namespace {

using Names = std::vector<std::string>;

constexpr MouseButton FIRE = MouseButton::Left;

class Handling : public testing::Test, protected OpenGroundGame {
protected:
    ActiveWeapon& Hands() const { return player.Hands(); }

    /// No frame passes.
    void Take(std::string_view id, int rounds = 5, bool dropAllowed = true) const {
        // The cast is not checked at run time, so the id has to be that of a weapon.
        Hands().PickAndEquip(std::static_pointer_cast<const Weapon>(content::LoadItem(id)), rounds, dropAllowed);
    }

    /// The one in the hands first.
    Names Carried() const {
        Names names;
        for (const Inventory::ItemSlot& each : Hands().ExportWeaponItems()) names.push_back(each.item->id);
        return names;
    }

    /// Ammunition is free in the shelter.
    static void CountAmmunition() {
        GlobalSettings::isShelter = false;
        GameManager::instance->isGameStarted = true;
    }

    void Reload() {
        player.Press(Key::R);
        // A reload that never began also ends this wait, so callers must check the rounds
        // themselves.
        ASSERT_TRUE(RunUntil([&] { return !Hands().isReloading; }, 8, LONG_FRAME));
    }
};

TEST_F(Handling, ANewWeaponTakesAFreeSlotOrReplacesItsLike) {
    struct Step {
        const char* taken;
        Names carried;
    };
    // After the held weapon come the knife, the two primaries and the pistol. A third primary
    // replaces the held one, as mp5 does r870; with the pistol in hand, g3 replaces the second
    // primary, mp5. A pistol or a knife replaces its own kind, as colt1911 does glock17.
    for (const Step& step : {Step{"ak47", {"ak47"}},
                             {"r870", {"r870", "ak47"}},
                             {"mp5", {"mp5", "ak47"}},
                             {"glock17", {"glock17", "ak47", "mp5"}},
                             {"g3", {"g3", "ak47", "glock17"}},
                             {"machete", {"machete", "ak47", "g3", "glock17"}},
                             {"colt1911", {"colt1911", "machete", "ak47", "g3"}},
                             {"katana", {"katana", "ak47", "g3", "colt1911"}}}) {
        // Dropping is not allowed here, so a replaced weapon vanishes, and no pickup may be found
        // afterwards.
        Take(step.taken, 5, false);
        EXPECT_EQ(Carried(), step.carried) << "in the frame that takes " << step.taken;
    }
    RunFrames(1);
    // Eight weapons were taken, but only the four still carried may have an object left.
    EXPECT_EQ(FindAll<WeaponShooting>().size(), 4u);
    EXPECT_FALSE(Find<ItemPickup>());

    for (const Ref<WeaponShooting>& carried : Hands().ExportWeaponsInfo()) Hands().ShelterStashClearWeapon(*carried);
    EXPECT_EQ(Carried(), Names{});
    EXPECT_FALSE(Hands().active);
    Take("mp5");
    // Once everything is cleared, the first primary slot counts as free again.
    EXPECT_EQ(player.HeldWeapon().slot, WeaponSlotsManager::PRIMARY_SLOT_1);
}

TEST_F(Handling, SlotKeysSwapAndHolster) {
    const WeaponShooting& rifle = player.GiveWeapon("ak47");
    // Kept to show that a swap away and back returns the weapon to exactly the same grip.
    const Vec3 held = rifle.GetObject().LocalPosition();
    const WeaponShooting& pistol = player.GiveWeapon("glock17");
    EXPECT_FLOAT_EQ(player.Controller().frontRaycastLength, pistol.weapon->length + 0.4f);

    player.Press(Key::Digit1);
    // In the middle of a swap the hands hold nothing, and code that reads the active weapon meets
    // a null.
    EXPECT_FALSE(Hands().active);
    RunFor(0.2);
    EXPECT_TRUE(Hands().active);
    EXPECT_EQ(Carried(), (Names{"ak47", "glock17"}));
    EXPECT_EQ(rifle.GetObject().LocalPosition(), held);
    EXPECT_FLOAT_EQ(player.Controller().frontRaycastLength, rifle.weapon->length + 0.2f);

    player.LookDownSights();
    // The key of the weapon already in hand holsters it. The sights are left at once, but the
    // weapon goes only between 0.4 and 0.55 s later.
    player.Press(Key::Digit1);
    EXPECT_FALSE(WeaponAiming::isFirstPersonAiming);
    RunFor(0.4);
    EXPECT_TRUE(Hands().HaveWeaponOnHands());
    RunFor(0.15);
    EXPECT_FALSE(Hands().HaveWeaponOnHands());
    // With empty hands the trigger must not reach the rifle on the back, so its rounds stay at 30.
    player.Press(FIRE, 0.5);
    EXPECT_EQ(rifle.ammoCount, 30);
}

TEST_F(Handling, ADroppedWeaponKeepsItsRoundsAndCanBeTakenOnceItHasLanded) {
    // Twelve rounds differ from the five that Take gives, so the count at the end shows which
    // weapon came back.
    player.GiveWeapon("glock17", 12);
    Take("colt1911");
    const Ref<ItemPickup> dropped = Find<ItemPickup>();
    const auto tryToTake = [&] {
        player.AimAt(dropped->GetObject().Position());
        player.Press(Key::E);
    };
    RunFor(1.2, LONG_FRAME);
    EXPECT_NEAR(dropped->GetObject().Position().y, MIDDLE.y, 0.1f);
    player.PlaceAt(MIDDLE - FORWARD);
    // After 1.2 s the weapon lies on the ground, yet it can't be taken. The second try, 3 s after
    // the drop, succeeds.
    tryToTake();
    EXPECT_EQ(Carried(), Names{"colt1911"});

    RunFor(1.8, LONG_FRAME);
    tryToTake();
    EXPECT_EQ(Carried(), Names{"glock17"});
    EXPECT_EQ(player.HeldWeapon().ammoCount, 12);
    // Taking the pistol uses up this pickup. The one dropped in exchange is another object.
    EXPECT_FALSE(dropped);
}

TEST_F(Handling, APickUpFirstEndsASwapOrAHolster) {
    player.GiveWeapon("ak47");
    player.GiveWeapon("glock17");
    player.Press(Key::Digit1);
    Take("machete");
    RunFor(0.6);
    EXPECT_EQ(Carried(), (Names{"machete", "ak47", "glock17"}));
    // A swap still running could put the rifle into the hands as well, leaving two weapons under
    // one parent.
    EXPECT_EQ(Hands().activeWeaponParent->ChildCount(), 1);

    // Key 4 belongs to the knife in hand, so this starts a holster that the pick-up has to
    // override.
    player.Press(Key::Digit4);
    Take("mp5");
    RunFor(0.6);
    EXPECT_EQ(Carried(), (Names{"mp5", "machete", "ak47", "glock17"}));
    EXPECT_TRUE(Hands().active);
}

TEST_F(Handling, APickUpDoesNotJamABoltThatIsBeingWorked) {
    const WeaponShooting& rifle = player.GiveWeapon("awp");
    player.LookDownSights();
    RunFor(1.4, LONG_FRAME);
    player.Press(FIRE);
    ASSERT_TRUE(rifle.isBolting);
    Take("glock17");
    RunFor(1.5, LONG_FRAME);

    player.Press(Key::Digit1);
    RunFor(1.7, LONG_FRAME);
    player.Press(FIRE);
    // Two shots from five rounds leave three. A bolt still marked as being worked would have
    // blocked the second and left four.
    EXPECT_EQ(rifle.ammoCount, 3);
}

TEST_F(Handling, AReloadTakesWhatTheInventoryHas) {
    CountAmmunition();
    const WeaponShooting& rifle = player.GiveWeapon("m416", 3);
    player.Press(Key::R);
    EXPECT_FALSE(Hands().isReloading);

    player.GiveItem("mm556", 10);
    Reload();
    EXPECT_EQ(rifle.ammoCount, 13);
    player.GiveItem("mm556", 20);
    // The magazine needs 17 to go from 13 to 30, so 3 of the 20 rounds stay in the inventory.
    Reload();
    EXPECT_EQ(rifle.ammoCount, 30);
    EXPECT_EQ(Inventory::instance->GetItemTotalAmount("mm556"), 3);

    const WeaponShooting& shotgun = player.GiveWeapon("r870", 1);
    player.GiveItem("gauge12", 2);
    Reload();
    EXPECT_EQ(shotgun.ammoCount, 3);
}

TEST_F(Handling, ASwapCancelsAReloadAndPutsTheMagazineBack) {
    player.GiveWeapon("glock17");
    const WeaponShooting& rifle = player.GiveWeapon("ak47", 4);
    // During a reload the left hand carries a magazine. The count beforehand shows whether it is
    // gone again after the swap.
    const int inLeftHand = Hands().leftHand->ChildCount();
    player.Press(Key::R);
    ASSERT_TRUE(RunUntil([&] { return !rifle.magazine->IsActive(); }, 1));
    EXPECT_EQ(Hands().leftHand->ChildCount(), inLeftHand + 1);

    player.Press(Key::Digit3);
    RunFor(3, LONG_FRAME);
    // Rounds are added only when a reload completes, so a cancelled one leaves the 4 that were
    // there.
    EXPECT_EQ(rifle.ammoCount, 4);
    EXPECT_TRUE(rifle.magazine->IsActive());
    EXPECT_EQ(Hands().leftHand->ChildCount(), inLeftHand);
}

TEST_F(Handling, FiringBreaksOffTheLoadingOfAShotgun) {
    const WeaponShooting& shotgun = player.GiveWeapon("r870", 0);
    player.Press(Key::R);
    // Shells go in one at a time, so those already loaded stay when the loading is broken off.
    ASSERT_TRUE(RunUntil([&] { return shotgun.ammoCount == 2; }, 3));
    // This press only ends the loading. Had it fired as well, the press a second later would leave
    // 0 rounds and not 1.
    player.Press(FIRE);
    EXPECT_FALSE(Hands().isReloading);
    RunFor(1);
    player.Press(FIRE);
    EXPECT_EQ(shotgun.ammoCount, 1);
}

TEST_F(Handling, AStrikeAndAThrowNeverLockEachOtherUp) {
    player.GiveWeapon("machete");
    // A negative time puts the strike that long before the throw, a positive one that long after
    // its start.
    for (const double strikeAfter : {-0.45, 0.1, 0.7, 1.05, 1.2}) {
        if (strikeAfter < 0) {
            player.Press(FIRE);
            RunFor(-strikeAfter);
        }
        Hands().StartThrowObject();
        if (strikeAfter > 0) {
            RunFor(strikeAfter);
            player.Press(FIRE);
        }
        EXPECT_TRUE(RunUntil([&] { return !Hands().isThrowing && !Hands().isMeleeAttacking; }, 3)) << strikeAfter;
    }
}

} // namespace
} // namespace kelmar
