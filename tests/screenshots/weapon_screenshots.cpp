/*
 * Photographs weapons being aimed, fired, reloaded and thrown at the camp's shooting range. Each
 * test makes its own game, whose constructor puts the player at the firing line and works out a
 * shared target point. The single tests save one full frame, while the sheets loop over weapons
 * and stances, collect captioned pictures and join them at the end. Pictures come either from the
 * game's own frame or from a separate viewpoint beside the survivor.
 */
#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "content/maps/shelter_layout.h"
#include "platform/core/door.h"
#include "platform/render/renderer.h"
#include "shelter/settings/controls.h"
#include "support/screenshot.h"
#include "support/studio.h"
#include "support/test_player.h"
#include "survivor/movement/player_animator.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"

namespace kelmar {
namespace {

constexpr PixelSize CELL{400, 225};

/// The player at the firing line of the camp's range, armed to the teeth.
class RangeGame : public ShelterGame {
public:
    explicit RangeGame(PixelSize screenSize = {SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT})
        : ShelterGame({.draws = true, .screenSize = screenSize}) {
        const content::camp::Site& range = content::camp::RANGE;
        // Measured from the range's middle, the player stands 1.5 beyond the front edge and is
        // turned by 180 degrees to look back across it. The target is 2 short of the far edge.
        // With a depth of 20, front is 10, the player is at z 11.5 and the target at z -8, which
        // is 19.5 apart.
        const float front = range.size.y / 2;
        const Placement placed = Placement{{content::camp::MIDDLE.x, 0, content::camp::MIDDLE.y}} * range.Placed();
        player.PlaceAt(placed.Point({0, 0, front + 1.5f}), range.heading + 180);
        target = placed.Point({0, 1.3f, 2 - front});
        for (const char* const id : {"machete", "colt1911", "r870"}) player.GiveWeapon(id);
        player.GiveItem("m26", 3);
        // Until the log lines have gone.
        RunFor(6, LONG_FRAME);
    }

    // Giving a weapon writes to the log again, so the same wait as in the constructor follows.
    void Take(std::string_view weapon) {
        player.GiveWeapon(weapon);
        RunFor(6, LONG_FRAME);
    }

    /// From the survivor's right and ahead.
    Picture FromOutside() const {
        const Vec3 chest = player.Hands().activeWeaponParent->Position();
        // The offset is turned with the avatar, so the view stays 1.7 to the right, 0.35 up and
        // 1.9 ahead whichever way the survivor faces.
        const Vec3 eye = chest + player.Avatar().Rotation() * Vec3{1.7f, 0.35f, 1.9f};
        return Use<Renderer>().Photograph({.size = {300, 300},
                                           .from = {eye, LookRotation(chest + player.Avatar().Forward() * 0.15f - eye)},
                                           .camera = {.fieldOfView = 32}});
    }

    // A world point near the far end of the range, set once by the constructor.
    Vec3 target{0};
};

TEST(Weapons, Sights) {
    RangeGame game;
    game.Take("ak47");
    game.player.LookDownSights();
    game.player.AimAt(game.target);
    game.SaveScreenshot("sights");
}

TEST(Weapons, Scope) {
    RangeGame game;
    game.Take("dragunov");
    game.player.LookDownSights();
    game.player.AimAt(game.target);
    game.SaveScreenshot("scope");
}

TEST(Weapons, Firing) {
    RangeGame game;
    game.Take("m416");
    game.player.RaiseWeapon();
    game.player.AimAt(game.target - UP * 0.4f);
    game.player.Hold(MouseButton::Left);
    // Waiting for a round count rather than a time puts the capture at the same point of the burst
    // on each run. The trigger is still down then, and the test stops if 24 isn't seen within 2
    // seconds.
    ASSERT_TRUE(game.RunUntil([&] { return game.player.HeldWeapon().ammoCount == 24; }, 2));
    game.SaveScreenshot("firing");
}

TEST(WeaponSheets, EveryFirearmDownTheSights) {
    RangeGame game(CELL);
    std::vector<CaptionedPicture> views;
    for (const Asset<Weapon>& weapon : LoadAll<Weapon>(Item::WEAPON_FOLDER)) {
        if (weapon->weaponType == Weapon::WeaponType::Knife) continue;
        game.Take(weapon->id);
        game.player.LookDownSights();
        game.player.AimAt(game.target);
        views.push_back({weapon->id, Use<Renderer>().CaptureFrame()});
    }
    SaveScreenshot("sheet-aiming", ContactSheet(views, 5));
}

TEST(WeaponSheets, ViewsInEveryStance) {
    RangeGame game(CELL);
    std::vector<CaptionedPicture> views;
    const auto look = [&](std::string caption, Vec3 point) {
        game.player.AimAt(point);
        views.push_back({std::move(caption), Use<Renderer>().CaptureFrame()});
    };

    // Each weapon adds five pictures: up, down, crouching, prone and firing. The first-person loop
    // below also adds five per weapon, which matches the 5 given to ContactSheet, so a picture
    // added to one loop shifts the sheet's layout.
    for (const char* const weapon : {"ak47", "r870", "springfieldM1A", "glock17"}) {
        game.Take(weapon);
        game.player.LookDownSights();
        look("up", game.target + UP * 40.0f);
        look("down", game.target - UP * 40.0f);
        for (const int pose : {PlayerAnimator::POSE_CROUCH, PlayerAnimator::POSE_PRONE}) {
            game.player.TakeStance(pose);
            game.RunFor(1);
            look(weapon, game.target);
        }
        // The shot is taken standing, and the next weapon starts from this stance too.
        game.player.TakeStance(PlayerAnimator::POSE_UP);
        game.RunFor(1);
        game.player.Press(MouseButton::Left);
        // No time is run between the click and the capture, as the shot shows only briefly.
        views.push_back({"firing", Use<Renderer>().CaptureFrame()});
        game.RunFor(1);
    }

    GlobalSettings::instance->Controls->SetPlayerPerspective(Controls::FIRST_PERSON);
    for (const char* const weapon : {"ak47", "glock17"}) {
        game.Take("machete");
        game.player.Press(MouseButton::Left, 0.35);
        views.push_back({"first person, striking", Use<Renderer>().CaptureFrame()});
        game.Take(weapon);
        look("carrying", game.target);
        game.player.RaiseWeapon();
        look("raised", game.target);
        game.player.Press(MouseButton::Left);
        views.push_back({"firing", Use<Renderer>().CaptureFrame()});
        // The shot above leaves the magazine short of a round, so there is something to reload.
        game.player.Press(Key::R, 1.2);
        look("reloading", game.target);
    }
    SaveScreenshot("sheet-aiming-stances", ContactSheet(views, 5));
}

TEST(WeaponSheets, Handling) {
    RangeGame game;
    std::vector<CaptionedPicture> views;
    // Takes six pictures at even steps, the first one step after the action starts. For 2.1
    // seconds they fall at 0.35, 0.7 and so on up to 2.1. The extra second at the end separates
    // one action from the next.
    const auto film = [&](const std::string& caption, double seconds) {
        constexpr int PICTURES = 6;
        for (int picture = 0; picture < PICTURES; ++picture) {
            game.RunFor(seconds / PICTURES);
            views.push_back({caption, game.FromOutside()});
        }
        game.RunFor(1);
    };

    for (const char* const weapon : {"ak47", "glock17"}) {
        game.player.GiveWeapon(weapon, 0);
        game.player.Press(Key::R);
        // The string_view makes this compare characters; two plain pointers would be compared by
        // address.
        film(std::string("reloading ") + weapon, weapon == std::string_view("ak47") ? 2.1 : 1.5);
    }
    game.player.Press(Key::Digit2);
    film("swapping", 0.6);
    game.Take("awp");
    game.player.RaiseWeapon();
    game.player.Press(MouseButton::Left);
    film("working the bolt", 0.8);
    game.player.Press(Key::G, 0.4);
    film("throwing", 1.2);
    game.Take("katana");
    game.player.Press(MouseButton::Left);
    film("striking", 0.6);
    SaveScreenshot("sheet-handling", ContactSheet(views, 6));
}

} // namespace
} // namespace kelmar
