/*
 * Checks how JSON text becomes C++ records and back, how a faulty table file is reported, and how
 * UTF-8 text changes case. Gun and its nested Part exist to be parsed, so one text covers an enum,
 * an optional, a fixed array and a list of records. The table test reads a real file from a
 * temporary folder and compares the start of the thrown message.
 */
#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/core/strings.h"
#include "platform/core/tables.h"
#include "support/temp_folder.h"

namespace kelmar {
namespace {

struct Part {
    enum class Kind { Scope, mm9 };

    Kind kind = Kind::Scope;
    Vec3 offset;
    Color tint;
    KELMAR_FIELDS(kind, offset, tint)
};

struct Gun {
    std::string name;
    int rounds = 0;
    std::optional<std::array<int, 2>> price;
    std::vector<Part> parts;
    KELMAR_FIELDS(name, rounds, price, parts)
};

TEST(Records, TravelAsObjectsKeyedByFieldName) {
    const std::string text =
        R"({"name":"Вал","rounds":0,"price":[9,4],"parts":[{"kind":"mm9","offset":[0.5,0.0,1.0],"tint":"#ff800040"}]})";
    EXPECT_EQ(ToJson(ParseRecord<Gun>(text).value()).Text(), text);

    // The unknown colour is passed over here, while the table test below expects an unknown field
    // to be fatal.
    Gun sparse = ParseRecord<Gun>(R"({"rounds":3,"name":null,"colour":1})").value();
    EXPECT_FALSE(sparse.price);
    EXPECT_EQ(FindField<int>(sparse, "rounds"), &sparse.rounds);
    EXPECT_EQ(FindField<int>(sparse, "name"), nullptr);
}

TEST(Records, RefuseWhatIsNotOfTheirShape) {
    // 2147483648 is one above the largest 32-bit int, and the last text nests 100000 deep, which
    // must be refused without running out of stack.
    for (const std::string& text :
         std::vector<std::string>{"", "[]", "{", "{} x", R"({"rounds":1.5})", R"({"rounds":2147483648})",
                                  R"({"price":[1]})", "{\"name\":\"\xff\"}", R"({"x":)" + std::string(100000, '[')})
        EXPECT_FALSE(ParseRecord<Gun>(text)) << text.substr(0, 30);
}

TEST(Tables, NameTheFileAndTheFieldThatIsWrong) {
    const TempFolder folder;
    // Elements count from zero, so the first part of the second gun is [1].parts[0].
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}, {"parts":[{"kind":"Laser"}]}])", R"(assets/guns.json: [1].parts[0].kind: unknown name "Laser")"},
        {R"([{"round":1}])", "assets/guns.json: [0].round: no such field"},
        {"[\n{]", "assets/guns.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        ReplaceFile(folder / "guns.json", text);
        try {
            Tables(folder.Path()).Read<std::vector<Gun>>("guns.json");
            ADD_FAILURE() << text;
        } catch (const FatalError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST(Strings, ChangeCaseInAllEightLanguages) {
    EXPECT_EQ(ToUpper("größe cœur año ação più ÿ ёлка 5÷x"), "GRÖSSE CŒUR AÑO AÇÃO PIÙ Ÿ ЁЛКА 5÷X");
    EXPECT_EQ(ToLower("ÉŒŸ ЁЖ ×"), "éœÿ ёж ×");
    // A lone 0xC3 opens a two-byte sequence that is never completed, so it becomes the replacement
    // character.
    EXPECT_EQ(DecodeUtf8("a\xc3"), U"a\ufffd");
}

} // namespace
} // namespace kelmar
