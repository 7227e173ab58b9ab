#pragma once

#include "platform/render/camera.h"
#include "platform/render/terrain/terrain.h"
#include "support/studio.h"

namespace kelmar {

/// A stretch of country with a little of everything that the renderer draws, and a camera on its road.
class SampleCountry : public Studio {
public:
    explicit SampleCountry(PixelSize size = {1280, 720});

    /// The point on the ground that is this far to the right of the camera's start and this far ahead of it.
    Vec3 Ground(float right, float ahead) const;
    void AddFigure(Vec3 feet, float heading, Color jacket, float stride);

    std::shared_ptr<Material> leaves = std::make_shared<Material>();
    std::shared_ptr<Material> meadow = std::make_shared<Material>();
    Ref<Terrain> terrain;
    Ref<Camera> camera;

private:
    void AddTerrain();
    void AddHut(Vec3 at, float heading);
    void AddCampfire(Vec3 at);
    void AddSign(Vec3 at);

    Asset<Mesh> figure;
};

} // namespace kelmar
