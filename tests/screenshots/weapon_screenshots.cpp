#include <gtest/gtest.h>

#include "content/maps/shelter_layout.h"
#include "platform/core/door.h"
#include "platform/render/renderer.h"
#include "support/screenshot.h"
#include "support/studio.h"
#include "support/test_player.h"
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
        const float front = range.size.y / 2;
        player.PlaceAt(range.Placed().Point({0, 0, front + 1.5f}), range.heading + 180);
        target = range.Placed().Point({0, 1.3f, 2 - front});
        for (const char* const id : {"machete", "colt1911", "r870"}) player.GiveWeapon(id);
        player.GiveItem("m26", 3);
        // Until the log lines have gone.
        RunFor(6, LONG_FRAME);
    }

    void Take(std::string_view weapon) {
        player.GiveWeapon(weapon);
        RunFor(6, LONG_FRAME);
    }

    /// From the survivor's right and ahead.
    Picture FromOutside() const {
        const Vec3 chest = player.Hands().activeWeaponParent->Position();
        const Vec3 eye = chest + player.Avatar().Rotation() * Vec3{1.7f, 0.35f, 1.9f};
        return Use<Renderer>().Photograph({.size = {300, 300},
                                           .from = {eye, LookRotation(chest + player.Avatar().Forward() * 0.15f - eye)},
                                           .camera = {.fieldOfView = 32}});
    }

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

TEST(WeaponSheets, Handling) {
    RangeGame game;
    std::vector<CaptionedPicture> views;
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
