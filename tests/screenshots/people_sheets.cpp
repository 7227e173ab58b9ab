/*
 * Photographs dressed survivors and infected in a Studio and lays them out on sheets. The usual
 * round is to stage a figure with Survivor or Infected, which also lets the animation run for a
 * moment, and then to call Snap one or more times; Save joins the collected pictures into one
 * sheet. One figure exists at a time, held in `subject`, while the pictures pile up over the whole
 * test.
 */
#include "content/people/clips/controllers.h"
#include "content/people/clothes/wardrobe.h"
#include "content/people/human_figure.h"
#include "content/people/infected_figure.h"
#include "platform/animation/animator.h"
#include "platform/core/enum_names.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/dressed_figure.h"
#include "support/screenshot.h"
#include "support/studio.h"
#include "survivor/clothes/equipment_attacher.h"

namespace kelmar {
namespace {

using namespace content;
using enum Cloth::BodyParts;

constexpr Vec3 FRONT_QUARTER{-0.45f, -0.1f, -0.89f};
constexpr Vec3 BACK_QUARTER{-0.35f, -0.18f, 0.92f};
const Bounds WHOLE{{-0.3f, 0, -0.1f}, {0.3f, 1.85f, 0.1f}};
const Bounds FACE{{-0.1f, 1.5f, -0.05f}, {0.1f, 1.83f, 0.1f}};

class PeopleSheets : public testing::Test, public Studio {
protected:
    PeopleSheets() { PrepareForPeople(world); }

    void Survivor(std::string_view outfit = {}) {
        Object& root = Stage();
        AddSkeleton(root);
        root.Add<Animator>(LoadHumanController());
        Dress(root, outfit);
        RunFor(0.3);
    }

    void Infected(const std::string& name, const Asset<Material>& material, int detail, int gait, float speed) {
        Object& root = Stage();
        Animator& animator = DressAsInfected(root, name);
        animator.SetInt("Type", gait);
        animator.SetFloat("PosY", speed);
        // Children 1 to 3 are the detail levels. Only the one asked for is enabled, and the
        // visible range is opened to infinity so that the camera's distance can't hide it.
        for (int level = 0; level < 3; ++level) {
            const Ref<ModelRenderer> shown = root.Child(level + 1)->Get<ModelRenderer>();
            shown->SetMaterial(material).SetVisibleRange(0, INFINITE).SetEnabled(level == detail);
        }
        RunFor(1);
    }

    void Snap(const std::string& caption, Vec3 direction, PixelSize size, const Bounds& frame) {
        pictures.push_back({caption, Portrait(*subject, direction, size, frame)});
    }

    void Save(const std::string& name, int columns) { SaveScreenshot(name, ContactSheet(pictures, columns)); }

    Ref<Object> subject;

private:
    // Destroys the previous figure first, so two never stand in the same place; references into
    // the old figure must not be used after this call.
    Object& Stage() {
        if (subject) subject->Destroy();
        subject = world.Create("Figure");
        return *subject;
    }

    std::vector<CaptionedPicture> pictures;
};

TEST_F(PeopleSheets, Outfits) {
    for (const Vec3& direction : {FRONT_QUARTER, BACK_QUARTER})
        for (const std::string_view outfit : SAMPLE_OUTFITS) {
            Survivor(outfit);
            Snap("", direction, {310, 640}, WHOLE);
        }
    // One column per outfit, so each direction fills exactly one row.
    Save("sheet-outfits", SAMPLE_OUTFITS.size());
}

TEST_F(PeopleSheets, Faces) {
    for (const char* const head : {"Head A|Head_A1", "Head B|Head_B3", "Head C|Head_C2"}) {
        Survivor(head);
        for (const Vec3& direction : {FRONT, FRONT_QUARTER, SIDE, BACK_QUARTER}) Snap("", direction, {310, 340}, FACE);
    }
    for (const Vec3& direction : {FRONT_QUARTER, BACK_QUARTER})
        for (const std::string_view outfit : SAMPLE_OUTFITS) {
            Survivor(outfit);
            Snap("", direction, {310, 340}, FACE);
        }
    // Three heads from four directions make 12 pictures, two full rows of six, so the outfits
    // start on a fresh row.
    Save("sheet-outfits-faces", 6);
}

TEST_F(PeopleSheets, Variants) {
    // Parts without an entry here are framed with FACE.
    const std::map<Cloth::BodyParts, Bounds> frames{{Top, {{-0.25f, 0.85f, 0}, {0.25f, 1.6f, 0}}},
                                                    {Backpack, {{-0.2f, 0.95f, -0.2f}, {0.2f, 1.6f, -0.2f}}},
                                                    {Hands, {{0.15f, 0.7f, 0}, {0.4f, 0.98f, 0.15f}}},
                                                    {Bottom, {{-0.2f, 0.1f, 0}, {0.2f, 1, 0}}},
                                                    {Shoes, {{-0.2f, 0, 0}, {0.2f, 0.4f, 0.1f}}}};
    for (const Cloth::BodyParts part : EnumValues<Cloth::BodyParts>())
        for (const Asset<Cloth>& cloth : LoadCloths(part)) {
            Survivor();
            // One figure serves all the variants of a cloth, with View changing them in place; the
            // next cloth gets a fresh figure, so nothing is left over from the last.
            for (const Asset<ClothVariant>& variant : cloth->clothVariants) {
                subject->Get<EquipmentAttacher>()->View(cloth, variant->name);
                Snap(variant->name, part == Backpack ? BACK_QUARTER : FRONT_QUARTER, {140, 160},
                     frames.contains(part) ? frames.at(part) : FACE);
            }
        }
    Save("sheet-outfits-variants", 14);
}

TEST_F(PeopleSheets, TheInfected) {
    const Bounds stooped{{-0.3f, 0, -0.1f}, {0.3f, 1.8f, 0.3f}};
    for (int row = 0; row < 3; ++row) {
        // Starting at the row number shifts materials, gaits and speeds by one step from row to
        // row, so the same figure is seen in different combinations.
        int count = row;
        for (const InfectedFamily family : EnumValues<InfectedFamily>())
            for (const std::string& name : InfectedNames(family)) {
                const Materials materials = LoadInfectedMaterials(family);
                const Asset<Material>& material = materials[count++ % materials.size()];
                // `count` has already been raised by the statement before: the first figure of row
                // 0 takes material 0 but gait 1 and speed 2.5, and the first of row 1 takes gait 2
                // and speed 0.6.
                Infected(name, material, 0, count % 3, count % 2 == 0 ? 0.6f : 2.5f);
                Snap(name, std::array{FRONT_QUARTER, BACK_QUARTER, THREE_QUARTERS}[row], {235, 420}, stooped);
            }
    }
    Save("sheet-infected", 8);
}

TEST_F(PeopleSheets, InfectedNearAndFar) {
    for (const int detail : {0, 1, 2})
        for (const InfectedFamily family : EnumValues<InfectedFamily>())
            for (const std::string& name : InfectedNames(family)) {
                Infected(name, LoadInfectedMaterials(family)[0], detail, 1, 0.6f);
                // Read after Infected has run the animation, so the frame follows the head of a
                // stooping figure instead of assuming a fixed height.
                const Vec3 head = subject->FindDescendant(BoneName(Bone::Head))->Position();
                const Bounds face{head - Vec3{0.1f, 0.16f, 0}, head + Vec3{0.1f, 0.22f, 0.1f}};
                const size_t triangles = subject->Child(detail + 1)->Get<ModelRenderer>()->GetMesh()->TriangleCount();
                Snap(std::to_string(triangles), FRONT_QUARTER, {235, 280}, detail < 2 ? face : WHOLE);
            }
    Save("sheet-infected-details", 8);
}

} // namespace
} // namespace kelmar
