/*
 * Uploads a draw list's vertices and indices, then draws its batches in list order, setting
 * texture, program and clip rectangle between them. The constructor records the vertex layout
 * once, and later draws only refill the buffers behind it.
 */
#include "platform/render/gl/flat_pass.h"

namespace kelmar::gl {
namespace {

/// Beyond any window, and well within an int.
constexpr float FURTHEST_PIXEL = 1 << 15;

void ClipTo(const Rect& clip) {
    // Edges are rounded, not the size, so rectangles that share an edge meet exactly: 10.4 to 20.6
    // gives 10 and a size of 11. An inverted rectangle gets size 0, as glScissor refuses negative
    // sizes.
    const glm::ivec2 low(glm::round(glm::clamp(clip.min, 0.0f, FURTHEST_PIXEL)));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::clamp(clip.max, 0.0f, FURTHEST_PIXEL))) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

} // namespace

FlatPass::FlatPass(Device& shared) : device(shared) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetFloatAttribute(POSITION, 2, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetFloatAttribute(UV, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetColorAttribute(sizeof(FlatVertex), offsetof(FlatVertex, color));
}

Mat4 FlatPass::PixelsToClip(PixelSize size) {
    return Placement{.position = {-1, -1, 0}, .scale = {2.0f / size.ToVec2(), 1}}.Matrix();
}

void FlatPass::Draw(const DrawList& list, const Mat4& toClip, Blend blend) {
    if (list.Batches().empty()) return;
    glEnable(GL_BLEND);
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertices, list.Vertices(), GL_STREAM_DRAW);
    // The index buffer's binding is part of the bound vertex array, so `layout` must be bound
    // first.
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.glyphs) device.assets.BindGlyphs(*batch.glyphs, false);
        if (batch.picture) device.assets.BindPicture(batch.picture, AssetCache::Sampling::Fine);
        device.surfaces.UseFlat(SurfacePrograms::FeaturesOf(blend, batch.glyphs || batch.picture), toClip);
        if (batch.clip) ClipTo(*batch.clip);
        device.DrawIndexed(batch.firstIndex, batch.indexCount);
        if (batch.clip) glDisable(GL_SCISSOR_TEST);
    }
}

} // namespace kelmar::gl
