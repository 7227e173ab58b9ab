#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/object.h"

namespace kelmar {

class NavBuildJob;
class NavMesh;
class SceneBuild;

struct NavSurfaceSettings {
    /// Names its file in the cache, so give each map its own; empty for a mesh that is not worth keeping.
    std::string name;
    /// The layers of the colliders that are ground and walls.
    LayerMask layers = ALL_LAYERS;
    /// The part of the world to cover; empty for all that the colliders fill.
    Bounds area;
    /// A point of the players' ground. Only what can be walked to from there is kept, which drops roofs and sealed
    /// rooms. Without one, the largest connected part is kept.
    std::optional<Vec3> start;
};

/// The walkable mesh of a scene, made from the enabled, solid colliders on its object and below it, but for figures,
/// bodies and what lies at or below a `NavObstacle`. It fits walkers 1.8 m tall, who climb 0.3 m steps
/// and 45 degree slopes; doorways need 1.1 m. It serves `Navigation` for as long as this component runs.
class NavSurface final : public Component {
public:
    explicit NavSurface(NavSurfaceSettings chosen = {});
    ~NavSurface() override;

    /// Call it once the colliders are in place. Worker threads build the mesh, or load it if the cache has one for
    /// exactly these colliders, and the scene waits for them.
    void Build(SceneBuild& scene);
    /// Builds before it returns, outside a scene load.
    void Build();

    bool WasLoadedFromCache() const { return loadedFromCache; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartJob();
    void FinishJob();

    NavSurfaceSettings settings;
    std::unique_ptr<NavBuildJob> job;
    std::shared_ptr<NavMesh> mesh;
    bool loadedFromCache = false;
};

} // namespace kelmar
