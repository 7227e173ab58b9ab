#include "platform/render/gl/asset_cache.h"

#include "platform/text/glyph_atlas.h"

namespace kelmar::gl {
namespace {

/// With more, neighbouring glyphs would run into each other.
constexpr int GLYPH_LEVELS = 3;

void Configure(GLuint sampler, GLint shrinking, GLint edges) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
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
        if (facing.y >= facing.x && facing.y >= facing.z)
            uvs.emplace_back(at.x, -at.z);
        else
            uvs.emplace_back(facing.x > facing.z ? at.z : at.x, -at.y);
    }
    return uvs;
}

std::vector<Color32> Premultiplied(std::vector<Color32> pixels) {
    for (Color32& pixel : pixels)
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    return pixels;
}

/// The entry of `asset`, and whether it is new. One left by an earlier asset at the same address is replaced.
template <class T, class Copy>
std::pair<Copy&, bool> EntryOf(std::unordered_map<const T*, Copy>& copies, const Asset<T>& asset) {
    if (const auto found = copies.find(asset.get()); found != copies.end()) {
        if (!found->second.source.expired()) return {found->second, false};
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
    glBindVertexArray(copy.layout);
    if (isNew) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, GL_STATIC_DRAW);
        Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices, GL_STATIC_DRAW);
        SetFloatAttribute(POSITION, 3, sizeof(Vertex), offsetof(Vertex, position));
        SetFloatAttribute(NORMAL, 3, sizeof(Vertex), offsetof(Vertex, normal));
        SetColorAttribute(sizeof(Vertex), offsetof(Vertex, color));
        for (GLuint attribute = INSTANCE_ROWS; attribute <= INSTANCE_TINT; ++attribute)
            glVertexAttribDivisor(attribute, 1);
    }
    if (isNew && !mesh->skin.empty()) {
        Fill(GL_ARRAY_BUFFER, copy.skin.emplace(), mesh->skin, GL_STATIC_DRAW);
        glEnableVertexAttribArray(BONES);
        glVertexAttribIPointer(BONES, 2, GL_UNSIGNED_BYTE, sizeof(SkinWeights),
                               ByteOffset(offsetof(SkinWeights, bones)));
        SetFloatAttribute(BONE_WEIGHT, 1, sizeof(SkinWeights), offsetof(SkinWeights, weight));
    }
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(picture->pixels).data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void AssetCache::BindGlyphs(const GlyphAtlas& atlas, bool shrunk) {
    const auto [entry, isNew] = atlases.try_emplace(&atlas);
    GlyphCopy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glBindSampler(0, shrunk ? fine : plain);
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, GLYPH_LEVELS, GL_R8, GlyphAtlas::SIZE, GlyphAtlas::SIZE);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    if (copy.revision != atlas.Revision() && !atlas.Pixels().empty()) {
        // The blank rows too that the smallest level averages in.
        const int rows = std::min(atlas.UsedRows() + (1 << GLYPH_LEVELS), GlyphAtlas::SIZE);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::SIZE, rows, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.Pixels().data());
        copy.revision = atlas.Revision();
        copy.hasLevels = false;
    }
    if (shrunk && !std::exchange(copy.hasLevels, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void AssetCache::BindPlain(GLuint texture, bool filtered) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, filtered ? plain : unfiltered);
}

void AssetCache::DropUnused() {
    const auto isUnused = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, isUnused);
    std::erase_if(pictures, isUnused);
}

} // namespace kelmar::gl
