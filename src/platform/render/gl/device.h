#pragma once

#include "platform/render/gl/asset_cache.h"
#include "platform/render/gl/surface_programs.h"
#include "platform/render/renderer.h"

namespace kelmar::gl {

/// What all passes share.
struct Device {
    /// Triangles from the bound vertex array, whose indices are 32 bits wide.
    /// Returns the triangles drawn.
    uint32_t DrawIndexed(uint32_t firstIndex, uint32_t indexCount, uint32_t instances = 1) {
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                                ByteOffset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instances));
        const uint32_t triangles = indexCount / 3 * instances;
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(triangles);
        return triangles;
    }

    RenderStatistics& statistics;
    AssetCache assets;
    SurfacePrograms surfaces;
};

} // namespace kelmar::gl
