/*
 * Finds ground heights by picking the triangle under a point, and normals from differences of
 * those heights.
 */
#include "platform/core/height_map.h"

namespace kelmar {

float HeightMap::HeightAt(float x, float z) const {
    const Vec2 grid = glm::clamp(Vec2{x, z} / spacing, 0.0f, static_cast<float>(samples - 1));
    const glm::ivec2 cell(grid);
    const Vec2 within = grid - Vec2(cell);
    const float near = Sample(cell.x, cell.y);
    const float far = Sample(cell.x + 1, cell.y + 1);
    // With a spacing of 2, the point (3.5, 1) is at (1.75, 0.5) on the grid: cell (1, 0), 0.75
    // along x and 0.5 along z, so the corner is sample (2, 0).
    if (within.x > within.y) {
        const float corner = Sample(cell.x + 1, cell.y);
        return near + (corner - near) * within.x + (far - corner) * within.y;
    }
    const float corner = Sample(cell.x, cell.y + 1);
    return near + (corner - near) * within.y + (far - corner) * within.x;
}

Vec3 HeightMap::NormalAt(float x, float z) const {
    return Normalized(Vec3{HeightAt(x - spacing, z) - HeightAt(x + spacing, z), 2 * spacing,
                           HeightAt(x, z - spacing) - HeightAt(x, z + spacing)});
}

} // namespace kelmar
