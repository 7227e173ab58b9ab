#include "platform/core/json.h"

#include <nlohmann/json.hpp>

namespace kelmar {
namespace {

using Document = nlohmann::ordered_json;

// Counts open containers: 64 nested arrays are accepted, and opening a 65th stops the parse.
constexpr size_t MAX_DEPTH = 64;

/// Builds the value as the parser walks the text, and stops it where the text nests too deeply.
class Builder final : public nlohmann::json_sax<Document> {
public:
    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    // The parser reports whole numbers without a minus sign here. One above 9223372036854775807
    // becomes a double, so `AsInt64` gives nothing for it.
    bool number_unsigned(uint64_t number) override {
        return std::in_range<int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool key(std::string& name) override {
        // The null is a placeholder that the next `Put` at this level fills in.
        open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return Close(std::move(open.back().members)); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(std::move(open.back().elements)); }
    bool parse_error(size_t, const std::string&, const Document::exception& error) override {
        const std::string_view what = error.what();
        // Drops the library's bracketed prefix, which ends at the first "] ".
        problem = what.substr(what.find("] ") + 2);
        return false;
    }

    Json result;
    // Stands when `Open` stops the parse, since `parse_error` is not called then.
    std::string problem = "nested too deeply";

private:
    struct Container {
        bool isObject = false;
        Json::Members members;
        Json::Array elements;
    };

    bool Open(bool isObject) {
        open.push_back({isObject});
        return open.size() <= MAX_DEPTH;
    }

    // The container's content has already been moved into `finished`, so the pop loses nothing,
    // and `Put` then sees the enclosing container.
    bool Close(Json finished) {
        open.pop_back();
        return Put(std::move(finished));
    }

    bool Put(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().isObject)
            open.back().members.back().second = std::move(value);
        else
            open.back().elements.push_back(std::move(value));
        return true;
    }

    std::vector<Container> open;
};

Document ToDocument(const Json& json) {
    if (const Json::Members* members = json.AsObject()) {
        Document object = Document::object();
        for (const auto& [key, member] : *members) object[key] = ToDocument(member);
        return object;
    }
    if (const Json::Array* elements = json.AsArray()) {
        Document array = Document::array();
        for (const Json& element : *elements) array.push_back(ToDocument(element));
        return array;
    }
    if (const std::string* text = json.AsString()) return *text;
    // Asked before `AsNumber`, which also answers for whole numbers and would turn 3 into 3.0.
    if (const auto whole = json.AsInt64()) return *whole;
    if (const auto number = json.AsNumber()) return *number;
    if (const auto flag = json.AsBool()) return *flag;
    return nullptr;
}

} // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
// Without this overload a literal would convert to `bool`. The pointer must not be null.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    return Members(members);
}

std::optional<Json> Json::Parse(std::string_view text, std::string* problem) {
    Builder builder;
    if (Document::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.result);
    if (problem) *problem = std::move(builder.problem);
    return std::nullopt;
}

std::string Json::Text() const {
    // An indent of -1 keeps the text on one line, and `replace` stops `dump` from throwing on bad
    // UTF-8.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
    const bool* flag = std::get_if<bool>(&value);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const std::optional<int64_t> whole = AsInt64();
    // 3000000000 is a valid `AsInt64` but does not fit here, so the answer is nothing rather than
    // a wrapped number.
    return whole && std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
}

std::optional<int64_t> Json::AsInt64() const {
    const int64_t* whole = std::get_if<int64_t>(&value);
    return whole ? std::optional(*whole) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    // Whole numbers count too; beyond 2^53 the double may be rounded.
    if (const std::optional<int64_t> whole = AsInt64()) return static_cast<double>(*whole);
    const double* number = std::get_if<double>(&value);
    return number ? std::optional(*number) : std::nullopt;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives every call, so lookups can be chained through missing members:
    // `json["a"]["b"]` is null when "a" is absent.
    static const Json ABSENT;
    if (const Members* members = AsObject())
        for (const auto& [name, member] : *members)
            if (name == key) return member;
    return ABSENT;
}

Json& Json::Set(std::string key, Json member) {
    // `emplace` discards whatever the value held before, be it null, a number or an array.
    Members& members = AsObject() ? std::get<Members>(value) : value.emplace<Members>();
    const auto found =
        std::find_if(members.begin(), members.end(), [&](const auto& each) { return each.first == key; });
    if (found == members.end())
        members.emplace_back(std::move(key), std::move(member));
    else
        found->second = std::move(member);
    return *this;
}

// Strict about type and order: 1 differs from 1.0, and objects with the same members in another
// order are unequal.
bool Json::operator==(const Json& other) const {
    return value == other.value;
}

} // namespace kelmar
