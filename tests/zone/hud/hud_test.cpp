/*
 * Drives the zone's HUD through a test player's keys, pad and on-screen buttons, then reads back
 * what it shows. The cases cover the map in its small and full form, the weapon slots and the
 * panels for rounds and for the end of a game. Time is run on after an input wherever the HUD
 * needs frames to catch up.
 */
#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "support/test_player.h"
#include "zone/hud/minimap.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar {
namespace {

class Hud : public testing::Test, protected ShelterGame {
protected:
    // Base classes are constructed before members, so the game is already running when this lookup
    // dereferences its result.
    UIManager& hud = *Find<UIManager>();
};

TEST_F(Hud, KeepsThePlayerInTheMiddleOfTheSmallMapAndOpensTheWholeOne) {
    Minimap& map = *Find<Minimap>();
    player.PlaceAt(player.Feet() + Vec3{3, 0, 2}, 0);
    RunFor(0.2);
    EXPECT_LT(Distance(map.playerIcon->ScreenRect().Center(), map.smallMapRect->ScreenRect().Center()), 1);
    // The marker's picture points along its own +x, so facing north, which is up on the map, takes
    // a quarter turn.
    EXPECT_NEAR(EulerAngles(map.playerIcon->GetObject().LocalRotation()).z, 90, 1);

    player.Press(Key::Escape);
    player.ui.Press("SmallMap");
    const Rect picture = map.fullMapRect->ScreenRect();
    const Vec3 feet = player.Feet();
    // The full map spans the terrain: a player a quarter of the way along x belongs a quarter of
    // the way across the picture.
    EXPECT_LT(Distance(map.playerIcon->ScreenRect().Center(),
                       picture.min + Vec2{feet.x, feet.z} / map.terrainSize * picture.Size()),
              1);
    player.ui.Press("CloseMapButton");
    EXPECT_TRUE(map.isMinimap);
}

TEST_F(Hud, HolstersAndDrawsByItsSlotsAndIgnoresPressesWithNothingBehindThem) {
    WeaponSlotsManager& bar = *Find<WeaponSlotsManager>();
    const auto press = [&](Key key) {
        player.Press(key);
        RunFor(1.5);
    };
    player.Press(PadButton::RightStickPress);
    player.GiveWeapon("ak47", 7);
    RunFor(1.5);
    EXPECT_TRUE(player.ui.Reads("/---"));
    EXPECT_EQ(bar.GetEmptySlot(Weapon::WeaponType::Shotgun), WeaponSlotsManager::PRIMARY_SLOT_2);

    const WeaponSlot& rifle = *bar.slots[WeaponSlotsManager::PRIMARY_SLOT_1];
    // The rifle took the first primary slot and nothing else was given, so this key has no weapon
    // to draw and the rifle must stay selected.
    press(Key::Digit3);
    EXPECT_TRUE(rifle.isSelected);
    press(Key::Digit1);
    EXPECT_FALSE(rifle.isSelected);
    press(Key::Digit1);
    EXPECT_TRUE(rifle.isSelected);

    player.Avatar().Destroy();
    RunFrames(1);
    // With the avatar gone these clicks have nothing to act on; getting through them without a
    // failure is the whole check.
    bar.OnClick(WeaponSlotsManager::PRIMARY_SLOT_1);
    bar.OnShotModeClick();
}

TEST_F(Hud, AnnouncesARoundAndShowsNamesAsTheyAreWritten) {
    hud.DisplayNewHordeRound(7);
    EXPECT_TRUE(player.ui.Reads("HORDE  7"));
    RunFor(3.1);
    EXPECT_FALSE(player.ui.Reads("HORDE  7"));

    // The one watched is often chosen only after the panel has opened.
    hud.GameOverUIState(true);
    EXPECT_FALSE(player.ui.Reads(Languages::Language->Watching));
    // The tag has to appear as plain characters and not change the size of the text.
    hud.SetViewerName("<size=99>Wolf", true);
    EXPECT_TRUE(player.ui.Reads("<size=99>Wolf"));
}

} // namespace
} // namespace kelmar
