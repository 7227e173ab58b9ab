/*
 * Keeps an outfit as one text per body part and translates between those texts, the device's
 * settings and the model. `SLOTS` ties each body part to its field, storage key and default, so
 * loading, saving, equipping and lookup all walk the same table. Equipping changes only the
 * fields; `SaveState` writes them to the settings, and the model changes through
 * `EquipmentAttacher`.
 */
#include "survivor/clothes/cosmetics.h"

#include "platform/core/door.h"
#include "platform/core/enum_names.h"
#include "platform/core/strings.h"
#include "platform/storage/stored_settings.h"
#include "survivor/clothes/equipment_attacher.h"

namespace kelmar {
namespace {

using enum Cloth::BodyParts;

constexpr char BETWEEN_PARTS = '-';
constexpr char BEFORE_VARIANT = '|';

// `field` is a pointer to a member, so that one constant table serves every `Cosmetics` object
// through `this->*slot.field`.
struct Slot {
    Cloth::BodyParts bodyPart;
    std::string Cosmetics::*field;
    const char* key;
    const char* byDefault = Cosmetics::NONE;
};

// Needs one row for each body part. A forgotten row would still compile, but would leave an empty
// slot at the end whose null `field` is used by `LoadState`. Rows are found by `bodyPart`, so
// their order is free.
constexpr std::array<Slot, ENUM_COUNT<Cloth::BodyParts>> SLOTS{{
    {Head, &Cosmetics::head, Cosmetics::HEAD, "Head A|Head_A1"},
    {Eyes, &Cosmetics::eyes, Cosmetics::EYES},
    {Top, &Cosmetics::top, Cosmetics::TOP, "Sweat Shirt A|Sweat Shirt_A1"},
    {Bottom, &Cosmetics::bottom, Cosmetics::BOTTOM, "Pants C|Pants_C1"},
    {Shoes, &Cosmetics::shoes, Cosmetics::SHOES, "Boots A|Boots_A1"},
    {Hats, &Cosmetics::hat, Cosmetics::HAT},
    {Hair, &Cosmetics::hair, Cosmetics::HAIR},
    {Eyewear, &Cosmetics::eyewear, Cosmetics::EYEWEAR},
    {Hands, &Cosmetics::hands, Cosmetics::HANDS, "Empty Hands|Hands"},
    {Moustaches, &Cosmetics::moustache, Cosmetics::MOUSTACHE},
    {Beards, &Cosmetics::beard, Cosmetics::BEARD},
    {Masks, &Cosmetics::mask, Cosmetics::MASK},
    {Backpack, &Cosmetics::backpack, Cosmetics::BACKPACK, "Backpack E|Backpack_E1"},
}};

} // namespace

// Eyes, hair, moustache and beard keep their stored values. Existing objects keep their fields
// until they call `LoadState`.
void Cosmetics::DeleteKeys() {
    for (const char* const key : {HEAD, TOP, BOTTOM, SHOES, HAT, EYEWEAR, HANDS, MASK, BACKPACK}) DeleteKey(key);
}

void Cosmetics::DeleteKey(std::string_view key) {
    StoredSettings& store = Use<StoredSettings>();
    if (!store.HasKey(key)) return;
    store.DeleteKey(key);
    store.Save();
}

Asset<Cloth> Cosmetics::GetCloth(std::string_view part) {
    // "Head A|Head_A1" loads the resource "Human/Model/Cloth/Head A". Text without a "|" is taken
    // whole as the cloth's name.
    return Load<Cloth>(Cloth::FOLDER + Split(part, BEFORE_VARIANT)[0]);
}

Asset<ClothVariant> Cosmetics::GetClothVariant(std::string_view part) {
    return Load<ClothVariant>(ClothVariant::FOLDER + GetClothVariantFileName(part));
}

std::string Cosmetics::GetClothVariantFileName(std::string_view part) {
    const std::vector<std::string> pieces = Split(part, BEFORE_VARIANT);
    return pieces.size() > 1 ? pieces[1] : NONE;
}

std::string Cosmetics::GetEquipedCloth(std::string_view part) {
    const Asset<Cloth> cloth = GetCloth(part);
    const Asset<ClothVariant> variant = GetClothVariant(part);
    if (!cloth || !variant) return NONE;
    // A variant without a colour name shows the item's name alone, with no brackets.
    if (variant->variantTypeName == ClothVariant::VariantType::None) return cloth->itemName;
    return fmt::format("{} ({})", cloth->itemName, Join(Split(EnumName(variant->variantTypeName), '_'), " "));
}

std::string Cosmetics::WriteClothVariant(const Cloth& cloth, int index) {
    // Also catches a cloth whose variant list is empty, where even index 0 is out of range.
    if (index < 0 || index >= std::ssize(cloth.clothVariants)) return NONE;
    return cloth.name + BEFORE_VARIANT + cloth.clothVariants[index]->name;
}

void Cosmetics::LoadState() {
    for (const Slot& slot : SLOTS) this->*slot.field = Use<StoredSettings>().GetString(slot.key, slot.byDefault);
}

void Cosmetics::SaveState() const {
    for (const Slot& slot : SLOTS) Use<StoredSettings>().SetString(slot.key, this->*slot.field);
}

std::string Cosmetics::ExportCurrentEquipment() const {
    // The separator is a single char without a terminating zero, hence the explicit length of 1.
    // Readers find the body part through the cloth that each piece names, not through its
    // position.
    return Join({head, top, bottom, shoes, hat, hair, eyewear, hands, beard, mask, backpack}, {&BETWEEN_PARTS, 1});
}

std::vector<std::string> Cosmetics::ExportCurrentEquipmentIds() const {
    std::vector<std::string> ids;
    for (const std::string& part : Split(ExportCurrentEquipment(), BETWEEN_PARTS))
        if (std::string id = GetClothVariantFileName(part); !id.empty() && id != NONE) ids.push_back(std::move(id));
    return ids;
}

std::string Cosmetics::GetEquipedClothFileName(std::string_view bodyPart) const {
    for (const Slot& slot : SLOTS)
        if (EnumName(slot.bodyPart) == bodyPart) return this->*slot.field;
    return NONE;
}

// An index out of range stores `NONE`, which clears the part in this copy. The model stays as it
// is until it is dressed again.
void Cosmetics::EquipClothVariant(const Cloth& cloth, int index) {
    for (const Slot& slot : SLOTS)
        if (slot.bodyPart == cloth.bodyPart) this->*slot.field = WriteClothVariant(cloth, index);
}

void Cosmetics::ShowSaveEquipment(std::string_view equipment) const {
    if (equipment.empty()) return Log::Info("CurrentEquipment is null");
    for (const std::string& part : Split(equipment, BETWEEN_PARTS))
        if (!part.empty()) ShowSaveEquipmentByPart(part);
}

void Cosmetics::ShowSaveEquipmentByPart(std::string_view part) const {
    EquipmentAttacher->View(GetCloth(part), GetClothVariantFileName(part));
}

void Cosmetics::Reset() {
    LoadState();
    // Must come before the dressing: a part that is now `NONE` is skipped there, so a hat worn
    // before would otherwise stay on.
    EquipmentAttacher->CleanAll();
    ShowSaveEquipment(ExportCurrentEquipment());
}

} // namespace kelmar
