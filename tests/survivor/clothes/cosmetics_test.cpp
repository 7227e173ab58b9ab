/*
 * Tests an outfit on a bare model, without a game: what it wears by default, what it stores, and
 * how it reads equipment written as text. Changes to the outfit show up as meshes and materials on
 * the model's body parts, and become lasting only when SaveState writes them to the stored
 * settings. Reset reads those settings again and dresses the model from them.
 */
#include "survivor/clothes/cosmetics.h"

#include <gtest/gtest.h>

#include "content/people/human_figure.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/storage/stored_settings.h"
#include "support/dressed_figure.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_world.h"
#include "survivor/clothes/equipment_attacher.h"

namespace kelmar {
namespace {

// Eleven entries joined by hyphens, each a cloth and its variant with a bar between them, or none
// for an empty place. The order of the places is fixed, so an empty one can't be left out.
constexpr char DEFAULT_OUTFIT[] =
    "Head A|Head_A1-Sweat Shirt A|Sweat Shirt_A1-Pants C|Pants_C1-Boots A|Boots_A1-"
    "none-none-none-Empty Hands|Hands-none-none-Backpack E|Backpack_E1";

class Outfit : public testing::Test, TempFolder, public TestWorld {
protected:
    Outfit() {
        PrepareForPeople(world);
        // The body parts must be attached before Reset, which puts the meshes on them.
        outfit.EquipmentAttacher = content::AddBodyParts(model);
        outfit.Reset();
    }

    const ModelRenderer& Shown(std::string_view bodyPart) const {
        return *model.FindChild(bodyPart)->Get<ModelRenderer>();
    }

    // The settings live in the test's own temporary folder, so nothing saved by one test reaches
    // the next. They are declared before the outfit and so exist when it is built.
    StoredSettings& store = world.Provide<StoredSettings>(world, Path() / "settings");
    Object& model = world.Create("Model");
    Cosmetics outfit;
};

TEST_F(Outfit, AFirstStartWearsTheDefault) {
    EXPECT_EQ(outfit.ExportCurrentEquipment(), DEFAULT_OUTFIT);
    // Empty places are skipped here, which leaves six ids of the eleven entries.
    EXPECT_EQ(outfit.ExportCurrentEquipmentIds(),
              (std::vector<std::string>{"Head_A1", "Sweat Shirt_A1", "Pants_C1", "Boots_A1", "Hands", "Backpack_E1"}));
    for (const char* const part : {"Head", "Top", "Bottom", "Shoes", "Hands", "Backpack"})
        EXPECT_TRUE(Shown(part).GetMesh()) << part;
    EXPECT_FALSE(Shown("Hats").GetMesh());
}

TEST_F(Outfit, IsStoredOnlyWhenSavedAndForgottenButForHairAndBeard) {
    // The variant is an index from zero, so 3 is the fourth one, stored below as Hat_B4.
    outfit.EquipClothVariant(*Cosmetics::GetCloth("Hat B"), 3);
    outfit.EquipClothVariant(*Cosmetics::GetCloth("No Backpack"), 0);
    outfit.beard = "Beard A|Beard_A1";
    // A second outfit reads only what is stored, and nothing has been saved yet.
    EXPECT_EQ(Cosmetics().ExportCurrentEquipment(), DEFAULT_OUTFIT);

    outfit.SaveState();
    outfit.Reset();
    EXPECT_EQ(store.GetString("Body Part Hat"), "Hat B|Hat_B4");
    EXPECT_EQ(Cosmetics::GetEquipedCloth(outfit.GetEquipedClothFileName("Hats")), "Cap (Camo 01)");
    EXPECT_TRUE(Shown("Hats").GetMesh());
    EXPECT_FALSE(Shown("Backpack").GetMesh());

    Cosmetics::DeleteKeys();
    // With the keys gone, Reset returns to the default clothes, but the beard survives.
    outfit.Reset();
    EXPECT_FALSE(Shown("Hats").GetMesh());
    EXPECT_TRUE(Shown("Backpack").GetMesh());
    EXPECT_EQ(outfit.beard, "Beard A|Beard_A1");
}

TEST_F(Outfit, BareHandsTakeTheSkinOfTheHeadAndGlovesDoNot) {
    outfit.ShowSaveEquipmentByPart("Head B|Head_B4");
    EXPECT_EQ(Shown("Hands").GetMaterial(), Cosmetics::GetClothVariant("Head B|Head_B4")->material);

    // The head changes in the same call, yet the gloves keep the material of their own variant.
    outfit.ShowSaveEquipment("Gloves A|Gloves_A2-Head C|Head_C1");
    EXPECT_EQ(Shown("Hands").GetMaterial(), Cosmetics::GetClothVariant("Gloves A|Gloves_A2")->material);
}

TEST_F(Outfit, WhatAPeerMadeUpChangesNothing) {
    const Asset<Mesh> top = Shown("Top").GetMesh();
    const LogCapture log;
    for (const char* const equipment : {"", "-", "|", "--||--", "Jacket A", "Jacket A|", "Jacket A|Hat_A1",
                                        "No Hat|none", "../Jacket A|Jacket_A1", "Cloth Variants/Jacket_A1|Jacket_A1"}) {
        outfit.ShowSaveEquipment(equipment);
        EXPECT_EQ(Shown("Top").GetMesh(), top) << equipment;
    }
    // Counted over all ten strings together: the message appears exactly once, and the others are
    // passed over without it.
    EXPECT_EQ(log.Count("CurrentEquipment is null"), 1);
}

} // namespace
} // namespace kelmar
