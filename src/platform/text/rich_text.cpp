/*
 * Turns marked-up text into characters that each carry a weight, a colour and a size.
 * ParseRichText walks the decoded text from left to right and hands each bracketed piece to
 * OpenTags, which either changes its state or refuses it. A refused piece stays in the text, so
 * malformed markup shows instead of failing. Literal and WithoutTags both rely on that parser's
 * rules.
 */
#include "platform/text/rich_text.h"

#include <charconv>

#include "platform/core/strings.h"

namespace kelmar {
namespace {

/// The one way to write an angle bracket that can never open a tag.
constexpr std::string_view LITERAL_BRACKET = "<lt>";
// In characters, brackets included; `<color=#RRGGBBAA>` has 17. A closing bracket beyond the limit
// is not looked for, so a stray '<' costs a short search.
constexpr size_t LONGEST_TAG = 24;
constexpr int LARGEST_SIZE = 300;

constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[] = {
    {"red", 0xff0000},    {"green", 0x00c800}, {"blue", 0x0000ff},  {"yellow", 0xffff00},
    {"orange", 0xffa500}, {"grey", 0x808080},  {"white", 0xffffff}, {"black", 0x000000}};

std::optional<Color32> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLORS)
        if (value == name) return Color::Hex(rgb);

    const bool hasAlpha = value.size() == 9;
    if (!value.starts_with('#') || (value.size() != 7 && !hasAlpha)) return {};
    uint32_t number = 0;
    const char* const end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, number, 16).ptr != end) return {};
    // `#ff000080` reads as 0xff000080: the upper 24 bits are the colour, and the last byte, 128,
    // gives an alpha of about 0.5.
    return hasAlpha ? Color::Hex(number >> 8, static_cast<float>(number & 0xff) / 255) : Color::Hex(number);
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    /// `tag` is what stands between the brackets. False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
            --boldDepth;
        } else if (tag.starts_with("color=")) {
            const std::optional<Color32> color = ParseColor(ValueOf(tag));
            if (!color) return false;
            colors.push_back(*color);
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (tag.starts_with("size=")) {
            const int size = ParseInt(ValueOf(tag)).value_or(0);
            if (size <= 0 || size > LARGEST_SIZE) return false;
            sizes.push_back(static_cast<float>(size));
        } else if (tag == "/size" && !sizes.empty()) {
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t character) const {
        StyledCharacter styled{character, boldDepth > 0 ? FontWeight::Bold : FontWeight::Regular};
        if (!colors.empty()) styled.color = colors.back();
        if (!sizes.empty()) styled.size = sizes.back();
        return styled;
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    // Each kind nests by itself, so `<b><color=red></b>` ends the bold and leaves the red. A
    // closing tag with nothing to close is refused and shows as text.
    int boldDepth = 0;
    std::vector<Color32> colors;
    std::vector<float> sizes;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<StyledCharacter> styled;
    styled.reserve(characters.size());
    OpenTags tags;
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::u32string_view ahead = std::u32string_view(characters).substr(i, LONGEST_TAG);
        const size_t close = ahead[0] == '<' ? ahead.find('>') : std::u32string_view::npos;
        if (close != std::u32string_view::npos) {
            const std::string tag = EncodeUtf8(ahead.substr(0, close + 1));
            if (tag == LITERAL_BRACKET) {
                // Steps to the closing bracket, and the loop steps past it; ahead[0], the '<'
                // itself, is then added in the current style.
                i += close;
            } else if (tags.Apply(std::string_view(tag).substr(1, tag.size() - 2))) {
                i += close;
                continue;
            }
        }
        styled.push_back(tags.Style(ahead[0]));
    }
    return styled;
}

std::string Literal(std::string_view words) {
    // Even `<lt>` comes through: it becomes `<lt>lt>`, which reads back as `<lt>`.
    return Join(Split(words, '<'), LITERAL_BRACKET);
}

std::string WithoutTags(std::string_view text) {
    std::u32string plain;
    // The result must not be read as rich text again: `<lt>b>` gives `<b>`, which would then open
    // a tag.
    for (const StyledCharacter& styled : ParseRichText(text)) plain += styled.character;
    return EncodeUtf8(plain);
}

} // namespace kelmar
