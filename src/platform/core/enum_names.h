#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The members' own names, for an `enum class` whose values count up from 0 without gaps.

namespace kelmar {
namespace detail {

/// Cut from this function's own signature; empty for a value that has no member, which is spelled as a cast.
template <auto VALUE>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class Enum, int COUNT = 0>
constexpr int CountMembers() {
    if constexpr (MemberName<static_cast<Enum>(COUNT)>().empty())
        return COUNT;
    else
        return CountMembers<Enum, COUNT + 1>();
}

template <class Enum, int... VALUES>
constexpr auto MemberNames(std::integer_sequence<int, VALUES...>) {
    return std::array<std::string_view, sizeof...(VALUES)>{MemberName<static_cast<Enum>(VALUES)>()...};
}

} // namespace detail

template <class Enum>
inline constexpr int ENUM_COUNT = detail::CountMembers<Enum>();

template <class Enum>
inline constexpr auto ENUM_NAMES = detail::MemberNames<Enum>(std::make_integer_sequence<int, ENUM_COUNT<Enum>>());

template <class Enum>
constexpr std::array<Enum, ENUM_COUNT<Enum>> EnumValues() {
    std::array<Enum, ENUM_COUNT<Enum>> values{};
    for (int i = 0; i < ENUM_COUNT<Enum>; ++i) values[i] = static_cast<Enum>(i);
    return values;
}

/// Empty for a value that has no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < ENUM_NAMES<Enum>.size() ? ENUM_NAMES<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int i = 0; i < ENUM_COUNT<Enum>; ++i)
        if (ENUM_NAMES<Enum>[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace kelmar
