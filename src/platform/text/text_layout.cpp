/*
 * Breaks styled text into lines, shrinks and aligns it in a box, and turns the placed characters
 * into textured quads. LayOutText shapes the characters once at full size, breaks them into lines
 * again for each smaller scale it tries, and applies the scale as it places them. MakeGlyphQuads
 * then takes that layout to the pixel grid and has the glyphs drawn into the atlas.
 */
#include "platform/text/text_layout.h"

#include "platform/core/strings.h"
#include "platform/text/rich_text.h"

namespace kelmar {
namespace {

/// A text that was measured to size its box must be found to fit that box.
constexpr float TOLERANCE = 0.01f;
/// Each try at shrinking takes this much off the font size.
constexpr float SHRINK_STEP = 0.5f;
/// In larger letters half a pixel does not show.
constexpr int LARGEST_SHIFTED_SIZE = 28;

// Covers the glyphs from `first` up to but not including `end`; the two are equal for an empty
// line.
struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    /// Of its largest character.
    float size = 0;
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size{0};
    bool brokeWord = false;
};

std::vector<StyledCharacter> ReadCharacters(std::string_view text, const TextStyle& style) {
    const std::vector<StyledCharacter> read = ParseRichText(style.rich ? text : std::string_view(Literal(text)));
    if (!style.upperCase) return read;

    // Capitals are made after the tags are read, since `<B>` is no tag. If one character becomes
    // several, each takes its style.
    std::vector<StyledCharacter> upper;
    for (const StyledCharacter& styled : read)
        for (const char32_t capital : DecodeUtf8(ToUpper(EncodeUtf8({&styled.character, 1})))) {
            upper.push_back(styled);
            upper.back().character = capital;
        }
    return upper;
}

/// Every character with its size and advance, not yet placed.
std::vector<PlacedGlyph> Shape(const Fonts& fonts, std::string_view text, const TextStyle& style) {
    std::vector<PlacedGlyph> glyphs;
    for (const StyledCharacter& styled : ReadCharacters(text, style)) {
        if (styled.character == '\r') continue;
        PlacedGlyph glyph{.character = styled.character == '\t' ? U' ' : styled.character,
                          .weight = std::max(styled.weight, style.weight),
                          .color = styled.color,
                          .size = styled.size.value_or(style.size)};
        glyph.advance = (fonts.Advance(glyph.character, glyph.weight) + style.letterSpacing) * glyph.size;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

/// Lengths are at the text's full size.
Lines BreakLines(const std::vector<PlacedGlyph>& glyphs, const TextStyle& style, float maxWidth) {
    Lines result;
    const auto addLine = [&](size_t first, size_t end) {
        // An empty line has no character to take its height from, so it gets the style's size.
        Line line{first, end, 0, first == end ? style.size : 0};
        for (size_t i = first; i < end; ++i) {
            line.width += glyphs[i].advance;
            line.size = std::max(line.size, glyphs[i].size);
        }
        result.size.x = std::max(result.size.x, line.width);
        result.size.y += line.size * Fonts::LINE_HEIGHT * (result.lines.empty() ? 1 : style.lineSpacing);
        result.lines.push_back(line);
    };

    size_t first = 0;
    size_t wordStart = 0;
    float width = 0;
    for (size_t i = 0; i < glyphs.size();) {
        const char32_t character = glyphs[i].character;
        if (character == '\n') {
            addLine(first, i);
            first = wordStart = ++i;
            width = 0;
        } else if (style.wrap && character != ' ' && i > first && width + glyphs[i].advance > maxWidth + TOLERANCE) {
            // Goes back to the start of the word, whose characters are then measured again on the
            // next line. A word that began the line is cut here instead; since i > first, the line
            // keeps at least one character and the loop moves on.
            if (wordStart > first)
                i = wordStart;
            else
                result.brokeWord = true;
            // Blanks at the break count neither for the width nor as glyphs, so they do not push
            // an aligned line aside.
            size_t end = i;
            while (end > first && glyphs[end - 1].character == ' ') --end;
            addLine(first, end);
            first = wordStart = i;
            width = 0;
        } else {
            width += glyphs[i++].advance;
            // A line may break after a hyphen that has two or more characters of its word before
            // it: after `re-` in `re-do`, but not inside `x-ray` or `-5`.
            if (character == ' ' || (character == '-' && i > wordStart + 2)) wordStart = i;
        }
    }
    addLine(first, glyphs.size());
    return result;
}

bool Fits(const Lines& lines, Vec2 box) {
    return !lines.brokeWord && lines.size.x <= box.x + TOLERANCE && lines.size.y <= box.y + TOLERANCE;
}

} // namespace

TextLayout LayOutText(const Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<PlacedGlyph> glyphs = Shape(fonts, text, style);
    TextLayout layout;
    Lines lines = BreakLines(glyphs, style, box.x);
    // From 22 it tries 21.5, 21 and so on, and ends at minSize whether the text fits or not. The
    // box is enlarged instead of the glyphs shrunk: at scale 0.5 a box 100 wide is compared as
    // 200. Sizes set by tags shrink by the same ratio.
    for (float size = style.size; style.minSize > 0 && size > style.minSize && !Fits(lines, box / layout.scale);) {
        size = std::max(size - SHRINK_STEP, style.minSize);
        layout.scale = size / style.size;
        lines = BreakLines(glyphs, style, box.x / layout.scale);
    }
    layout.fits = glyphs.empty() || Fits(lines, box / layout.scale);
    layout.size = lines.size * layout.scale;

    const Vec2 room{IsFinite(box.x) ? box.x : 0, IsFinite(box.y) ? box.y : 0};
    const Vec2 align = PointOf(style.align);
    // The top of the block, from which each line steps down. A block 40 high centred in a height
    // of 100 starts at 70; in an infinite height it starts at 20, half of it above the origin.
    float bottom = (room.y - layout.size.y) * align.y + layout.size.y;
    for (const Line& line : lines.lines) {
        const float size = line.size * layout.scale;
        bottom -= size * Fonts::LINE_HEIGHT * (&line == lines.lines.data() ? 1 : style.lineSpacing);
        Vec2 pen{(room.x - line.width * layout.scale) * align.x, bottom + size * (Fonts::LINE_HEIGHT - Fonts::ASCENT)};
        for (size_t i = line.first; i < line.end; ++i) {
            PlacedGlyph glyph = glyphs[i];
            glyph.size *= layout.scale;
            glyph.advance *= layout.scale;
            glyph.pen = pen;
            pen.x += glyph.advance;
            layout.glyphs.push_back(glyph);
        }
    }
    return layout;
}

std::vector<GlyphQuad> MakeGlyphQuads(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit) {
    std::vector<GlyphQuad> quads;
    // An atlas that runs full halfway voids the first half; in the fresh one everything fits.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Taken before the first Render, so that a fresh start at any glyph shows at the end of
        // the pass; the next pass then drops the quads with voided places.
        const uint64_t epoch = fonts.Atlas().Epoch();
        quads.clear();
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const float wanted = glyph.size * pixelsPerUnit;
            const int pixelSize = std::clamp(RoundToInt(wanted), 1, Fonts::MAX_PIXEL_SIZE);
            const Vec2 pen = glyph.pen * pixelsPerUnit;
            const bool shifts = pixelSize <= LARGEST_SHIFTED_SIZE;
            const Vec2 onGrid{shifts ? std::floor(pen.x) : std::round(pen.x), std::round(pen.y)};
            // The part of a pixel that floor took off, in quarters: a pen at 10.6 draws at 10 with
            // shift 2. The part is below 1, so the shift is 0 to 3.
            const int shift = shifts ? static_cast<int>((pen.x - onGrid.x) * Fonts::SHIFTS_PER_PIXEL) : 0;
            const GlyphImage image = fonts.Render(glyph.character, glyph.weight, pixelSize, shift);
            if (image.box.Size().x <= 0) continue;
            // A pixel of the atlas stays one pixel wide unless the glyph is too large for it.
            const float zoom = std::max(wanted / Fonts::MAX_PIXEL_SIZE, 1.0f);
            const Rect box{(onGrid + image.box.min * zoom) / pixelsPerUnit,
                           (onGrid + image.box.max * zoom) / pixelsPerUnit};
            quads.push_back({box, image.uv, glyph.color});
        }
        if (fonts.Atlas().Epoch() == epoch) break;
    }
    return quads;
}

} // namespace kelmar
