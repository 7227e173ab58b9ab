#pragma once

#include <memory>
#include <string>

#include "platform/text/glyph_atlas.h"

namespace kelmar {

enum class FontWeight : uint8_t { Regular, Bold };

/// A character drawn at one size.
struct GlyphImage {
    /// In pixels from the pen, which is on the baseline; y up. Without area for a blank.
    Rect box;
    /// In the atlas, at `box.min` and at `box.max`.
    Rect uv;
};

/// The game's typeface in its two weights. A system: `world.Provide<Fonts>()`, before the renderer and the UI.
/// Lengths are in ems, that is, parts of the font size.
class Fonts {
public:
    static constexpr int MAX_PIXEL_SIZE = 192;
    static constexpr int SHIFTS_PER_PIXEL = 4;
    /// A line's reach above its baseline, and the step from line to line. Capitals sit in the middle of a line.
    static constexpr float ASCENT = 0.94f;
    static constexpr float LINE_HEIGHT = 1.17f;

    /// A family that is not installed in both weights is a `FatalError`; no other font stands in for it.
    explicit Fonts(const std::string& family = "Roboto Condensed");
    ~Fonts();

    /// A character without a glyph is drawn as the font's box.
    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character, FontWeight weight) const;

    /// Draws it into the atlas on first use. `pixelSize` is clamped to 1..`MAX_PIXEL_SIZE`.
    /// `shift` draws it that many of the `SHIFTS_PER_PIXEL` to the right, which keeps small letters evenly spaced.
    /// Whoever keeps the result must watch `GlyphAtlas::Epoch`, which any call may move on.
    GlyphImage Render(char32_t character, FontWeight weight, int pixelSize, int shift = 0);
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    GlyphAtlas atlas;
};

} // namespace kelmar
