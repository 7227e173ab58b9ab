/*
 * Plays short scripted scenes with a survivor in the drawn shelter and saves pictures of them.
 * Each test equips or places the player, gives input, lets game time pass so that the pose can
 * follow, and then captures. The first fixture saves single frames, while the one built on it
 * collects small captioned frames and joins them into one sheet.
 */
#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "content/maps/shelter_layout.h"
#include "platform/render/renderer.h"
#include "shelter/settings/controls.h"
#include "support/screenshot.h"
#include "support/studio.h"
#include "support/test_player.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/player_controller.h"

namespace kelmar {
namespace {

namespace camp = content::camp;

class SurvivorScreenshots : public testing::Test, public ShelterGame {
protected:
    explicit SurvivorScreenshots(PixelSize size = {1280, 720}) : ShelterGame({.draws = true, .screenSize = size}) {}

    // The point is an offset from the camp's middle in the ground plane, so its y becomes world z.
    // {17, -7} lies 17 along x and 7 back along z.
    static Vec3 InCamp(Vec2 point, float height = 0) {
        return {camp::MIDDLE.x + point.x, height, camp::MIDDLE.y + point.y};
    }

    /// Until the pick-ups' lines have left the log.
    void Settle() { RunFor(6, LONG_FRAME); }
};

TEST_F(SurvivorScreenshots, ThirdPerson) {
    for (const char* id : {"glock17", "awp", "ak47"}) player.GiveWeapon(id);
    player.GiveItem("m26", 2);
    Settle();
    // The key is not released before the capture, so the frame falls in mid-walk.
    player.Hold(Key::W);
    RunFor(0.7);
    SaveScreenshot("third-person");
}

TEST_F(SurvivorScreenshots, Prone) {
    player.GiveWeapon("ak47");
    player.PlaceAt(InCamp({17, -7}), 90);
    Settle();
    player.TakeStance(PlayerAnimator::POSE_PRONE);
    player.RaiseWeapon();
    RunFor(0.5);
    SaveScreenshot("prone");
}

TEST_F(SurvivorScreenshots, Ragdoll) {
    player.GiveItem("mm762", 30);
    Settle();
    player.Controller().TakeDamage(30, FORWARD, true, false, false);
    RunFor(3);
    SaveScreenshot("ragdoll");
}

class ViewSheet : public SurvivorScreenshots {
protected:
    ViewSheet() : SurvivorScreenshots({480, 270}) {}

    // Time runs before the capture, so input given just ahead of a call has this long to show.
    void Take(std::string caption, double afterSeconds = 0.7) {
        RunFor(afterSeconds);
        views.push_back({std::move(caption), Use<Renderer>().CaptureFrame()});
    }

    std::vector<CaptionedPicture> views;
};

TEST_F(ViewSheet, BothPerspectives) {
    for (const int perspective : {Controls::THIRD_PERSON, Controls::FIRST_PERSON}) {
        GlobalSettings::instance->Controls->SetPlayerPerspective(perspective);
        player.PlaceAt(InCamp(camp::ARRIVAL.at));
        player.GiveWeapon("ak47");
        Take("standing");
        player.Hold(Key::W);
        player.Hold(Key::Shift);
        Take("sprinting", 1);
        player.Release(Key::W);
        player.Release(Key::Shift);
        // The three vertical moves, -500, +1000 and -500, add up to zero, so the later poses don't
        // inherit a tilted view.
        player.MoveMouse({0, -500});
        Take("looking down");
        player.MoveMouse({0, 1000});
        Take("looking up");
        player.MoveMouse({0, -500});
        player.TakeStance(PlayerAnimator::POSE_CROUCH);
        player.RaiseWeapon();
        Take("crouching");
        player.TakeStance(PlayerAnimator::POSE_PRONE);
        Take("prone");
        // Standing up here also lets the second perspective start upright.
        player.TakeStance(PlayerAnimator::POSE_UP);
        player.Hold(Key::Alt);
        player.MoveMouse({600, -60});
        Take("free look");
        player.Release(Key::Alt);
        player.Press(Key::Space);
        Take("jumping", 0.3);
    }
    // Qualified because the game base has a member of the same name, which would hide the free
    // function that takes a finished picture.
    kelmar::SaveScreenshot("sheet-perspectives", ContactSheet(views, 4));
}

} // namespace
} // namespace kelmar
