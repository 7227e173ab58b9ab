/*
 * Photographs the cosmetics tab, one garment on each of four body parts, and the purchase dialog,
 * which is cancelled at the end.
 */
#include <gtest/gtest.h>

#include "support/shelter_screens.h"
#include "support/test_player.h"

namespace kelmar {
namespace {

TEST(CosmeticsScreenshots, TheTabAndItsCards) {
    ShelterGame game({.draws = true});
    UiPlayer& ui = game.player.ui;
    OpenShelterTab(ui, ShelterTab::Cosmetics);
    game.RunFor(0.5);
    game.SaveScreenshot("cosmetics");

    // Ends by going back to the list of body parts, since the next call begins by pressing one
    // there; the picture has to be taken before that.
    const auto tryOn = [&](const char* bodyPart, const char* cloth, const std::string& picture) {
        ui.Press(bodyPart);
        ui.Press(cloth);
        game.SaveScreenshot(picture);
        ui.Press("BackToBodyParts");
    };
    tryOn("Hats", "Bush Hat", "cosmetics-hats");
    tryOn("Top", "Field Jacket", "cosmetics-tops");
    tryOn("Backpack", "Field Radio", "cosmetics-backpacks");
    tryOn("Shoes", "Sneakers", "cosmetics-shoes");

    ui.Press("Hats");
    ui.Press("Beanie");
    ui.Press("PurchaseButton");
    game.RunFor(0.5);
    game.SaveScreenshot("cosmetics-purchase");
    ui.Press("Cancel");
}

} // namespace
} // namespace kelmar
