/*
 * Follows text from fonts and tags to finished lines. Font tests look at glyphs and their places
 * in the atlas, rich text tests at the runs that tags produce, and layout tests at line breaks,
 * scale and whether the text fits its box. LinesOf turns a layout back into a string so that
 * expected breaks can be written out.
 */
#include <gtest/gtest.h>

#include "platform/core/fatal_error.h"
#include "platform/core/strings.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"

namespace kelmar {
namespace {

/// The laid-out text, with a bar wherever a new line starts.
std::string LinesOf(const TextLayout& layout) {
    std::u32string text;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A new line is known only by a change in the pen's height, so a line without glyphs
        // leaves no bar of its own.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) text += U'|';
        text += layout.glyphs[i].character;
    }
    return EncodeUtf8(text);
}

TEST(Fonts, AMissingFamilyIsFatalInsteadOfReplaced) {
    EXPECT_THROW(Fonts("No Such Typeface"), FatalError);
}

TEST(Fonts, KnowWhichGlyphsTheyHave) {
    const Fonts fonts;
    for (const char32_t character : std::u32string(U"añãçœßЁЯ«»•")) EXPECT_TRUE(fonts.HasGlyph(character));
    EXPECT_FALSE(fonts.HasGlyph(U'→'));
    EXPECT_GT(fonts.Advance('m', FontWeight::Regular), 2 * fonts.Advance('i', FontWeight::Regular));
}

TEST(Fonts, AFullAtlasStartsAfreshAndForgetsOldPlaces) {
    Fonts fonts;
    // Takes the first place in the atlas, so that A starts at a later one.
    fonts.Render('W', FontWeight::Regular, 20);
    const Rect before = fonts.Render('A', FontWeight::Regular, 20).uv;
    // Each size brings new glyphs, so the atlas must fill up in the end; its epoch leaves 0 when
    // it starts afresh.
    for (int size = Fonts::MAX_PIXEL_SIZE; fonts.Atlas().Epoch() == 0; --size)
        for (char32_t letter = 'A'; letter <= 'Z'; ++letter) fonts.Render(letter, FontWeight::Bold, size);
    EXPECT_NE(fonts.Render('A', FontWeight::Regular, 20).uv, before);
}

TEST(RichText, NestsTags) {
    const auto text = ParseRichText("a<b><color=red>b<color=#00FF0080><size=30>c</size></color>d</color></b>e");
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].weight, FontWeight::Bold);
    EXPECT_EQ(text[2].color, Color32(0, 255, 0, 128));
    EXPECT_EQ(text[2].size, 30);
    // Closing the inner colour returns to the outer red, and the size is unset again rather than
    // kept at 30.
    EXPECT_EQ(text[3].color, Color32(255, 0, 0, 255));
    EXPECT_FALSE(text[3].size);
    EXPECT_FALSE(text[4].color);
    EXPECT_EQ(text[4].weight, FontWeight::Regular);
}

TEST(RichText, ShowsWhatIsNoTagAndAPlayersWordsAsTheyAre) {
    // Unknown, unopened, malformed or out-of-range tags stay in the text as they were typed.
    for (const std::string text : {"1 < 2 > 0", "<", "<i>x", "</b>", "<color=#12>", "<size=99999>", "<size=-4>"})
        EXPECT_EQ(WithoutTags(text), text);
    for (const std::string words : {"<b>x", "</color><size=200>", "<lt>", "<<b>>Ёж"})
        EXPECT_EQ(WithoutTags("<color=red>" + Literal(words) + "</color>"), words);
}

TEST(TextLayout, WrapsAtBlanksAndBreaksAWordOnlyAsALastResort) {
    const Fonts fonts;
    const TextStyle style{.size = 20};
    // Exactly the width of nine characters, so the first case must fit without slack. A blank is
    // narrower than a letter, which is why only eight letters go on a line when a long word is
    // broken.
    const float width = LayOutText(fonts, "aaaa aaaa", style, Vec2{INFINITE}).size.x;
    struct Case {
        const char* text;
        const char* lines;
        bool fits;
    };
    for (const Case& each : {Case{"aaaa aaaa", "aaaa aaaa", true},
                             {"aaaa aaaa  aa", "aaaa aaaa|aa", true},
                             {"aa\naaaa-aaaaa", "aa|aaaa-|aaaaa", true},
                             {"aaaaaaaaaa", "aaaaaaaa|aa", false},
                             {"a\na\na\na\na", "a|a|a|a|a", false}}) {
        const TextLayout layout = LayOutText(fonts, each.text, style, {width, 100});
        EXPECT_EQ(LinesOf(layout), each.lines);
        EXPECT_EQ(layout.fits, each.fits) << each.text;
    }
    // A line takes at least one character even when none fits, so the layout still comes to an
    // end.
    EXPECT_EQ(LinesOf(LayOutText(fonts, "a b", style, Vec2{0})), "a|b");
}

TEST(TextLayout, ShrinksNoMoreThanItMustAndMay) {
    const Fonts fonts;
    const TextStyle style{.size = 20, .minSize = 10};
    const Vec2 natural = LayOutText(fonts, "Einstellungen", style, Vec2{INFINITE}).size;
    EXPECT_EQ(LayOutText(fonts, "Einstellungen", style, natural).scale, 1);
    // 0.76 of size 20 is 15.2, and the layout settles on 15, a scale of 0.75. At 0.4 it would need
    // 8, which is below the minimum of 10.
    const TextLayout shrunk = LayOutText(fonts, "Einstellungen", style, natural * Vec2{0.76f, 1});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_FLOAT_EQ(shrunk.scale, 0.75f);
    EXPECT_FALSE(LayOutText(fonts, "Einstellungen", style, natural * Vec2{0.4f, 1}).fits);
}

TEST(TextLayout, UpperCasesTheWordsButNotTheTags) {
    const TextLayout layout = LayOutText(Fonts(), "<color=red>größe</color> ёж", {.upperCase = true}, Vec2{INFINITE});
    // One letter becomes two here, so the glyphs outnumber the letters given, and the colour must
    // still reach them.
    EXPECT_EQ(LinesOf(layout), "GRÖSSE ЁЖ");
    EXPECT_TRUE(layout.glyphs[0].color);
}

} // namespace
} // namespace kelmar
