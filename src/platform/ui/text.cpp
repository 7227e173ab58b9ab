/*
 * Measures, lays out and paints a label, doing the costly steps again only when something they
 * depend on has changed. `FreshCache` drops all results when the public `style` differs from the
 * one they were made with, so any use of the cache must start there. Layouts depend on the size,
 * and glyph quads also on the scale and on the atlas's epoch.
 */
#include "platform/ui/text.h"

#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_system.h"

namespace kelmar::ui {
namespace {

constexpr float SHADOW_OPACITY = 0.7f;
/// In ems.
constexpr float SHADOW_DROP = 0.06f;

const Fonts& FontsOf(const Text& label) {
    return label.GetWorld().Use<UiSystem>().GetFonts();
}

void DrawGlyph(Painter& painter, const GlyphQuad& quad, Vec2 offset, Color32 color) {
    const Vec2 min = quad.box.min + offset;
    const Vec2 max = min + quad.box.Size();
    const Rect& uv = quad.uv;
    painter.list.AddQuad(
        {painter.ToPixels(min), uv.min, color}, {painter.ToPixels({min.x, max.y}), {uv.min.x, uv.max.y}, color},
        {painter.ToPixels(max), uv.max, color}, {painter.ToPixels({max.x, min.y}), {uv.max.x, uv.min.y}, color});
}

} // namespace

void Text::SetText(std::string_view newText) {
    // Setting the same text again keeps the cache, so a caller may do it every frame.
    if (text == newText) return;
    text = newText;
    cache = {};
}

std::string Text::ShownText() const {
    // Tags go before the upper-casing, which would alter them.
    const std::string plain = style.rich ? WithoutTags(text) : text;
    return style.upperCase ? ToUpper(plain) : plain;
}

Text::Cache& Text::FreshCache() {
    if (cache.style != style) cache = {.style = style};
    return cache;
}

// The result lives in the cache: a call with another size overwrites it. Setting `quadScale` to 0
// makes `Paint` build new quads for the new layout.
const TextLayout& Text::LayoutIn(Vec2 size) {
    // Moving a rectangle changes the last digits of its size.
    constexpr float SAME_SIZE = 0.004f;
    if (!FreshCache().box || Distance(*cache.box, size) > SAME_SIZE) {
        cache.box = size;
        cache.layout = LayOutText(FontsOf(*this), text, style, size);
        cache.quadScale = 0;
    }
    return cache.layout;
}

float Text::ContentWidth() {
    // In an infinite box no line wraps for lack of room, so this is the width that the text would
    // like.
    if (!FreshCache().width) cache.width = LayOutText(FontsOf(*this), text, style, Vec2{INFINITE}).size.x;
    return *cache.width;
}

// Remembers one width only; a different one lays the text out again.
float Text::ContentHeight(float width) {
    if (!FreshCache().wrapped || cache.wrapped->x != width)
        cache.wrapped = Vec2{width, LayOutText(FontsOf(*this), text, style, {width, INFINITE}).size.y};
    return cache.wrapped->y;
}

void Text::Paint(Painter& painter, Vec2 size) {
    const Color main = painter.MainColor();
    if (text.empty() || main.a <= 0) return;

    // Must come before the test of `quadScale`, which it may reset.
    const TextLayout& layout = LayoutIn(size);
    const float scale = painter.PixelsPerUnit();
    if (cache.quadScale != scale || cache.quadEpoch != painter.fonts.Atlas().Epoch()) {
        cache.quads = MakeGlyphQuads(painter.fonts, layout, scale);
        cache.quadScale = scale;
        cache.quadEpoch = painter.fonts.Atlas().Epoch();
    }

    painter.list.SetGlyphs(painter.fonts.Atlas());
    const Vec2 origin = painter.Snapped(Vec2{0});
    if (hasShadow) {
        // The drop is rounded to whole pixels, at least one, then turned back into units. Size 40
        // at scale 2 gives 4.8, so 5 pixels or 2.5 units.
        const Vec2 drop{0, -std::max(std::round(style.size * SHADOW_DROP * scale), 1.0f) / scale};
        const Color32 shadow = Color{0, 0, 0, main.a * SHADOW_OPACITY};
        // All shadows are drawn before any letter, so none falls on a neighbouring letter.
        for (const GlyphQuad& quad : cache.quads) DrawGlyph(painter, quad, origin + drop, shadow);
    }
    const Color32 plain = main;
    // A colour from a tag takes on the label's alpha, so it fades together with the rest.
    for (const GlyphQuad& quad : cache.quads)
        DrawGlyph(painter, quad, origin, quad.color ? Color32(Color(*quad.color) * Color{1, 1, 1, main.a}) : plain);
}

} // namespace kelmar::ui
