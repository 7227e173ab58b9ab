#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/text/fonts.h"

namespace kelmar {

/// One of nine places in a rectangle.
enum class Align : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as parts of the rectangle's size, from its lower left corner.
constexpr Vec2 PointOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

struct TextStyle {
    /// The font size, in the units of the box that the text is laid out in.
    float size = 22;
    /// A text that does not fit its box shrinks, but not below this; 0 never shrinks.
    float minSize = 0;
    FontWeight weight = FontWeight::Regular;
    Align align = Align::Center;
    bool wrap = true;
    bool upperCase = false;
    /// Off shows tags as they are written.
    bool rich = true;
    /// Added after each character, in ems.
    float letterSpacing = 0;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    FontWeight weight = FontWeight::Regular;
    /// From a colour tag.
    std::optional<Color32> color;
    float size = 0;
    /// On the baseline; y up.
    Vec2 pen{0};
    float advance = 0;
};

struct TextLayout {
    /// Every character but line ends and the blanks at which lines were wrapped.
    std::vector<PlacedGlyph> glyphs;
    /// Of the block of lines.
    Vec2 size{0};
    /// Below 1 when the text had to shrink.
    float scale = 1;
    /// False when it is larger than its box, or when a word had to be broken.
    bool fits = true;
};

/// Lays a text out in a box whose lower left corner is the origin. Along an axis on which the box is `INFINITE`,
/// everything fits, and the text is aligned about the origin.
TextLayout LayOutText(const Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

struct GlyphQuad {
    /// In the units of the layout.
    Rect box;
    /// In the atlas, at `box.min` and at `box.max`.
    Rect uv;
    std::optional<Color32> color;
};

/// The glyphs that have an area, drawn into the atlas at `pixelsPerUnit`. Their corners lie on whole pixels.
/// Valid for the atlas's epoch on return.
std::vector<GlyphQuad> MakeGlyphQuads(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit);

} // namespace kelmar
