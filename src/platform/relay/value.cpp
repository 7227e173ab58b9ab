/*
 * Tests whether relay values are fit for use, and compares and merges named sets of them. The type
 * that a variant holds picks the test, and a vector passes when its three coordinates do.
 */
#include "platform/relay/value.h"

#include "platform/core/strings.h"

namespace kelmar {
namespace {

/// Its fourth power is still a float.
constexpr float MAX_MAGNITUDE = 1e9f;

struct Soundness {
    bool operator()(bool) const { return true; }
    bool operator()(int) const { return true; }
    // NaN fails too, since no comparison with it holds.
    bool operator()(float number) const { return std::abs(number) <= MAX_MAGNITUDE; }
    bool operator()(const std::string& text) const { return IsValidUtf8(text); }
    bool operator()(Vec3 v) const { return (*this)(v.x) && (*this)(v.y) && (*this)(v.z); }
    bool operator()(Quat rotation) const { return IsFinite(rotation); }
};

} // namespace

bool IsSound(const RelayValue& value) {
    return std::visit(Soundness(), value);
}

bool Properties::Includes(const Properties& wanted) const {
    // An empty `wanted` is included in any set, and further keys here do not matter.
    return std::ranges::all_of(wanted, [this](const auto& property) {
        const auto found = find(property.first);
        return found != end() && found->second == property.second;
    });
}

void Properties::Apply(const Properties& changes) {
    for (const auto& [key, value] : changes) insert_or_assign(key, value);
}

} // namespace kelmar
