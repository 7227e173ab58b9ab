/*
 * Draws a string as glyph quads in its object's plane. SetText only marks the layout as stale;
 * Submit lays the text out again when the words or the glyph atlas have changed, drops it when it
 * is out of view or too small, and otherwise adds the shadows and then the letters as sprites.
 */
#include "platform/render/world_text.h"

#include "platform/core/world.h"
#include "platform/render/render_queue.h"

namespace kelmar {
namespace {

constexpr float METRES_PER_UNIT = 0.01f;
/// The font size, in pixels, at which the glyphs are drawn into the atlas.
constexpr float GLYPH_PIXELS = 48;
/// In ems.
constexpr Vec3 SHADOW_OFFSET{0.05f, -0.05f, 0};
constexpr float SHADOW_OPACITY = 0.75f;
/// Letters that are smaller on the screen are only a smudge.
constexpr float SMALLEST_PIXELS = 1.5f;

} // namespace

WorldText& WorldText::SetText(std::string newText) {
    // Setting the same words again keeps the layout, so a caller may do it in every frame.
    if (newText != text) epoch.reset();
    text = std::move(newText);
    return *this;
}

void WorldText::Submit(RenderQueue& queue) {
    if (text.empty()) return;
    auto& fonts = GetWorld().Use<Fonts>();
    // An empty epoch differs from every number, so new words and a renewed atlas both end up here.
    // It must come before the view test, which needs the radius that LayOut measures.
    if (epoch != fonts.Atlas().Epoch()) LayOut(fonts);

    const Viewpoint& view = queue.view;
    const Placement& placement = GetObject().WorldPlacement();
    // A mirrored object has a negative scale, so the signs are dropped; the larger axis keeps the
    // sphere around the whole text.
    const float scale = std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
    const float em = style.size * METRES_PER_UNIT;
    const float depth = view.DepthOf(placement.position);
    // Where a metre at distance 1 takes half of a view 1080 pixels high, an em of 0.2 m is 5.4
    // pixels at 20 m and is drawn, but 1.08 at 100 m and is dropped.
    if (!view.Sees(placement.position, radius * scale) ||
        em * scale * view.ShareOfHeight(depth) * view.size.ToVec2().y < SMALLEST_PIXELS)
        return;

    const Vec3 right = placement.rotation * RIGHT * placement.scale.x;
    const Vec3 up = placement.rotation * UP * placement.scale.y;
    const auto add = [&](const GlyphQuad& quad, Vec3 offset, Color32 shade) {
        const Vec2 half = quad.box.Size() * 0.5f;
        queue.AddQuad(placement.Point(Vec3{quad.box.Center(), 0} + offset), right * half.x, up * half.y, shade, shade,
                      quad.uv);
    };
    queue.BeginSprites({.glyphs = &fonts.Atlas(), .decal = true}, depth);
    // All shadows are added before the first letter, so none follows a neighbouring letter.
    if (shadowed)
        for (const GlyphQuad& quad : quads) add(quad, SHADOW_OFFSET * em, Color{0, 0, 0, color.a * SHADOW_OPACITY});
    // A glyph's own colour replaces the text's but is still multiplied by its alpha, so fading
    // `color` fades those glyphs too.
    for (const GlyphQuad& quad : quads)
        add(quad, {}, quad.color ? Color(*quad.color) * Color{}.WithAlpha(color.a) : color);
}

void WorldText::LayOut(Fonts& fonts) {
    // The layout counts in units: a box 2 m wide is passed as 200.
    quads = MakeGlyphQuads(fonts, LayOutText(fonts, text, style, box / METRES_PER_UNIT), GLYPH_PIXELS / style.size);
    epoch = fonts.Atlas().Epoch();
    // Taking off half the box moves the origin to its middle. An infinite side has no middle, so
    // there the origin stays where the layout put it.
    const Vec2 middle{IsFinite(box.x) ? box.x / 2 : 0, IsFinite(box.y) ? box.y / 2 : 0};
    radius = 0;
    for (GlyphQuad& quad : quads) {
        quad.box = {quad.box.min * METRES_PER_UNIT - middle, quad.box.max * METRES_PER_UNIT - middle};
        // Distance to the glyph's centre plus half its diagonal reaches its farthest corner; the
        // largest such sum covers every letter.
        radius = std::max(radius, Length(quad.box.Center()) + Length(quad.box.Size()) / 2);
    }
}

} // namespace kelmar
