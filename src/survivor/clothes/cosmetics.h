#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "survivor/clothes/cloth.h"

namespace kelmar {

class EquipmentAttacher;

/// A copy of the outfit that this device has stored, and the dressing of a model from it.
///
/// An outfit part is a cloth's name and a variant's, "Head A|Head_A1", or `NONE`. The equipment string, which other
/// peers receive with the avatar, joins all parts but the eyes and the moustache with "-".
class Cosmetics {
public:
    static constexpr char HEAD[] = "Body Part Head";
    static constexpr char EYES[] = "Body Part Eyes";
    static constexpr char TOP[] = "Body Part Top";
    static constexpr char BOTTOM[] = "Body Part Bottom";
    static constexpr char SHOES[] = "Body Part Shoes";
    static constexpr char HAT[] = "Body Part Hat";
    static constexpr char HAIR[] = "Body Part Hair";
    static constexpr char EYEWEAR[] = "Body Part Eyewear";
    static constexpr char HANDS[] = "Body Part Hands";
    static constexpr char MOUSTACHE[] = "Body Part Moustache";
    static constexpr char BEARD[] = "Body Part Beard";
    static constexpr char MASK[] = "Body Part Mask";
    static constexpr char BACKPACK[] = "Body Part Backpack";
    static constexpr char NONE[] = "none";

    /// Returns the nine parts that the player can choose to their defaults.
    static void DeleteKeys();
    static void DeleteKey(std::string_view key);

    /// Null for `NONE`, and for a name that no resource has.
    static Asset<Cloth> GetCloth(std::string_view part);
    static Asset<ClothVariant> GetClothVariant(std::string_view part);
    /// `NONE` for a part that names no variant.
    static std::string GetClothVariantFileName(std::string_view part);
    /// What the player reads, such as "Hoodie (Light green)"; `NONE` when the cloth or the variant is missing.
    static std::string GetEquipedCloth(std::string_view part);
    /// The outfit part; `NONE` for a cloth without that variant.
    static std::string WriteClothVariant(const Cloth& cloth, int index);

    Cosmetics() { LoadState(); }

    void LoadState();
    void SaveState() const;

    std::string ExportCurrentEquipment() const;
    /// The catalogue's ids of what the equipment string names.
    std::vector<std::string> ExportCurrentEquipmentIds() const;
    /// The outfit part for a member name of `Cloth::BodyParts`; `NONE` for any other text.
    std::string GetEquipedClothFileName(std::string_view bodyPart) const;
    /// Changes this copy only, until `SaveState`.
    void EquipClothVariant(const Cloth& cloth, int index);

    // These need `EquipmentAttacher`. A part that is `NONE` or unknown leaves the model as it is.

    void ShowSaveEquipment(std::string_view equipment) const;
    void ShowSaveEquipmentByPart(std::string_view part) const;
    /// Loads the stored outfit again and takes everything else off the model.
    void Reset();

    Ref<kelmar::EquipmentAttacher> EquipmentAttacher;
    std::string head, eyes, top, bottom, shoes, hat, hair, eyewear, hands, moustache, beard, mask, backpack;
};

} // namespace kelmar
