/*
 * Plays the cosmetics tab as a player would: picks body parts and items, steps through variants,
 * buys, equips and turns the preview figure. The meshes on the figure and on the player's own
 * avatar tell what is worn, and the backend's player data tells what was paid. The figure exists
 * only while the menu is open, so lasting results are read from the avatar after closing it. The
 * last test walks every part in every language, looking for labels that do not fit.
 */
#include "shelter/cosmetics/cosmetics_panel.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "online/backend/backend_manager.h"
#include "platform/core/door.h"
#include "platform/render/mesh_renderer.h"
#include "shelter/cosmetics/item_card.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"
#include "survivor/avatar/avatar_setup.h"

namespace kelmar {
namespace {

class CosmeticsTab : public testing::Test, public ShelterGame {
protected:
    CosmeticsTab() { OpenShelterTab(ui, ShelterTab::Cosmetics); }

    static Ref<Object> Figure() { return FindByName("Human_preview(Clone)"); }
    // A reference to live data, so a test that compares before and after has to copy what it
    // needs.
    static const PlayerData& Balances() { return BackendManager::instance->PlayerData; }

    // The name of the mesh on that body part, or an empty string if it has none. The part itself
    // must exist on the model.
    static std::string ShownOn(const Object& model, std::string_view bodyPart) {
        const Asset<Mesh>& mesh = model.FindChild(bodyPart)->Get<ModelRenderer>()->GetMesh();
        return mesh ? mesh->name : "";
    }

    void Step(const char* arrow, int times = 1) {
        // Looks the arrow up under the panel's current card for each press, so the step goes to
        // the selected item.
        for (int i = 0; i < times; ++i)
            ui.Press(*Find<CosmeticsPanel>()->currentItemCard->GetObject().FindDescendant(arrow));
    }

    // For items the player can afford; otherwise no Confirm button appears.
    void Buy() {
        ui.Press("PurchaseButton");
        ui.Press("Confirm");
        RunFor(0.2);
        CloseMessage(ui);
    }

    UiPlayer& ui = player.ui;
};

TEST_F(CosmeticsTab, AHatIsBoughtWornAndStillThereAfterARestart) {
    const int coins = Balances().kelmarCoins;
    ui.Press("Hats");
    EXPECT_TRUE(ui.IsShown("EquippedLabel"));
    ui.Press("Beanie");
    Step("NextVariant", 2);
    EXPECT_EQ(ShownOn(*Figure(), "Hats"), "Beanie");
    EXPECT_TRUE(ui.IsShown("250"));

    ui.Press("PurchaseButton");
    EXPECT_TRUE(ui.Reads("Beanie (Red)"));
    ui.Press("Cancel");
    RunFor(0.2);
    // Cancelling at the confirmation costs nothing.
    EXPECT_EQ(Balances().kelmarCoins, coins);

    Buy();
    EXPECT_EQ(Balances().kelmarCoins, coins - 250);
    // Two steps from the first variant lead to the third of four.
    EXPECT_TRUE(ui.IsShown("3/4"));
    Step("NextVariant");
    // Owning one colour does not give the next one, so that variant offers no way to equip it.
    EXPECT_FALSE(ui.IsShown("EquipButton"));
    Step("PreviousVariant");
    ui.Press("EquipButton");
    EXPECT_TRUE(ui.IsShown("EquippedLabel"));

    CloseShelterMenu(ui);
    // Closing the menu removes the figure and its camera, while the hat has passed to the avatar.
    EXPECT_FALSE(Figure());
    EXPECT_FALSE(FindByName("CosmeticsCamera(Clone)"));
    EXPECT_EQ(ShownOn(*AvatarSetup::Mine()->myCharacter, "Hats"), "Beanie");

    Restart();
    TestPlayer(*this).EnterShelter();
    EXPECT_EQ(ShownOn(*AvatarSetup::Mine()->myCharacter, "Hats"), "Beanie");
    EXPECT_TRUE(BackendManager::instance->IsItemInInventory("Hat_A3"));
}

TEST_F(CosmeticsTab, WhatIsTooDearIsRefusedAndPointsBuyWhatIsPricedInThem) {
    // Copied by value, since the balances change with the purchase below.
    const PlayerData before = Balances();
    ui.Press("Top");
    ui.Press("Plate Carrier");
    ui.Press("PurchaseButton");
    RunFor(0.5);
    EXPECT_TRUE(ui.Reads(Languages::Language->You_Dont_have_enough));
    EXPECT_FALSE(ui.IsShown("Confirm"));

    // Three steps on, the variant is priced at 25 points, so the purchase must leave the coins
    // alone.
    Step("NextVariant", 3);
    Buy();
    EXPECT_EQ(Balances().kelmarPoints, before.kelmarPoints - 25);
    EXPECT_EQ(Balances().kelmarCoins, before.kelmarCoins);
    EXPECT_TRUE(ui.CanPress("EquipButton"));
}

TEST_F(CosmeticsTab, WhatWasOnlyLookedAtComesOffAndABarePartCanBeWorn) {
    ui.Press("Hands");
    ui.Press("Work Gloves");
    ui.Press("None");
    // Bare hands have a mesh of their own, named like the part. A bare back has none, hence the
    // empty name at the end of this test.
    EXPECT_EQ(ShownOn(*Figure(), "Hands"), "Hands");
    ui.Press("Wool Gloves");
    ui.Press("BackToBodyParts");
    // The wool gloves were tried on but not equipped, so going back takes them off.
    EXPECT_EQ(ShownOn(*Figure(), "Hands"), "Hands");

    ui.Press("Backpack");
    ui.Press("None");
    ui.Press("EquipButton");
    ui.Press("BackToBodyParts");
    EXPECT_FALSE(ui.Reads("Rucksack"));
    CloseShelterMenu(ui);
    EXPECT_EQ(ShownOn(*AvatarSetup::Mine()->myCharacter, "Backpack"), "");
}

TEST_F(CosmeticsTab, TheFigureTurnsUnderAFingerAndShowsItsBackForPacks) {
    // The signed difference from zero, so a small turn to the left reads as -20 and not as 340.
    const auto heading = [] { return DeltaAngle(0, EulerAngles(Figure()->Rotation()).y); };
    const auto drag = [&](const char* what) {
        ui.Hold(what);
        ui.Move({40, 0});
        ui.Lift();
    };
    drag("FigureArea");
    // A drag of 40 to the right turns the figure by -20, half a degree for each unit.
    EXPECT_NEAR(heading(), -20, 0.1f);
    drag("Tabs");
    // A drag that begins outside the figure's area must not turn it.
    EXPECT_NEAR(heading(), -20, 0.1f);
    ui.Press("Backpack");
    EXPECT_NEAR(heading(), -170, 0.1f);
    ui.Press("BackToBodyParts");
    // Going back resets the heading to zero rather than to the -20 it had before the pack was
    // chosen.
    EXPECT_NEAR(heading(), 0, 0.1f);
}

TEST_F(CosmeticsTab, NoLabelOverflowsInAnyLanguage) {
    CosmeticsPanel& panel = *Find<CosmeticsPanel>();
    Cosmetics longest;
    longest.bottom = "Pants B|Pants_B2";
    longest.eyewear = "Goggles A|Goggles_A3";
    // Saved before the panel is rebuilt below, so that its lines show these long item names.
    longest.SaveState();
    panel.BackToBodyPartPanel();
    for (int language = 0; language < Languages::COUNT; ++language) {
        Languages().SetLanguage(language);
        // Shown again after the change of language, with two frames to lay out the new texts
        // before they are measured.
        panel.BackToBodyPartPanel();
        RunFrames(2);
        for (const Object* const line : panel.partsPanelTransform->Children()) {
            ui.Press(*line);
            // Comparing with an empty list makes a failure print the labels at fault, followed by
            // the language's index.
            EXPECT_EQ(LabelFaults(panel.GetObject()), std::vector<std::string>{}) << language;
            panel.SelectionPanel->SetActive(false);
            panel.ShowHidePartPanel(true);
        }
    }
}

} // namespace
} // namespace kelmar
