/*
 * Checks the translated text tables and the switch between languages. The table tests build
 * MultiLanguageStrings directly from a Tables source and a language index. The LanguageSwitch
 * tests go through Languages, which publishes the current table in the static pointer
 * Languages::Language and keeps the chosen index in StoredSettings under "Language Index". Labels
 * follow a switch when UpdateUI is called.
 */
#include "common/language/languages.h"

#include <gmock/gmock.h>

#include "common/language/multi_language.h"
#include "platform/core/files.h"
#include "platform/core/strings.h"
#include "platform/core/tables.h"
#include "platform/storage/stored_settings.h"
#include "platform/text/fonts.h"
#include "platform/ui/text.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> AllTexts(int language) {
    std::vector<std::string> texts;
    // The braces copy the visited texts into strings of the vector's own, so they outlive the
    // temporary table, which is gone at the end of this statement.
    MultiLanguageStrings(Tables::BesideProgram(), language).VisitTexts([&](auto&... each) { texts = {each...}; });
    return texts;
}

class LanguageSwitch : public testing::Test, public TempFolder, public TestWorld {
protected:
    LanguageSwitch() {
        // The pointer is static and would carry a table over from an earlier test. Null makes the
        // next Languages object load one.
        Languages::Language = nullptr;
        world.Provide<Tables>(Tables::BesideProgram());
    }

    // This initializer runs before the constructor's body but after the bases are built, so Path()
    // already names the temporary folder.
    StoredSettings& settings = world.Provide<StoredSettings>(world, Path() / "settings");
};

TEST(LanguageTables, AreWholeTranslatedAndPrintable) {
    const Fonts fonts;
    const std::vector<std::string> english = AllTexts(Languages::ENGLISH);
    // ASSERT rather than EXPECT, because the loops below index this list by the position of a text
    // in another language.
    ASSERT_EQ(english.size(), 227u);
    for (int language = 0; language < Languages::COUNT; ++language) {
        const std::vector<std::string> texts = AllTexts(language);
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            SCOPED_TRACE(text);
            // Only names, which are short, may be the same as in English.
            EXPECT_TRUE(language == Languages::ENGLISH || text.size() < 14 || text != english[i]);
            EXPECT_TRUE(Trimmed(text) == text || text == "M1A ");
            // A translation has to keep the number of lines: an English text with one '\n' splits
            // into two parts, and so must its counterpart.
            EXPECT_EQ(Split(text, '\n').size(), Split(english[i], '\n').size());
            // The upper-case form is checked too, since it can need characters that the text
            // itself lacks, such as É for é. A line break has no glyph to find.
            for (const char32_t character : DecodeUtf8(text + ToUpper(text)))
                EXPECT_TRUE(character == '\n' || fonts.HasGlyph(character)) << static_cast<int>(character);
        }
    }
    EXPECT_NE(AllTexts(Languages::PORTUGUESE), AllTexts(Languages::PORTUGUESE_BRAZIL));
}

TEST(LanguageTables, AnswerIdsAndNotFieldNames) {
    const MultiLanguageStrings english(Tables::BesideProgram(), Languages::ENGLISH);
    // An id can differ from the name of the field that holds its text: "landmine01description"
    // answers with landmine_description.
    const std::pair<std::string, std::string> cases[] = {
        {"ak47", "AK-47"},
        {"electronicPartsdescription", english.electronicParts_description},
        {"landmine01", "Landmine"},
        {"landmine01description", english.landmine_description},
        {"Ammo", "Ammo"},
        {"none", "None"},
        {"Horde level reached", "Horde level"},
        {"Beards", "Beards"},
        {"Masks", "Mask"},
        {"Scene_Horde_01", "Abandoned Factory"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(english.GetString(id), text) << id;
    // Matching is exact. A change of case, a trailing space or an added underscore is enough to
    // find nothing.
    for (const char* id : {"", "Ak47", "ak47 ", "ak47_description", "landmine", "n18", "None", "ammo", "Bears", "Start",
                           "HordeLevelReached", "Scene_Horde_02"})
        EXPECT_EQ(english.GetString(id), "") << id;
}

TEST(LanguageTables, AWrongOneNamesItsFileAndText) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "languages");
    const Json whole = Tables::BesideProgram().ReadJson("languages/german.json");
    // The first name belongs to the table and the second is a misspelling of it. Each round
    // changes a fresh copy of the whole table, so the second does not inherit the first one's
    // fault.
    for (const char* name : {"Confirm", "Confrim"}) {
        ASSERT_TRUE(ReplaceFile(folder / "languages/german.json", Json(whole).Set(name, "").Text()));
        EXPECT_THAT([&] { return MultiLanguageStrings(Tables(folder.Path()), Languages::GERMAN).indexID; },
                    ThrowsMessage<FatalError>(HasSubstr(std::string("german.json: ") + name)));
    }
}

TEST_F(LanguageSwitch, IsRememberedAndRefreshesLabelsEvenHiddenOnes) {
    Languages languages;
    EXPECT_EQ(Languages::Language->Cancel, "Cancel");
    // The order is that of the language indices: "fr" stands at position 5, the number expected in
    // the settings below.
    const MultiLanguage::Texts texts{"en", "es", "it", "pt", "br", "fr", "de", "ru"};
    const auto addLabel = [&](bool active) -> ui::Text& {
        Object& object = world.Create("Label").SetActive(active);
        object.Add<MultiLanguage>(texts);
        return object.Add<ui::Text>();
    };
    const ui::Text& shown = addLabel(true);
    const ui::Text& hidden = addLabel(false);
    // An object without a ui::Text must not upset the refresh.
    world.Create("No label").Add<MultiLanguage>(texts);
    RunFrames(1);
    EXPECT_EQ(shown.GetText(), "en");

    languages.SetLanguage(Languages::FRENCH);
    // No frame runs between this call and the checks, so the labels have to change during the call
    // itself, on the inactive object as well.
    languages.UpdateUI();
    EXPECT_EQ(shown.GetText(), "fr");
    EXPECT_EQ(hidden.GetText(), "fr");
    EXPECT_EQ(settings.GetInt("Language Index"), 5);

    // Dropping the table and making a new Languages imitates a new start: French can now come only
    // from the stored index.
    Languages::Language = nullptr;
    EXPECT_EQ(Languages().GetLanguage(), Languages::FRENCH);
    EXPECT_EQ(Languages::Language->Cancel, "Annuler");
}

TEST_F(LanguageSwitch, AnIndexThatIsNoLanguageKeepsTheTableOrStartsInEnglish) {
    // With no table loaded yet, there is nothing to keep, so a bad stored index falls back to
    // English.
    settings.SetInt("Language Index", -3);
    Languages languages;
    ASSERT_TRUE(Languages::Language);
    EXPECT_EQ(Languages::Language->indexID, Languages::ENGLISH);

    languages.SetLanguage(Languages::RUSSIAN);
    // The languages run from 0 to 7, so 8 is one past the last. The Russian table stays, yet the
    // index is stored and reported as given.
    languages.SetLanguage(8);
    EXPECT_EQ(Languages::Language->indexID, Languages::RUSSIAN);
    EXPECT_EQ(languages.GetLanguage(), 8);
    EXPECT_EQ(settings.GetInt("Language Index"), 8);
}

} // namespace
} // namespace kelmar
