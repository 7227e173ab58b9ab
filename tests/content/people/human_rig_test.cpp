/*
 * Puts a survivor figure through its weapons and checks hands, barrel, magazine and knife against
 * the weapon models. Poses are set through the figure, time is run so that animation and rig can
 * settle, and world positions are then compared within small tolerances. The reload and melee
 * tests listen to animator events as well, since the order and the moment of those events matter
 * as much as the pose.
 */
#include "content/people/rig/human_rig.h"

#include <gtest/gtest.h>

#include "content/items/weapon_model.h"
#include "content/people/clips/controllers.h"
#include "content/people/rig/weapon_hold.h"
#include "platform/animation/animator.h"
#include "support/survivor_figure.h"
#include "support/test_world.h"
#include "survivor/items/weapon.h"

namespace kelmar::content {
namespace {

class HumanRigTest : public testing::Test, public TestWorld, public Referable {
protected:
    // Returns the world it prepared so that it can stand in the initializer of the figure, which
    // needs the preparation done before it is built.
    static World& Prepared(World& world) {
        PrepareForFigures(world);
        return world;
    }

    static std::vector<Asset<Weapon>> Firearms() {
        std::vector<Asset<Weapon>> weapons = LoadAll<Weapon>(Item::WEAPON_FOLDER);
        std::erase_if(weapons, [](const auto& each) { return each->weaponType == Weapon::WeaponType::Knife; });
        return weapons;
    }

    // Works back from where the skeleton's hand ended up to the handle that such a hand would
    // hold, so the result can be compared directly with a grip on the weapon.
    Vec3 Fist(Side side) const {
        const Object& hand = figure.rig.skeleton[OnSide(Bone::LeftHand, side)];
        return (hand.WorldPlacement() * HandOnHandle(side).Relative({})).position;
    }

    SurvivorFigure figure{Prepared(world)};
};

TEST_F(HumanRigTest, HandsAreOnTheGripsOfEveryFirearmAndTheBarrelFollowsTheAim) {
    // With no firearms the loops below would check nothing and still pass.
    ASSERT_FALSE(Firearms().empty());
    struct Case {
        int stance;
        bool aiming;
        float pitch;
        Vec2 move;
    };
    for (const Case& each : {Case{0, false, 0},
                             {0, false, 0, {0, 1.5f}},
                             {0, true, 0},
                             {0, true, 50},
                             {0, true, -50},
                             {1, false, 0},
                             {1, true, 0, {-0.45f, 0}},
                             {2, false, 0},
                             {2, true, 20},
                             {2, true, -10}})
        for (const Asset<Weapon>& weapon : Firearms()) {
            SCOPED_TRACE(
                fmt::format("{}, stance {}, aiming {} at {}", weapon->name, each.stance, each.aiming, each.pitch));
            figure.Equip(weapon->name);
            figure.SetStance(each.stance);
            figure.SetAiming(each.aiming);
            figure.Look(each.pitch);
            figure.Move(each.move);
            // Five steps of a quarter second give each pose 1.25 s to settle before it is
            // measured.
            RunFrames(5, 0.25);

            const WeaponModel& model = *LoadWeaponModel(weapon->name);
            const Placement held = figure.weapon->WorldPlacement();
            // The right hand must be within 5 mm of its grip, the left within 1 cm of its support.
            EXPECT_LT(Distance(Fist(Side::Right), held.Point(model.rightGrip.position)), 0.005f);
            EXPECT_LT(Distance(Fist(Side::Left), held.Point(SupportGrip(model).position)), 0.01f);
            // The barrel is compared with the line to the look target only while aiming. The butt
            // must then also rest near the right upper arm, except for pistols.
            if (!each.aiming) continue;
            EXPECT_LT(Angle(figure.weapon->Forward(), figure.rig.lookAtTarget->Position() - held.position), 0.5f);
            if (weapon->weaponType == Weapon::WeaponType::Pistol) continue;
            EXPECT_LT(Distance(held.Point(model.butt), figure.rig.skeleton[Bone::RightUpperArm].Position()), 0.13f);
        }
}

TEST_F(HumanRigTest, EveryFirearmReloadsAndCyclesThroughItsEvents) {
    std::vector<std::string> heard;
    Animator& handling = *figure.rig.rigControllerAnim;
    handling.On(TEXT_EVENT).Subscribe(this, [&](const std::string& text) {
        heard.push_back(text);
        // Only when the magazine comes off or goes on must the left fist be at it; the other
        // events say nothing of where the hand is.
        if (text != "DetachMagazine" && text != "AttachMagazine") return;
        EXPECT_LT(Distance(Fist(Side::Left), figure.weapon->FindChild("magazine")->Position()), 0.13f) << text;
    });
    // Forgets what was heard before, so each comparison covers one state alone, and fails if the
    // controller is not back in Ready within 12 s.
    const auto play = [&](const std::string& state) {
        heard.clear();
        handling.Play(state);
        EXPECT_TRUE(RunUntil([&] { return handling.CurrentState() == "Ready"; }, 12));
    };

    for (const Asset<Weapon>& weapon : Firearms()) {
        SCOPED_TRACE(weapon->name);
        figure.Equip(weapon->name);
        std::vector<std::string> steps{"DetachMagazine", "DropMagazine", "RefillMagazine", "AttachMagazine",
                                       "PullBolt"};
        // A weapon without a magazine is loaded cartridge by cartridge, so the list is replaced: a
        // capacity of 5 means five CartridgeIn and then ReloadedMagazine, six events in all.
        if (!LoadWeaponModel(weapon->name)->magazine) steps.assign(weapon->magazineCapacity, "CartridgeIn");
        steps.emplace_back("ReloadedMagazine");
        play("reload_" + weapon->name);
        EXPECT_EQ(heard, steps);

        handling.Play("recoil_" + weapon->name, 1);
        if (!weapon->hasBoltAction) continue;
        play("bolt_action_" + weapon->name);
        EXPECT_EQ(heard, std::vector<std::string>{"BoltActionCompleted"});
    }
}

TEST_F(HumanRigTest, AStrikeCarriesTheKnifeOutInFrontAndAThrowEndsEvenWhenInterrupted) {
    Animator& animator = *figure.rig.animator;
    std::vector<Vec3> contacts;
    int throwsEnded = 0;
    animator.On("MeleeContactAnimatorEvent").Subscribe(this, [&] { contacts.push_back(figure.weapon->Position()); });
    animator.On("ThrowEndAnimatorEvent").Subscribe(this, [&] { ++throwsEnded; });
    figure.Equip("kitchenKnife");
    animator.SetLayerWeight(3, 0.9f);
    // Each strike cuts into a throw that began 0.3 s earlier. The throw must still report its end,
    // once for each of the two rounds, and each strike must make contact once.
    for (const char* const strike : {"Melee1", "Melee2"}) {
        animator.SetTrigger("ThrowGrenade");
        RunFor(0.3);
        animator.SetTrigger(strike);
        // Steps of 49 ms are coarse, so the events must also arrive when a frame jumps past their
        // exact time.
        RunFor(2, 0.049);
    }

    EXPECT_EQ(throwsEnded, 2);
    ASSERT_EQ(contacts.size(), 2u);
    // The knife's position was noted at the contact event itself; by now it is back in the hand,
    // as the last check shows.
    for (const Vec3& contact : contacts) EXPECT_LT(Distance(contact, {0, 1.3f, 0.85f}), 0.25f);
    EXPECT_LT(Distance(figure.weapon->Position(), Fist(Side::Right)), 0.001f);
}

TEST_F(HumanRigTest, TheSightMarksAreWhereTheFirstPersonCameraLooksForThem) {
    const Ref<Object> holder =
        figure.root.FindChild("Armature/rig:Hips/rig:Spine/rig:Spine1/rig:Spine2/IkRigSystem/WeaponHolder");
    ASSERT_TRUE(holder);
    for (const Asset<Weapon>& weapon : Firearms()) {
        figure.Equip(weapon->name);
        figure.SetAiming(true);
        RunFrames(2, 0.25);
        const Object& eye = *figure.weapon->FindChild("AimEye");
        // The two local positions are simply added, which ignores any rotation or scale of the
        // weapon. The mark therefore meets the eye only while the weapon sits unturned and at full
        // size in the holder's frame.
        holder->Child(0)->SetLocalPosition(eye.LocalPosition() + figure.weapon->LocalPosition());
        EXPECT_LT(Distance(holder->Child(0)->Position(), eye.Position()), 0.001f) << weapon->name;
    }
}

} // namespace
} // namespace kelmar::content
