#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/math.h"

namespace kelmar {

/// What can travel between peers. An enumeration travels as its number, a rotation to about 0.01 degrees.
using RelayValue = std::variant<bool, int, float, std::string, Vec3, Quat>;
using RelayValues = std::vector<RelayValue>;

/// Numbers are finite and small enough to stay so in the game's arithmetic, and text is UTF-8.
bool IsSound(const RelayValue& value);

template <class T>
RelayValue ToRelayValue(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else
        return RelayValue(std::in_place_type<T>, value);
}

template <class... Values>
RelayValues ToRelayValues(const Values&... values) {
    return {ToRelayValue(values)...};
}

/// Nothing when the value has another type, is not sound, or is no member of the enumeration.
template <class T>
std::optional<T> ValueAs(const RelayValue& value) {
    if constexpr (std::is_enum_v<T>) {
        const int* const number = std::get_if<int>(&value);
        if (number && *number >= 0 && *number < ENUM_COUNT<T>) return static_cast<T>(*number);
    } else if (const T* const held = std::get_if<T>(&value); held && IsSound(value)) {
        return *held;
    }
    return std::nullopt;
}

/// Also nothing when the list is too short.
template <class T>
std::optional<T> ValueAt(const RelayValues& values, size_t index) {
    return index < values.size() ? ValueAs<T>(values[index]) : std::nullopt;
}

/// Nothing unless the list holds exactly these.
template <class... Types>
std::optional<std::tuple<Types...>> ValuesAs(const RelayValues& values) {
    if (values.size() != sizeof...(Types)) return std::nullopt;
    const auto unwrap = [](std::optional<Types>... each) -> std::optional<std::tuple<Types...>> {
        if (!(each.has_value() && ...)) return std::nullopt;
        return std::tuple<Types...>(std::move(*each)...);
    };
    const auto read = [&]<size_t... INDEX>(std::index_sequence<INDEX...>) {
        return unwrap(ValueAs<Types>(values[INDEX])...);
    };
    return read(std::index_sequence_for<Types...>());
}

/// The named values of a room or a player.
class Properties : public std::map<std::string, RelayValue, std::less<>> {
public:
    using map::map;

    /// Nothing when the key is absent or holds something else than a sound `T`.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto found = find(key);
        return found == end() ? std::nullopt : ValueAs<T>(found->second);
    }

    /// Every one of `wanted` is here with the same value.
    bool Includes(const Properties& wanted) const;
    void Apply(const Properties& changes);
};

} // namespace kelmar
