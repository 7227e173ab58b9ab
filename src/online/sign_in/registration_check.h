#pragma once

#include <string>

#include "platform/ui/input_field.h"

namespace kelmar {

inline constexpr size_t MIN_PASSWORD_LENGTH = 8;

// Each gives what is wrong with what was typed, in the current language, or nothing when it can be sent.

std::string FaultOfSignIn(const ui::InputField& email, const ui::InputField& password);
std::string FaultOfRegistration(const ui::InputField& email, const ui::InputField& emailAgain,
                                const ui::InputField& password, const ui::InputField& passwordAgain);

} // namespace kelmar
