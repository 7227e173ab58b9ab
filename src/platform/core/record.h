#pragma once

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/core/json.h"

/// Makes a struct a record: the one list from which its JSON, its look-up by name and its loops come.
///
///     struct Reward { std::string reward; int quantity = 0; KELMAR_FIELDS(reward, quantity) };
///
/// A field is a bool, a number, a string, an `enum class` (by member name), a `Vec2` or `Vec3` (an array), a `Color`
/// ("#rrggbb" or "#rrggbbaa"), a `Json`, another record, or an optional, vector, array or map by string of these.
#define KELMAR_FIELDS(...)                                       \
    static constexpr std::string_view FIELD_LIST = #__VA_ARGS__; \
    auto Fields() {                                              \
        return std::tie(__VA_ARGS__);                            \
    }                                                            \
    auto Fields() const {                                        \
        return std::tie(__VA_ARGS__);                            \
    }

namespace kelmar {

template <class T>
concept Record = requires {
    std::remove_cvref_t<T>::FIELD_LIST;
};

/// What is wrong with a JSON value, and where in it: "rewards.Reward1.quantity: expected a whole number".
class RecordError : public std::runtime_error {
public:
    RecordError(const std::string& path, std::string_view problem);
};

/// Absent keys leave their fields as they were in both. `Table` also refuses keys that are no field: they are typos.
enum class Reading { Message, Table };

namespace detail {

std::vector<std::string_view> SplitFieldList(std::string_view list);

/// A place in the value being read; spelled out only when something is wrong there.
struct JsonPlace {
    const Json& json;
    Reading reading;
    const JsonPlace* outer = nullptr;
    std::string_view key;
    size_t index = 0;

    JsonPlace Member(std::string_view name, const Json& member) const { return {member, reading, this, name}; }
    JsonPlace Element(size_t at) const { return {Elements()[at], reading, this, {}, at}; }
    const Json::Array& Elements() const;
    const Json::Array& Elements(size_t exactCount) const;
    const Json::Members& Members() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

void Read(const JsonPlace& place, bool& value);
void Read(const JsonPlace& place, int& value);
void Read(const JsonPlace& place, int64_t& value);
void Read(const JsonPlace& place, float& value);
void Read(const JsonPlace& place, double& value);
void Read(const JsonPlace& place, std::string& value);
void Read(const JsonPlace& place, Vec2& value);
void Read(const JsonPlace& place, Vec3& value);
void Read(const JsonPlace& place, Color& value);
void Read(const JsonPlace& place, Json& value);
std::string ColorText(Color color);

} // namespace detail

template <Record T>
const std::vector<std::string_view>& FieldNames() {
    static const std::vector<std::string_view> names = detail::SplitFieldList(T::FIELD_LIST);
    return names;
}

/// Calls `visit(name, field)` for each field, in the order listed.
template <Record T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    auto name = FieldNames<std::remove_const_t<T>>().begin();
    std::apply([&](auto&... fields) { (visit(*name++, fields), ...); }, record.Fields());
}

/// The field of that name and type, or null. Ask for `const int` on a const record.
template <class Field, Record T>
Field* FindField(T& record, std::string_view name) {
    Field* found = nullptr;
    ForEachField(record, [&]<class Each>(std::string_view fieldName, Each& field) {
        if constexpr (std::is_same_v<const Each, const Field>)
            if (fieldName == name) found = &field;
    });
    return found;
}

/// Every field is written, but for empty optionals.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json::Members members;
        ForEachField(value, [&](std::string_view name, const auto& field) {
            if (Json member = ToJson(field); !member.IsNull()) members.emplace_back(name, std::move(member));
        });
        return members;
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_same_v<T, Color>) {
        return detail::ColorText(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json::Array{value.x, value.y};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Json::Array{value.x, value.y, value.z};
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json::Members members;
        for (const auto& [key, member] : value) members.emplace_back(key, ToJson(member));
        return members;
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else {
        Json::Array elements;
        for (const auto& element : value) elements.push_back(ToJson(element));
        return elements;
    }
}

namespace detail {

template <class T>
void Read(const JsonPlace& place, T& value) {
    if constexpr (Record<T>) {
        for (const auto& member : place.Members()) {
            const JsonPlace inner = place.Member(member.first, member.second);
            bool known = false;
            ForEachField(value, [&](std::string_view name, auto& field) {
                if (name != member.first) return;
                known = true;
                if (!member.second.IsNull()) Read(inner, field);
            });
            if (!known && place.reading == Reading::Table) inner.Fail("no such field");
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::string name;
        Read(place, name);
        const std::optional<T> member = ParseEnum<T>(name);
        if (!member) place.Fail("unknown name \"" + name + '"');
        value = *member;
    } else if constexpr (requires { value.has_value(); }) {
        // Assigned rather than emplaced: a nested record with member initialisers counts as not default
        // constructible until its enclosing class is complete, for some compilers.
        value = typename T::value_type{};
        Read(place, *value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        for (const auto& [key, member] : place.Members()) Read(place.Member(key, member), value[key]);
    } else {
        if constexpr (requires { value.resize(0); })
            value = T(place.Elements().size());
        else
            place.Elements(value.size());
        for (size_t i = 0; i < value.size(); ++i) Read(place.Element(i), value[i]);
    }
}

} // namespace detail

/// Throws a `RecordError` for a value of the wrong type.
template <class T>
T FromJson(const Json& json, Reading reading = Reading::Message) {
    T value{};
    detail::Read(detail::JsonPlace{json, reading}, value);
    return value;
}

/// Nothing for a value of the wrong type.
template <class T>
std::optional<T> TryFromJson(const Json& json) {
    try {
        return FromJson<T>(json);
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

/// Nothing for a text that is not JSON, or not a `T`.
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    return json ? TryFromJson<T>(*json) : std::nullopt;
}

} // namespace kelmar
