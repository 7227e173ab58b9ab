/*
 * Checks texts that players enter and brings them into the form to be stored or compared. Names
 * and addresses are trimmed before they are checked, and the trimmed copy is returned, so callers
 * must go on with the result and not with their input. `Folded` refuses nothing: it makes a key
 * for comparisons.
 */
#include "services/backend/rules/text_rules.h"

#include <algorithm>
#include <locale>

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "services/backend/rules/call.h"

namespace kelmar::services {
namespace {

constexpr size_t MAX_EMAIL_BYTES = 254;
constexpr size_t MIN_PASSWORD_LENGTH = 8;
constexpr size_t MAX_PASSWORD_LENGTH = 128;
constexpr size_t MAX_IDENTIFIER_BYTES = 256;

/// Controls, marks without width or that turn the writing round, and what stands for bytes that were not UTF-8.
bool IsUnprintable(char32_t letter) {
    // Both ends of a range belong to it: U+200B is refused, while the plain space, 0x20, lies just
    // past the first range and passes.
    constexpr std::pair<char32_t, char32_t> RANGES[] = {{0, 0x1F},        {0x7F, 0x9F},     {0xAD, 0xAD},
                                                        {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F},
                                                        {0xFEFF, 0xFEFF}, {0xFFFD, 0xFFFF}};
    return std::any_of(std::begin(RANGES), std::end(RANGES),
                       [&](const auto& range) { return letter >= range.first && letter <= range.second; });
}

bool IsPrintable(const std::u32string& text) {
    return std::none_of(text.begin(), text.end(), IsUnprintable);
}

bool IsEmail(std::string_view email) {
    if (email.size() > MAX_EMAIL_BYTES || !IsPrintable(DecodeUtf8(email))) return false;
    // Without quotes, brackets and commas there are no quoted local parts, address literals or
    // lists, so splitting at "@" is enough below.
    if (email.find_first_of(" \"(),:;<>[\\]") != std::string_view::npos) return false;
    const std::vector<std::string> halves = Split(email, '@');
    if (halves.size() != 2 || halves[0].empty()) return false;
    const std::vector<std::string> labels = Split(halves[1], '.');
    return labels.size() > 1 && std::find(labels.begin(), labels.end(), "") == labels.end();
}

} // namespace

std::string CheckedName(std::string_view name, size_t minLength, size_t maxLength) {
    name = Trimmed(name);
    const std::u32string letters = DecodeUtf8(name);
    // These are code points, not bytes: "ß" counts once, though it takes two bytes, and an accent
    // stored as a separate mark counts on its own.
    if (letters.size() < minLength || letters.size() > maxLength)
        throw Refusal(BackendError::INVALID_PARAMETERS,
                      fmt::format("The name must have {} to {} characters.", minLength, maxLength));
    if (!IsPrintable(letters))
        throw Refusal(BackendError::INVALID_PARAMETERS, "The name holds a character that cannot be shown.");
    return std::string(name);
}

std::string CheckedEmail(std::string_view email) {
    email = Trimmed(email);
    if (!IsEmail(email)) throw Refusal(BackendError::INVALID_EMAIL, "That is not an e-mail address.");
    return std::string(email);
}

void CheckPassword(std::string_view password) {
    const size_t length = DecodeUtf8(password).size();
    // The password is not trimmed, so blanks at its ends count and belong to it. The UTF-8 check
    // is separate because the length of the decoded text does not reveal broken bytes.
    if (length < MIN_PASSWORD_LENGTH || length > MAX_PASSWORD_LENGTH || !IsValidUtf8(password))
        throw Refusal(BackendError::INVALID_PASSWORD, fmt::format("The password must have {} to {} characters.",
                                                                  MIN_PASSWORD_LENGTH, MAX_PASSWORD_LENGTH));
}

void CheckIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > MAX_IDENTIFIER_BYTES)
        throw Refusal(BackendError::INVALID_PARAMETERS, "The identifier is empty or too long.");
}

std::string Folded(std::string_view text) {
    // `ToUpper` spells out "ß"; the locale knows the alphabets in which the game has no texts.
    static const std::locale everyAlphabet("C.UTF-8");
    std::u32string letters = DecodeUtf8(ToUpper(Trimmed(text)));
    // A standard locale has case rules for `wchar_t` but none for `char32_t`, hence the cast.
    for (char32_t& letter : letters) letter = std::toupper(static_cast<wchar_t>(letter), everyAlphabet);
    return EncodeUtf8(letters);
}

} // namespace kelmar::services
