/*
 * Loads one language's table into the string members and builds an index from ids to those
 * members. Names from the file are first matched to the fields and checked for completeness; then
 * items are indexed by their descriptions, and the remaining ids through `LABELS`. The index holds
 * pointers into the object itself, which is why the object cannot be copied.
 */
#include "common/language/multi_language_strings.h"

#include "common/language/languages.h"
#include "platform/core/tables.h"

namespace kelmar {
namespace {

using Strings = MultiLanguageStrings;

// Ordered by the constants of `Languages`: index 4, `PORTUGUESE_BRAZIL`, reads
// "portuguese_brasil".
constexpr std::array<std::string_view, Languages::COUNT> TABLE_NAMES = {
    "english", "spanish", "italian", "portuguese", "portuguese_brasil", "french", "german", "russian"};

/// Whatever has a description is an item.
constexpr std::string_view DESCRIPTION_SUFFIX = "_description";

/// The ids that are not items'.
constexpr std::pair<std::string_view, std::string Strings::*> LABELS[] = {
    {Strings::LOOT_ID, &Strings::loot},
    {Strings::WEAPONS_ID, &Strings::weapons},
    {Strings::AMMO_ID, &Strings::ammo},
    {Strings::CONSUMABLES_ID, &Strings::consumables},
    {Strings::RESOURCES_ID, &Strings::resources},
    {Strings::WEAPON_ID, &Strings::weapon},
    {Strings::CONSUMABLE_ID, &Strings::consumable},
    {Strings::RESOURCE_ID, &Strings::resource},
    {"none", &Strings::None},
    {Strings::EXPERIENCE_POINTS_ID, &Strings::ExperiencePoints},
    {Strings::ACCURACY_ID, &Strings::Accuracy},
    {Strings::HEAD_SHOTS_ID, &Strings::HeadShots},
    {Strings::PLAYERS_KILLED_ID, &Strings::PlayersKilled},
    {Strings::INFECTED_KILLED_ID, &Strings::InfectedKilled},
    {Strings::TOTAL_EXPEDITIONS_ID, &Strings::TotalExpeditions},
    {Strings::SAFE_RETURNS_ID, &Strings::SafeReturns},
    {Strings::HORDE_LEVEL_REACHED_ID, &Strings::HordeLevelReached},
    {Strings::GAME_TIME_ID, &Strings::GameTime},
    {Strings::HORDE_ID, &Strings::Horde},
    {Strings::REMAINING_INFECTED_ID, &Strings::RemainigInfected},
    {"Head", &Strings::Head},
    {"Eyes", &Strings::Eyes},
    {"Top", &Strings::Top},
    {"Bottom", &Strings::Bottom},
    {"Shoes", &Strings::Shoes},
    {"Hats", &Strings::Hats},
    {"Hair", &Strings::Hair},
    {"Eyewear", &Strings::Eyewear},
    {"Hands", &Strings::Hands},
    {"Moustaches", &Strings::Moustaches},
    {"Beards", &Strings::Bears},
    {"Masks", &Strings::Masks},
    {"Backpack", &Strings::Backpack},
    {"Scene_Encounter_01", &Strings::Holy_Valley},
    {"Scene_Horde_01", &Strings::Abandoned_Factory},
};

using TextByName = std::map<std::string, std::string*>;

// Pairs names and addresses by position. Both come from the one list given to `KELMAR_TEXTS`, so a
// text added there is picked up here, and is then required in each language's file.
TextByName NameTexts(Strings& strings) {
    std::vector<std::string*> texts;
    strings.VisitTexts([&](auto&... each) { texts = {&each...}; });
    TextByName named;
    for (size_t i = 0; i < texts.size(); ++i) named.emplace(FieldNames<Strings>()[i], texts[i]);
    return named;
}

// The first loop rejects names that have no field. The fields start out empty, so the second
// catches both a name absent from the file and one with an empty text.
void ReadTexts(const Tables& tables, const std::string& file, const TextByName& texts) {
    for (auto& [name, text] : tables.Read<std::map<std::string, std::string>>(file)) {
        if (!texts.contains(name)) throw Tables::Wrong(file, name + ": no such text");
        *texts.at(name) = std::move(text);
    }
    for (const auto& [name, text] : texts)
        if (text->empty()) throw Tables::Wrong(file, name + ": missing");
}

} // namespace

MultiLanguageStrings::MultiLanguageStrings(const Tables& tables, int languageIndex) : indexID(languageIndex) {
    const TextByName texts = NameTexts(*this);
    ReadTexts(tables, fmt::format("languages/{}.json", TABLE_NAMES.at(languageIndex)), texts);

    for (const auto& [name, description] : texts) {
        // Texts such as `Start` are skipped here. Unless `LABELS` gives them an id, they are
        // reached only as members.
        if (!name.ends_with(DESCRIPTION_SUFFIX)) continue;
        const std::string item = name.substr(0, name.size() - DESCRIPTION_SUFFIX.size());
        // The one item whose id is not its text's name.
        const std::string id = item == "landmine" ? "landmine01" : item;
        // `ak47_description` gives the ids "ak47" and "ak47description", with no underscore; the
        // land mine gives "landmine01" and "landmine01description". A description whose item has
        // no text of its own makes `at` throw.
        textById[id] = texts.at(item);
        textById[id + DESCRIPTION_KEY] = description;
    }
    // `emplace` leaves an id that is already present alone, so an item would win over a label of
    // the same id.
    for (const auto& [id, text] : LABELS) textById.emplace(id, &(this->*text));
}

MultiLanguageStrings::~MultiLanguageStrings() = default;

// Returns a copy, which stays valid after the language, and with it the table, is replaced.
std::string MultiLanguageStrings::GetString(std::string_view id) const {
    const auto found = textById.find(id);
    return found == textById.end() ? std::string() : *found->second;
}

} // namespace kelmar
