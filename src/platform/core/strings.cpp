/*
 * Splits, joins, trims and parses text, and converts between UTF-8 and code points. Changing case
 * decodes the text, maps each letter through one table of capitals, which Small reads forwards and
 * Capital backwards, and encodes the result.
 */
#include "platform/core/strings.h"

#include <charconv>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

namespace kelmar {
namespace {

/// Every `stride`-th letter from `first` to `last` is a capital whose small letter lies `toSmall` further on.
struct Capitals {
    char32_t first;
    char32_t last;
    char32_t toSmall;
    char32_t stride = 1;

    // The stride matters where capitals and small letters alternate: from Ā, the letter ā is 1
    // away, which 2 does not divide, so it is no capital.
    bool Holds(char32_t letter) const { return letter >= first && letter <= last && (letter - first) % stride == 0; }
};

// The small ÿ lies below its capital, so that distance wraps around in unsigned arithmetic, and
// adding it wraps back to the right letter. The gap between Ö and Ø leaves out the multiplication
// sign.
constexpr Capitals CAPITALS[] = {
    {U'A', U'Z', 32},   {U'À', U'Ö', 32},   {U'Ø', U'Þ', 32},   {U'Ā', U'Į', 1, 2},
    {U'Ĳ', U'Ķ', 1, 2}, {U'Ĺ', U'Ň', 1, 2}, {U'Ŋ', U'Ŷ', 1, 2}, {U'Ÿ', U'Ÿ', U'ÿ' - U'Ÿ'},
    {U'Ź', U'Ž', 1, 2}, {U'Ѐ', U'Џ', 80},   {U'А', U'Я', 32},   {U'Ґ', U'Ґ', 1},
};

char32_t Capital(char32_t letter) {
    // Tries the letter as the small one of each run: "a" less 32 is "A", which the first run
    // holds. A difference below zero wraps to a huge value outside every run.
    for (const Capitals& run : CAPITALS)
        if (run.Holds(letter - run.toSmall)) return letter - run.toSmall;
    return letter;
}

char32_t Small(char32_t letter) {
    for (const Capitals& run : CAPITALS)
        if (run.Holds(letter)) return letter + run.toSmall;
    return letter;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one empty piece makes "a,,b" give "a", "" and "b", and an empty text give one
    // empty piece.
    std::vector<std::string> pieces(1);
    for (const char each : text) {
        if (each == separator)
            pieces.emplace_back();
        else
            pieces.back() += each;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // In a text of blanks alone nothing is found, and the minimum turns that into removing
    // everything. The search below then finds nothing either, and its result plus one wraps to a
    // length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The end must be reached, so "12x" gives nothing, just like an empty text, "+5" or a number
    // too large for an int.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t REPLACEMENT = 0xfffd;
    std::u32string letters;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        // The unchecked conversion is enough here, because everything before `invalid` has just
        // been validated.
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(letters));
        if (invalid == text.end()) break;
        letters += REPLACEMENT;
        // Only one byte is skipped, so decoding picks up again at the very next one that starts a
        // valid sequence.
        next = invalid + 1;
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

std::string ToUpper(std::string_view text) {
    std::u32string upper;
    for (const char32_t letter : DecodeUtf8(text)) {
        // One letter becomes two here, which is why the result is built anew, while ToLower can
        // work in place.
        if (letter == U'ß')
            upper += U"SS";
        else
            upper += Capital(letter);
    }
    return EncodeUtf8(upper);
}

std::string ToLower(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = Small(letter);
    return EncodeUtf8(letters);
}

} // namespace kelmar
