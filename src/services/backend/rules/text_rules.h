#pragma once

#include <string>
#include <string_view>

// What the backend takes as a name, an address or a secret. Lengths count characters. A text that does not do is a
// `Refusal`.

namespace kelmar::services {

/// Without the blanks at its ends. Holds nothing that is not printed, and no byte that was not UTF-8.
std::string CheckedName(std::string_view name, size_t minLength, size_t maxLength);
/// Without the blanks at its ends.
std::string CheckedEmail(std::string_view email);
void CheckPassword(std::string_view password);
/// A device's or a remembered one.
void CheckIdentifier(std::string_view identifier);

/// The same for texts that differ only in case, or in the blanks at their ends.
std::string Folded(std::string_view text);

} // namespace kelmar::services
