#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmar {

/// Empty pieces are kept, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without the blanks, tabs and line ends at both ends.
std::string_view Trimmed(std::string_view text);
/// The whole text as a decimal number that fits, with an optional minus sign.
std::optional<int> ParseInt(std::string_view text);

bool IsValidUtf8(std::string_view text);
/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// For the Latin and Cyrillic alphabets, accents included; "ß" becomes "SS".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace kelmar
