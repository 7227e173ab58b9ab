/*
 * Turns a colour text into bytes by splitting it at spaces and checking the first four parts in
 * turn; further parts are ignored.
 */
#include "common/widgets/colors.h"

#include <array>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace kelmar {

Color32 Colors::GetColor32(std::string_view colorStr) {
    const std::vector<std::string> parts = Split(colorStr, ' ');
    std::array<uint8_t, 4> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        // A part that is missing, no number or out of range ends the same way: "300 0 0 255" fails
        // at its first part, and no half-read colour gets out.
        const std::optional<int> value = i < parts.size() ? ParseInt(parts[i]) : std::nullopt;
        if (!value || !std::in_range<uint8_t>(*value)) {
            Log::Error("\"{}\" is no colour", colorStr);
            return {};
        }
        channels[i] = static_cast<uint8_t>(*value);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace kelmar
