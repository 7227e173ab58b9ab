/*
 * Turns a render queue into two lists of calls, solid and see-through, and draws them. Prepare
 * gathers equal meshes into instances, sorts both lists, joins neighbouring sprites, and uploads
 * instances and sprite data. The draw methods then read the lists and the queue again, so Prepare
 * has to come first for a view. Depth decides the order in both lists, but solid calls are grouped
 * by shader features before that.
 */
#include "platform/render/gl/scene_pass.h"

#include <tuple>

#include "platform/render/stock_pictures.h"

namespace kelmar::gl {
namespace {

using MeshItem = RenderQueue::MeshItem;

constexpr float GRAIN_REPEATS_PER_METRE = 1 / 5.5f;

/// A software renderer's threads start on the pixels of what they were given only at a flush. Flushed every so many
/// triangles and at the end of each half, they draw the first of a view while this thread still hands them the rest.
constexpr uint32_t TRIANGLES_PER_FLUSH = 20000;

unsigned FeaturesOf(const MeshItem& item) {
    // Grain stands alone: the material's blend and picture and the item's bones add no features
    // here.
    if (item.grainReach > 0) return SurfacePrograms::GRAIN;
    return SurfacePrograms::FeaturesOf(item.material->blend, item.material->picture != nullptr) |
           (item.boneCount > 0 ? SurfacePrograms::SKINNED : 0U);
}

/// Items that agree in this can be instances in one call.
auto KindOf(const MeshItem& item) {
    // Addresses are compared as integers because `<` on pointers to unrelated objects has no
    // specified order.
    return std::tuple(reinterpret_cast<uintptr_t>(item.mesh->get()), item.part.firstIndex,
                      reinterpret_cast<uintptr_t>(item.material), item.mirrored, item.boneCount, item.grainReach);
}

} // namespace

ScenePass::ScenePass(Device& shared) : device(shared) {
    glBindVertexArray(spriteLayout);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertexBuffer);
    SetFloatAttribute(POSITION, 3, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    SetFloatAttribute(UV, 2, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
    SetColorAttribute(sizeof(SpriteVertex), offsetof(SpriteVertex, color));
}

void ScenePass::Prepare(const RenderQueue& renderQueue, double seconds) {
    queue = &renderQueue;
    now = seconds;
    solid.clear();
    seeThrough.clear();
    PlanMeshes();
    PlanSprites();
    // Features come first to keep program changes few; within one program, near calls come first.
    // Reordering is harmless to instancing, as a call carries its own range of instances.
    std::sort(solid.begin(), solid.end(), [](const Call& a, const Call& b) {
        return std::tie(a.features, a.depth) < std::tie(b.features, b.depth);
    });
    // Ties go by the order of adding, so that what lies in one plane does not flicker.
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const Call& a, const Call& b) { return std::tie(b.depth, a.first) < std::tie(a.depth, b.first); });
    // Cleared once for both merges: the two lists share one index buffer, and the second appends
    // behind the first.
    spriteIndices.clear();
    MergeSprites(solid);
    MergeSprites(seeThrough);

    glBindVertexArray(spriteLayout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, spriteIndexBuffer, spriteIndices, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, spriteVertexBuffer, queue->GetContents().spriteVertices, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    device.surfaces.SetView(queue->view, queue->lighting);
}

void ScenePass::DrawSolid() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Draw(solid);
}

void ScenePass::DrawSeeThrough() {
    glEnable(GL_BLEND);
    // See-through surfaces are still tested against solid depths but leave none of their own, so
    // they cannot hide one another.
    glDepthMask(GL_FALSE);
    Draw(seeThrough);
}

void ScenePass::PlanMeshes() {
    sortedItems.clear();
    for (const MeshItem& item : queue->GetContents().meshes) sortedItems.push_back(&item);
    std::sort(sortedItems.begin(), sortedItems.end(), [](const MeshItem* a, const MeshItem* b) {
        // Depth breaks ties within a kind, so a joined call takes the depth of its nearest
        // instance. Three alike at depths 9, 2 and 5 become one call with depth 2 and count 3.
        return std::pair(KindOf(*a), a->depth) < std::pair(KindOf(*b), b->depth);
    });

    instances.clear();
    for (const MeshItem* item : sortedItems) {
        const unsigned features = FeaturesOf(*item);
        const Call call{item, nullptr, features, item->depth, static_cast<uint32_t>(instances.size()), 1};
        instances.push_back(item->instance);
        // Blended items stay single so that each can take its place from far to near. Skinned ones
        // stay single because their bones are set per call. For the rest, equal kinds are
        // neighbours in `sortedItems`, so their instances lie side by side and raising the count
        // is enough.
        if (features & SurfacePrograms::BLENDED)
            seeThrough.push_back(call);
        else if (item->boneCount == 0 && !solid.empty() && KindOf(*solid.back().item) == KindOf(*item))
            ++solid.back().count;
        else
            solid.push_back(call);
    }
}

void ScenePass::PlanSprites() {
    for (const RenderQueue::SpriteRun& run : queue->GetContents().spriteRuns) {
        if (run.indexCount == 0) continue;
        const bool hasPicture = run.style.glyphs || (run.style.picture && *run.style.picture);
        // Until MergeSprites runs, `first` is a position in the queue's own index list.
        const unsigned features = SurfacePrograms::FeaturesOf(run.style.blend, hasPicture) | SurfacePrograms::SPRITE;
        (features & SurfacePrograms::BLENDED ? seeThrough : solid)
            .push_back({nullptr, &run.style, features, run.depth, run.firstIndex, run.indexCount});
    }
}

/// Lays the sprites' indices out in the order of drawing, so that neighbours of one style become one call.
void ScenePass::MergeSprites(std::vector<Call>& calls) {
    // Compacts the list in place: `kept` never passes the call being read, which is a copy. Runs
    // of 6 and 12 indices in one style, then a mesh, then 6 more in that style, end as three
    // calls: 18 indices, the mesh, 6 indices. Joining across the mesh would break the depth order.
    size_t kept = 0;
    for (Call call : calls) {
        if (call.sprites) {
            const auto source = queue->GetContents().spriteIndices.begin() + call.first;
            call.first = static_cast<uint32_t>(spriteIndices.size());
            spriteIndices.insert(spriteIndices.end(), source, source + call.count);
            if (kept > 0 && calls[kept - 1].sprites && *calls[kept - 1].sprites == *call.sprites) {
                calls[kept - 1].count += call.count;
                continue;
            }
        }
        calls[kept++] = call;
    }
    calls.resize(kept);
}

void ScenePass::Draw(const std::vector<Call>& calls) {
    uint32_t unflushed = 0;
    for (const Call& call : calls) {
        // Triangles add up over calls: 12000 and then 9000 make 21000, which flushes and starts
        // again from 0.
        unflushed += call.sprites ? DrawSprites(call) : DrawMesh(call);
        if (unflushed < TRIANGLES_PER_FLUSH) continue;
        glFlush();
        unflushed = 0;
    }
    if (unflushed > 0) glFlush();
    // Left off for whatever is drawn next, since the last call may have turned them on.
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

uint32_t ScenePass::DrawMesh(const Call& call) {
    const MeshItem& item = *call.item;
    const Material& material = *item.material;
    SurfacePrograms::Settings settings{Vec4(queue->lighting.Response(material.shader), material.fog ? 1 : 0)};
    if (item.grainReach > 0) {
        // The shader shows grain in full up to two thirds of its reach, then fades it: with a
        // reach of 30 metres it is whole at 20, half at 25 and gone at 30.
        settings.mapping = {0, 0, GRAIN_REPEATS_PER_METRE, 1 / item.grainReach};
        device.assets.BindPicture(StockPictures::GroundGrain(), AssetCache::Sampling::Repeating);
    } else if (material.picture) {
        // Whole repeats look the same in a repeating texture, so only the fraction is kept: 0.25
        // per second after 10 seconds gives 0.5. Multiplying in double keeps the drift smooth when
        // `now` is large, where a float would move in steps.
        settings.mapping = {Vec2(glm::fract(glm::dvec2(material.pictureDrift) * now)), material.pictureRepeats, 0};
        device.assets.BindPicture(material.picture, AssetCache::Sampling::Repeating);
    }
    device.surfaces.Use(call.features, settings,
                        std::span(queue->GetContents().bones).subspan(item.firstBone, item.boneCount));
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
    // Mirroring reverses the winding of triangles, so the front face is switched to keep culling
    // the same side.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);

    device.assets.BindMesh(*item.mesh, call.features & SurfacePrograms::PICTURE);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr size_t STRIDE = sizeof(RenderQueue::Instance);
    // OpenGL ES 3.0 draws have no first instance, so the attributes are pointed at the call's own
    // range. For `first` = 3 the rows start 3 strides in, and the tint lies 3 Vec4 behind them.
    // BindMesh must come before, since the pointers are stored in the vertex array it binds.
    for (GLuint attribute = INSTANCE_ROWS; attribute <= INSTANCE_TINT; ++attribute)
        SetFloatAttribute(attribute, 4, STRIDE, call.first * STRIDE + (attribute - INSTANCE_ROWS) * sizeof(Vec4));
    return device.DrawIndexed(item.part.firstIndex, item.part.indexCount, call.count);
}

uint32_t ScenePass::DrawSprites(const Call& call) {
    const SpriteStyle& style = *call.sprites;
    // Glyphs win if a style has both, since the program samples one picture.
    if (style.glyphs)
        device.assets.BindGlyphs(*style.glyphs, true);
    else if (call.features & SurfacePrograms::PICTURE)
        device.assets.BindPicture(*style.picture, AssetCache::Sampling::Clamped);
    device.surfaces.Use(call.features, {});
    glDisable(GL_CULL_FACE);
    SetEnabled(GL_POLYGON_OFFSET_FILL, style.decal);
    // Mesh calls in the same list bind other vertex arrays, so this is bound anew for each call.
    glBindVertexArray(spriteLayout);
    return device.DrawIndexed(call.first, call.count);
}

} // namespace kelmar::gl
