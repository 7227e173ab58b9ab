#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kelmar {

/// A JSON value. Reading never throws: what is absent is null, and what is of another type is nothing.
class Json {
public:
    using Array = std::vector<Json>;
    /// In the order written.
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool flag);
    template <std::integral Integer>
    Json(Integer number) : Json(static_cast<int64_t>(number)) {}
    Json(int64_t number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(Array elements);
    Json(Members members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// `Json::Object({{"item", "fuel"}, {"amount", 3}})`
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});

    /// Nothing when the text is not valid JSON in valid UTF-8, or nests deeper than 64 levels. Safe on any input.
    static std::optional<Json> Parse(std::string_view text, std::string* problem = nullptr);
    /// On one line. Bytes that are not UTF-8 are replaced.
    std::string Text() const;

    bool IsNull() const { return value.index() == 0; }
    std::optional<bool> AsBool() const;
    /// Only for a number written without a fraction that fits.
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsInt64() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const { return std::get_if<std::string>(&value); }
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    const Members* AsObject() const { return std::get_if<Members>(&value); }

    /// The member of that name; null when there is none.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member. A value that is not an object becomes an empty one first.
    Json& Set(std::string key, Json member);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value;
};

} // namespace kelmar
