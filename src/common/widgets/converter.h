#pragma once

namespace kelmar {

/// Flags are stored as ints, and only 1 is true.
struct Converter {
    static constexpr bool IntToBool(int number) { return number == 1; }
    static constexpr int BoolToInt(bool boolean) { return boolean ? 1 : 0; }
};

} // namespace kelmar
