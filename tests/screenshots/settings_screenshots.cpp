/*
 * Photographs two settings tabs, then the heads-up display and the backpack once four weapons and
 * five kinds of item have been given. The settings are closed in between, because the later
 * pictures show the game itself.
 */
#include <gtest/gtest.h>

#include "support/test_player.h"

namespace kelmar {
namespace {

TEST(SettingsPictures, ControlsGraphicsAndBackpack) {
    ShelterGame game({.draws = true});
    game.player.Press(Key::P);
    game.SaveScreenshot("settings-controls");
    game.player.ui.Press("GraphicsTab");
    game.SaveScreenshot("settings-graphics");
    game.player.ui.Press("CloseButton");

    for (const char* weapon : {"machete", "glock17", "r870", "ak47"}) {
        game.player.GiveWeapon(weapon);
        game.RunFor(1.5);
    }
    for (const char* item : {"m26", "mm762", "food", "fuel", "bandages"}) game.player.GiveItem(item, 2);
    game.RunFor(0.5);
    game.SaveScreenshot("hud");
    game.player.Press(Key::Tab);
    game.SaveScreenshot("backpack");
}

} // namespace
} // namespace kelmar
