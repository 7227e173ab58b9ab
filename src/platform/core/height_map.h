#pragma once

#include <vector>

#include "platform/core/math.h"

namespace kelmar {

/// Ground heights on a square grid that starts at the local origin and runs along +x and +z.
/// Every cell is two triangles, split along the diagonal from (x, z) to (x + 1, z + 1): drawing, physics and path
/// finding all keep to that split, so they agree on where the ground is.
struct HeightMap {
    /// Samples along each side; at least 2.
    int samples = 0;
    /// Metres between two samples.
    float spacing = 1;
    std::vector<float> heights;

    HeightMap() = default;
    HeightMap(int samplesPerSide, float metresApart)
        : samples(samplesPerSide), spacing(metresApart), heights(static_cast<size_t>(samples) * samples) {}

    float Size() const { return static_cast<float>(samples - 1) * spacing; }
    float& Sample(int x, int z) { return heights[static_cast<size_t>(z) * samples + x]; }
    /// Beyond the rim the edge repeats.
    float Sample(int x, int z) const {
        return heights[static_cast<size_t>(std::clamp(z, 0, samples - 1)) * samples + std::clamp(x, 0, samples - 1)];
    }

    /// On the triangles, at local metres.
    float HeightAt(float x, float z) const;
    /// Smoothed over one cell in each direction.
    Vec3 NormalAt(float x, float z) const;
};

} // namespace kelmar
