/*
 * Copies meshes, pictures and glyph atlases to OpenGL when they are first bound, and reuses the
 * copies afterwards. Meshes and pictures are found by address together with a weak reference,
 * which tells when the asset has gone; an atlas is copied again when its revision changes.
 * Filtering and wrapping come from a few shared samplers, which are bound to unit 0 along with the
 * texture. Smaller levels are computed here and uploaded one by one.
 */
#include "platform/render/gl/asset_cache.h"

#include <span>

#include "platform/text/glyph_atlas.h"

namespace kelmar::gl {
namespace {

/// With more, neighbouring glyphs would run into each other.
constexpr int GLYPH_LEVELS = 3;

void Configure(GLuint sampler, GLint shrinking, GLint edges) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    // Magnifying knows no mipmap filters, so those turn into plain linear.
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, shrinking == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edges);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edges);
}

std::vector<Vec2> ProjectedUvs(const Mesh& mesh) {
    std::vector<Vec2> uvs;
    uvs.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 facing = glm::abs(vertex.normal);
        const Vec3 at = vertex.position;
        // Projects along the axis that the normal follows most, with ties going to the vertical.
        // An upward vertex at (2, 0, 3) gets (2, -3), so the picture repeats once per unit of
        // length.
        if (facing.y >= facing.x && facing.y >= facing.z)
            uvs.emplace_back(at.x, -at.z);
        else
            uvs.emplace_back(facing.x > facing.z ? at.z : at.x, -at.y);
    }
    return uvs;
}

std::vector<Color32> Premultiplied(std::vector<Color32> pixels) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100, and alpha 255 changes
    // nothing. Done before the levels are averaged, so that the colour of transparent pixels does
    // not bleed into them.
    for (Color32& pixel : pixels)
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    return pixels;
}

/// The level below one of `width` x `height` pixels of `channels` bytes each: each of its pixels is the mean of the two
/// by two that it covers. On an odd side the last row or column is left out, as it is from the sizes of the levels.
/// Made here rather than by the driver, since a software renderer would compile a program for each kind of picture
/// that it shrinks.
std::vector<uint8_t> NextLevel(std::span<const uint8_t> pixels, int width, int height, int channels) {
    const int smallWidth = std::max(width / 2, 1);
    const int smallHeight = std::max(height / 2, 1);
    std::vector<uint8_t> level(static_cast<size_t>(smallWidth) * smallHeight * channels);
    const auto at = [&](int x, int y, int channel) {
        // The clamp matters for a side of one pixel, where the second sample would lie outside; it
        // reads the first again.
        return int{pixels[(static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * channels +
                          channel]};
    };
    uint8_t* out = level.data();
    for (int y = 0; y < smallHeight; ++y)
        for (int x = 0; x < smallWidth; ++x)
            for (int channel = 0; channel < channels; ++channel) {
                // Adding 2 before the division rounds to the nearest, so a sum of 7 gives 2 and
                // not 1.
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
    return level;
}

/// The rows of an atlas that are copied: the blank ones too that its smallest level averages in.
int RowsInUse(const GlyphAtlas& atlas) {
    // With 100 rows used this gives 108, which halve to 54 and 27, unless the atlas ends earlier.
    return std::min(atlas.UsedRows() + (1 << GLYPH_LEVELS), GlyphAtlas::SIZE);
}

/// The entry of `asset`, and whether it is new. One left by an earlier asset at the same address is replaced.
template <class T, class Copy>
std::pair<Copy&, bool> EntryOf(std::unordered_map<const T*, Copy>& copies, const Asset<T>& asset) {
    if (const auto found = copies.find(asset.get()); found != copies.end()) {
        if (!found->second.source.expired()) return {found->second, false};
        // Erased rather than updated, so that optional parts of the old copy, such as its skin or
        // uvs, are not taken for the new asset's.
        copies.erase(found);
    }
    Copy& copy = copies[asset.get()];
    copy.source = asset;
    return {copy, true};
}

} // namespace

AssetCache::AssetCache() {
    Configure(repeating, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    Configure(clamped, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    Configure(fine, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    Configure(plain, GL_LINEAR, GL_CLAMP_TO_EDGE);
    Configure(unfiltered, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

void AssetCache::BindMesh(const Asset<Mesh>& mesh, bool withUvs) {
    const auto [copy, isNew] = EntryOf(meshes, mesh);
    // Must be bound first: the vertex array records the index buffer and the attributes set up
    // below, and binding it again restores them.
    glBindVertexArray(copy.layout);
    if (isNew) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, GL_STATIC_DRAW);
        Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices, GL_STATIC_DRAW);
        SetFloatAttribute(POSITION, 3, sizeof(Vertex), offsetof(Vertex, position));
        SetFloatAttribute(NORMAL, 3, sizeof(Vertex), offsetof(Vertex, normal));
        SetColorAttribute(sizeof(Vertex), offsetof(Vertex, color));
        // These advance once per instance instead of once per vertex.
        for (GLuint attribute = INSTANCE_ROWS; attribute <= INSTANCE_TINT; ++attribute)
            glVertexAttribDivisor(attribute, 1);
    }
    if (isNew && !mesh->skin.empty()) {
        Fill(GL_ARRAY_BUFFER, copy.skin.emplace(), mesh->skin, GL_STATIC_DRAW);
        glEnableVertexAttribArray(BONES);
        // The integer variant hands the shader whole bone numbers, where the ordinary one would
        // convert them to floats.
        glVertexAttribIPointer(BONES, 2, GL_UNSIGNED_BYTE, sizeof(SkinWeights),
                               ByteOffset(offsetof(SkinWeights, bones)));
        SetFloatAttribute(BONE_WEIGHT, 1, sizeof(SkinWeights), offsetof(SkinWeights, weight));
    }
    // Not tied to `isNew`, as a mesh may first be bound without uvs and need them only in a later
    // call.
    if (withUvs && !copy.uvs) {
        Fill(GL_ARRAY_BUFFER, copy.uvs.emplace(), mesh->uvs.empty() ? ProjectedUvs(*mesh) : mesh->uvs, GL_STATIC_DRAW);
        SetFloatAttribute(UV, 2, sizeof(Vec2), 0);
    }
}

void AssetCache::BindPicture(const Asset<Picture>& picture, Sampling sampling) {
    const auto [copy, isNew] = EntryOf(pictures, picture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glBindSampler(0, sampling == Sampling::Repeating ? repeating : sampling == Sampling::Clamped ? clamped : fine);
    if (!isNew || picture->pixels.empty()) return;
    const std::vector<Color32> premultiplied = Premultiplied(picture->pixels);
    // Only a view, so `premultiplied` has to outlive the first round of the loop.
    std::span<const uint8_t> above(reinterpret_cast<const uint8_t*>(premultiplied.data()), premultiplied.size() * 4);
    std::vector<uint8_t> level;
    // Goes down to 1 x 1, since a texture with levels missing is incomplete for the mipmap
    // filters. A 4 x 1 picture yields 4 x 1, 2 x 1 and 1 x 1.
    for (GLint number = 0, width = picture->width, height = picture->height;; ++number) {
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, above.data());
        if (width == 1 && height == 1) break;
        // `above` may still point into `level` here; the result is a separate vector, finished
        // before it replaces the old one, and `above` is then pointed at it.
        level = NextLevel(above, width, height, 4);
        above = level;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

void AssetCache::BindGlyphs(const GlyphAtlas& atlas, bool shrunk) {
    const auto [entry, isNew] = atlases.try_emplace(&atlas);
    GlyphCopy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glBindSampler(0, shrunk ? fine : plain);
    if (isNew) {
        // The storage has all its levels from the start, so the texture is complete even while the
        // smaller ones are unfilled.
        glTexStorage2D(GL_TEXTURE_2D, GLYPH_LEVELS, GL_R8, GlyphAtlas::SIZE, GlyphAtlas::SIZE);
        // Coverage is stored as red alone and read back in all four channels, which is white
        // premultiplied by its alpha.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    if (copy.revision != atlas.Revision() && !atlas.Pixels().empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::SIZE, RowsInUse(atlas), GL_RED, GL_UNSIGNED_BYTE,
                        atlas.Pixels().data());
        copy.revision = atlas.Revision();
        // The smaller levels still show the previous revision and are made anew when next needed.
        copy.hasLevels = false;
    }
    // The exchange comes last, so the levels are marked as made only when the loop below really
    // runs.
    if (!shrunk || atlas.Pixels().empty() || std::exchange(copy.hasLevels, true)) return;
    std::span<const uint8_t> above = atlas.Pixels();
    std::vector<uint8_t> level;
    // Level 0 was uploaded above, so this fills levels 1 and 2.
    for (int number = 1, width = GlyphAtlas::SIZE, rows = RowsInUse(atlas); number < GLYPH_LEVELS; ++number) {
        level = NextLevel(above, width, rows, 1);
        above = level;
        width /= 2;
        rows = std::max(rows / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, number, 0, 0, width, rows, GL_RED, GL_UNSIGNED_BYTE, level.data());
    }
}

void AssetCache::BindPlain(GLuint texture, bool filtered) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Neither sampler uses mipmaps, so the texture needs no level but its first.
    glBindSampler(0, filtered ? plain : unfiltered);
}

void AssetCache::DropUnused() {
    // Entries here hold their assets weakly, so one expires as soon as its last user lets go.
    const auto isUnused = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, isUnused);
    std::erase_if(pictures, isUnused);
}

} // namespace kelmar::gl
