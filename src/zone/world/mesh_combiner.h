#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/render/material.h"

namespace kelmar {

// When its scene starts, each of these makes an object "CombinedMesh" that shows the meshes on and below its own
// object as one, and leaves those as they are. The new mesh is in world space and is then placed like the combiner,
// so it covers its sources only for a combiner that stands unturned at the origin.

class MeshCombiner final : public Component {
public:
    void OnFirstFrame() override { CombineMeshes(); }

    void CombineMeshes() const;
    static Materials CombineMaterials(const std::vector<Materials>& lists);
};

/// Takes skinned meshes as they are posed at that moment.
class SkinMeshCombiner final : public Component {
public:
    void OnFirstFrame() override { CombineMeshes(); }

    void CombineMeshes() const;
};

} // namespace kelmar
