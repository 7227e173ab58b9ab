/*
 * Turns the rows of the clothes table into cloths, meshes and materials that are loaded by name.
 * AddClothes has to run first: it reads the table, checks the rows and registers them together
 * with a maker for each cloth and variant. Loading a cloth then runs MakeCloth, which loads the
 * variants by name and has a garment function build the mesh. LoadCloths goes through the same
 * registered rows to pick the cloths of one body part.
 */
#include "content/people/clothes/wardrobe.h"

#include "content/people/clothes/garments.h"
#include "platform/core/door.h"
#include "platform/core/picture.h"
#include "platform/core/tables.h"
#include "platform/render/material.h"
#include "survivor/clothes/equipment_attacher.h"

namespace kelmar::content {
namespace {

constexpr char TABLE[] = "clothes.json";
constexpr char ROWS_PATH[] = "Human/Model/Wardrobe";

struct VariantRow {
    std::string name;
    ClothVariant::VariantType type = ClothVariant::VariantType::None;
    Color color;
    /// Printed over `color`, one after the other, as camouflage.
    std::vector<Color> blotches;

    KELMAR_FIELDS(name, type, color, blotches)
};

struct ClothRow {
    std::string name;
    Cloth::BodyParts bodyPart = Cloth::BodyParts::Head;
    std::string itemName;
    /// Empty for a part that shows nothing.
    std::string model;
    std::vector<VariantRow> variants;

    KELMAR_FIELDS(name, bodyPart, itemName, model, variants)
};

using Rows = std::vector<ClothRow>;
using Garment = void (*)(Model&);

// An unknown name gives nullptr, and so does an empty one. Check refuses the first and lets the
// second pass, so MakeCloth can take nullptr to mean a cloth without a mesh. A new garment can be
// named in the table only once it has an entry here.
Garment FindGarment(std::string_view name) {
    using namespace garments;
    static const std::map<std::string_view, Garment> GARMENTS{
        {"ScoutHead", ScoutHead},
        {"DrifterHead", DrifterHead},
        {"VeteranHead", VeteranHead},
        {EquipmentAttacher::BARE_HANDS, BareHands},
        {"WorkGloves", WorkGloves},
        {"TacticalGloves", TacticalGloves},
        {"WoolGloves", WoolGloves},
        {"Hoodie", Hoodie},
        {"FieldJacket", FieldJacket},
        {"QuiltedJacket", QuiltedJacket},
        {"PlateCarrier", PlateCarrier},
        {"Jeans", Jeans},
        {"CombatTrousers", CombatTrousers},
        {"CargoTrousers", CargoTrousers},
        {"CombatBoots", CombatBoots},
        {"Sneakers", Sneakers},
        {"Gaiters", Gaiters},
        {"Beanie", Beanie},
        {"Cap", Cap},
        {"BushHat", BushHat},
        {"Helmet", Helmet},
        {"Spectacles", Spectacles},
        {"Sunglasses", Sunglasses},
        {"Goggles", Goggles},
        {"Bandana", Bandana},
        {"Respirator", Respirator},
        {"SkullGuard", SkullGuard},
        {"Rucksack", Rucksack},
        {"Daypack", Daypack},
        {"AssaultPack", AssaultPack},
        {"RadioPack", RadioPack},
    };
    const auto found = GARMENTS.find(name);
    return found == GARMENTS.end() ? nullptr : found->second;
}

void Check(const ClothRow& row) {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds) throw Tables::Wrong(TABLE, fmt::format("{}.{}", row.name, problem));
    };
    // `|` and `-` are kept out of the names of cloths and variants alike, since an equipment
    // string can't hold a name with either of them.
    const auto fitsEquipmentString = [](const std::string& name) { return name.find_first_of("|-") == name.npos; };
    require(row.model.empty() || FindGarment(row.model), "model: no such model");
    require(fitsEquipmentString(row.name), "name: holds | or -");
    for (const VariantRow& variant : row.variants)
        require(fitsEquipmentString(variant.name), "variants: a name holds | or -");
}

/// It repeats without a seam.
Picture Camouflage(const VariantRow& row) {
    constexpr int SIZE = 128;
    constexpr int BLOTCHES = 13;
    constexpr int DABS = 7;
    Picture picture(SIZE, SIZE, row.color);
    // The seed is the number of blotch colours, so a row gets the same pattern on each run, and
    // two rows with equally many colours share their shapes and differ only in colour.
    RandomGenerator random(row.blotches.size());
    for (const Color& color : row.blotches)
        for (int blotch = 0; blotch < BLOTCHES; ++blotch) {
            int x = random.Range(0, SIZE), y = random.Range(0, SIZE);
            for (int dab = 0; dab < DABS; ++dab) {
                const int radius = random.Range(3, 7);
                x += random.Range(-3, 9);
                y += random.Range(-5, 6);
                // Pixels past an edge come back in on the opposite one, which is what makes the
                // picture tile. Adding SIZE once is enough to keep the index from going negative:
                // seven dabs move y by -35 at most and a radius takes off at most 7 more, so from
                // 0 the lowest value is -42, which becomes 86.
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx)
                        if (dx * dx + dy * dy < radius * radius)
                            picture.At((x + dx + SIZE) % SIZE, (y + dy + SIZE) % SIZE) = color;
            }
        }
    return picture;
}

ClothVariant MakeVariant(const VariantRow& row) {
    constexpr float REPEATS_PER_METRE = 2;
    // A camouflage material gets no colour of its own, because the picture is already filled with
    // `row.color` below the blotches. Two repeats per metre make one picture cover half a metre of
    // cloth.
    const Material material =
        row.blotches.empty() ? Material{.color = row.color}
                             : Material{.picture = MakeAsset(Camouflage(row)), .pictureRepeats = REPEATS_PER_METRE};
    return {row.name, row.type, MakeAsset(material), row.color};
}

Cloth MakeCloth(const ClothRow& row) {
    Cloth cloth{row.name, row.bodyPart, row.itemName};
    // The variants are loaded through the resources, so they have to be registered by the time
    // this cloth is loaded.
    for (const VariantRow& variant : row.variants)
        cloth.clothVariants.push_back(Load<ClothVariant>(ClothVariant::FOLDER + variant.name));
    if (const Garment garment = FindGarment(row.model)) {
        Model model(MeshBones());
        garment(model);
        Mesh mesh = BakeFigure(model, row.bodyPart == Cloth::BodyParts::Head ? 0.02f : 0.12f);
        mesh.name = row.model;
        cloth.mesh = MakeAsset(std::move(mesh));
    }
    return cloth;
}

} // namespace

void AddClothes(Resources& resources) {
    const Asset<Rows> rows = MakeAsset(Use<Tables>().Read<Rows>(TABLE));
    resources.Add<Rows>(ROWS_PATH, [rows] { return rows; });
    for (const ClothRow& row : *rows) {
        Check(row);
        // The makers capture copies of the row and the variant, so they don't depend on the loop's
        // references. Check throws at the first wrong row, when the rows before it are already
        // registered.
        resources.Add<Cloth>(Cloth::FOLDER + row.name, [row] { return MakeCloth(row); });
        for (const VariantRow& variant : row.variants)
            resources.Add<ClothVariant>(ClothVariant::FOLDER + variant.name,
                                        [variant] { return MakeVariant(variant); });
    }
}

std::vector<Asset<Cloth>> LoadCloths(Cloth::BodyParts bodyPart) {
    const Asset<Rows> rows = Load<Rows>(ROWS_PATH);
    std::vector<Asset<Cloth>> cloths;
    for (const ClothRow& row : *rows)
        if (row.bodyPart == bodyPart) cloths.push_back(Load<Cloth>(Cloth::FOLDER + row.name));
    return cloths;
}

} // namespace kelmar::content
