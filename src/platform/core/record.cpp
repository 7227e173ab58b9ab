/*
 * Reads JSON into C++ values, and reports a mismatch with the path to it. Each nested read gets a
 * `JsonPlace` that points to the one around it, so the path costs nothing until `Fail` walks that
 * chain and throws. The record, optional and container reader in the header ends in the overloads
 * here.
 */
#include "platform/core/record.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/strings.h"

namespace kelmar {

// The outermost value has an empty path, and then the problem stands alone without a colon.
RecordError::RecordError(const std::string& path, std::string_view problem)
    : std::runtime_error(fmt::format("{}{}{}", path, path.empty() ? "" : ": ", problem)) {}

namespace detail {
namespace {

// Builds the path from the outside in. A place inside an array adds its index and any other its
// key, as in "rewards[2].quantity"; the outermost place adds nothing, so a first key has no dot
// before it.
std::string PathOf(const JsonPlace& place) {
    if (!place.outer) return {};
    const std::string outer = PathOf(*place.outer);
    if (place.outer->json.AsArray()) return fmt::format("{}[{}]", outer, place.index);
    return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", place.key);
}

/// `found` is an optional or a pointer.
template <class Found>
decltype(auto) Expect(const JsonPlace& place, const Found& found, std::string_view what) {
    // `Fail` does not return, so an empty `found` is never followed. The result may refer into a
    // temporary optional, so it must be copied within the calling expression.
    if (!found) place.Fail(fmt::format("expected {}", what));
    return *found;
}

template <class Vector>
void ReadVector(const JsonPlace& place, Vector& value) {
    // The count must match exactly: a `Vec2` refuses three elements as well as one.
    place.Elements(Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis) Read(place.Element(axis), value[axis]);
}

} // namespace

// The names are views into `list`, so its text must outlive them. An empty list gives no names.
std::vector<std::string_view> SplitFieldList(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        // Without a further comma the name runs to the end, and the removal below then empties the
        // list and ends the loop.
        const size_t comma = std::min(list.find(','), list.size());
        names.push_back(Trimmed(list.substr(0, comma)));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return names;
}

const Json::Array& JsonPlace::Elements() const {
    return Expect(*this, json.AsArray(), "an array");
}

const Json::Array& JsonPlace::Elements(size_t exactCount) const {
    if (Elements().size() != exactCount) Fail(fmt::format("expected {} elements", exactCount));
    return Elements();
}

const Json::Members& JsonPlace::Members() const {
    return Expect(*this, json.AsObject(), "an object");
}

void JsonPlace::Fail(std::string_view problem) const {
    throw RecordError(PathOf(*this), problem);
}

void Read(const JsonPlace& place, bool& value) {
    value = Expect(place, place.json.AsBool(), "true or false");
}

void Read(const JsonPlace& place, int& value) {
    value = Expect(place, place.json.AsInt(), "a whole number");
}

void Read(const JsonPlace& place, int64_t& value) {
    value = Expect(place, place.json.AsInt64(), "a whole number");
}

void Read(const JsonPlace& place, double& value) {
    value = Expect(place, place.json.AsNumber(), "a number");
}

void Read(const JsonPlace& place, float& value) {
    double number = 0;
    Read(place, number);
    // Checked before the cast, because converting a double beyond the range of float is undefined;
    // 1e39 is refused here.
    if (std::abs(number) > std::numeric_limits<float>::max()) place.Fail("the number is too large");
    value = static_cast<float>(number);
}

void Read(const JsonPlace& place, std::string& value) {
    value = Expect(place, place.json.AsString(), "a text");
}

void Read(const JsonPlace& place, Vec2& value) {
    ReadVector(place, value);
}

void Read(const JsonPlace& place, Vec3& value) {
    ReadVector(place, value);
}

void Read(const JsonPlace& place, Color& value) {
    std::string text;
    Read(place, text);
    // Six digits mean an opaque colour: "#80a040" is read as "#80a040ff". The size of a literal
    // counts its closing null, hence the - 1.
    if (text.size() == std::size("#rrggbb") - 1) text += "ff";
    uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so comparing with `end` refuses
    // "#80a0g0ff".
    if (text.size() != std::size("#rrggbbaa") - 1 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        place.Fail("expected a colour such as \"#80a040\"");
    // For 0x80a040ff the shift leaves 0x80a040, and the low byte gives alpha 1.
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

void Read(const JsonPlace& place, Json& value) {
    value = place.json;
}

// Alpha is written even when opaque, in the eight-digit form that the `Color` reader accepts.
std::string ColorText(Color color) {
    const Color32 bytes = color;
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

} // namespace detail
} // namespace kelmar
