/*
 * Checks the content that people are drawn from: that clothes and catalogue match one to one, that
 * outfits and infected stay within their triangle limits, and that a shot at an infected meets the
 * right collider. The clothing tests work on loaded assets alone, while the infected are built in
 * the test world and run for a moment before being measured.
 */
#include <gtest/gtest.h>

#include "content/people/clothes/wardrobe.h"
#include "content/people/infected_figure.h"
#include "content/people/skeleton.h"
#include "platform/core/tables.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "services/backend/backend_tables.h"
#include "support/dressed_figure.h"
#include "support/test_world.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using enum Cloth::BodyParts;

class Figures : public testing::Test, public TestWorld {
protected:
    Figures() { PrepareForPeople(world); }
};

TEST_F(Figures, TheCatalogueHoldsEveryVariantAndNothingElse) {
    auto catalogue = services::BackendTables::Read(Use<Tables>()).catalogue;
    for (const Asset<Cloth>& cloth : LoadAll<Cloth>("Human/Model/Cloth"))
        for (const Asset<ClothVariant>& variant : cloth->clothVariants) {
            // Extracting the row ticks it off. A variant name that occurs twice finds no row the
            // second time, and whatever is left after the loops is sold without a cloth. The
            // assertion guards mapped(), which must not be called on an empty node.
            const auto row = catalogue.extract(variant->name);
            ASSERT_TRUE(row) << variant->name;
            EXPECT_TRUE(row.mapped().owned || row.mapped().KC > 0 || row.mapped().KP > 0) << variant->name;
        }
    for (const auto& row : catalogue) ADD_FAILURE() << row.first << " is sold, and no cloth has it";
}

TEST_F(Figures, EachOfferedPartHasAChoiceAndTheHeaviestOutfitIsLightEnough) {
    size_t triangles = 0;
    for (const Cloth::BodyParts part : {Head, Top, Bottom, Shoes, Hands, Hats, Eyewear, Masks, Backpack}) {
        SCOPED_TRACE(EnumName(part));
        std::vector<Asset<Cloth>> cloths = LoadCloths(part);
        // A part that is stored as "none" selects the first card.
        const bool mayBeBare = part != Head && part != Top && part != Bottom && part != Shoes;
        // For a part that may be left off, the first entry is the nameless "none". It is dropped
        // before counting, so hats need "none" and three more, while tops need just three.
        ASSERT_EQ(cloths.front()->itemName.empty(), mayBeBare);
        if (mayBeBare) cloths.erase(cloths.begin());

        EXPECT_GE(cloths.size(), 3u);
        size_t heaviest = 0;
        for (const Asset<Cloth>& cloth : cloths) {
            EXPECT_GE(cloth->clothVariants.size(), 2u) << cloth->name;
            heaviest = std::max(heaviest, cloth->mesh->TriangleCount());
        }
        // Adds up the worst case, one heaviest cloth for each of the nine parts. At 900 triangles
        // each the sum is 8100 and passes; at 1000 each it is 9000 and fails.
        triangles += heaviest;
    }
    EXPECT_LT(triangles, 9000u);
}

TEST_F(Figures, EveryInfectedKeepsToItsTrianglesAndIsHitWhereItIsDrawn) {
    const std::array<size_t, 3> budgets{720, 270, 100};
    for (const InfectedFamily family : EnumValues<InfectedFamily>())
        for (const std::string& name : InfectedNames(family)) {
            SCOPED_TRACE(name);
            Object& root = world.Create(name, {{50, 0, 0}});
            DressAsInfected(root, name);
            RunFor(0.5);
            // The meshes for the three levels of detail are children 1 to 3 of the root, hence the
            // shift by one.
            for (int level = 0; level < 3; ++level)
                EXPECT_LE(root.Child(level + 1)->Get<ModelRenderer>()->GetMesh()->TriangleCount(), budgets[level]);

            // Shoots from 5 m in front back towards the bone and returns the tag of what is hit
            // first, or an empty string on a miss, which matches neither expected tag. The offset
            // is in the bone's own frame.
            const auto tagHitAt = [&](Bone bone, Vec3 offset) {
                const Vec3 point = root.FindDescendant(BoneName(bone))->WorldPlacement().Point(offset);
                const std::optional<RayHit> hit = Use<Physics>().Raycast({point + FORWARD * 5.0f, -FORWARD});
                return hit ? hit->object->Tag() : "";
            };
            EXPECT_EQ(tagHitAt(Bone::Head, UP * 0.1f), Tags::ENEMY_HEAD_COLLIDER);
            for (const Bone bone : {Bone::Hips, Bone::LeftShin, Bone::RightFoot, Bone::RightHand})
                EXPECT_EQ(tagHitAt(bone, {}), Tags::ENEMY_BODY_COLLIDER) << EnumName(bone);
            // Each figure is created at the same spot, so the last one must go before the next is
            // shot at.
            root.Destroy();
        }
}

} // namespace
} // namespace kelmar::content
