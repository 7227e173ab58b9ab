#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/text/fonts.h"

namespace kelmar {

struct StyledCharacter {
    char32_t character = 0;
    FontWeight weight = FontWeight::Regular;
    /// Set inside a colour tag.
    std::optional<Color32> color;
    /// Set inside a size tag, in the units of the font size.
    std::optional<float> size;
};

/// Reads `<b>`, `<color=red>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<size=24>` with their closing tags, which
/// may nest. Whatever is not such a tag is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// For a player's words inside a rich text: they show as they are, tags and all.
std::string Literal(std::string_view words);

/// What a reader sees of a rich text.
std::string WithoutTags(std::string_view text);

} // namespace kelmar
