#pragma once

#include <string>

#include "platform/core/strings.h"

namespace kelmar {

/// What the backend calls a field of `PlayerStatistics`: "ShotsFired" for `shotsFired`.
inline std::string StatisticName(std::string_view field) {
    return ToUpper(field.substr(0, 1)).append(field.substr(1));
}

/// The key under which a function's result gives that field: "shotsFiredValue".
inline std::string StatisticResultKey(std::string_view field) {
    return std::string(field) + "Value";
}

} // namespace kelmar
