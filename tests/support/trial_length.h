#pragma once

#include <cstdlib>
#include <string>

namespace kelmar {

/// How long an endurance trial runs, in its own units: `shortForm`, unless the environment variable of that name
/// holds a positive whole number, so that the long form needs no other build.
inline int TrialLength(const char* variable, int shortForm) {
    const char* const chosen = std::getenv(variable);
    const int length = chosen ? std::atoi(chosen) : 0;
    return length > 0 ? length : shortForm;
}

} // namespace kelmar
