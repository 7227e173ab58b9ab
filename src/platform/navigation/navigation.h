#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/object.h"

namespace kelmar {

class Crowd;
class NavMesh;
class NavObstacle;

struct NavigationOptions {
    /// Where built meshes are kept between runs; empty for nowhere.
    std::filesystem::path cacheFolder;
    /// A build finishes inside the call that starts it, so that a load takes the same frames on every run.
    bool blocking = false;
};

/// Path finding on the mesh of the running `NavSurface`. Provide it after `Physics`, from which it takes the height of
/// the ground. Without a mesh, or given numbers that are not finite, queries find nothing.
class Navigation final : public Referable {
public:
    explicit Navigation(World& owner, NavigationOptions chosen = {});
    ~Navigation();

    /// The nearest walkable point, on the ground, if there is one within `maxDistance`.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

    // For checking maps and steering test players: these are thorough rather than quick, and take doors as open.

    /// The corners of a walk between the walkable points nearest to the two, both included; empty when there is none.
    std::vector<Vec3> FindRoute(Vec3 from, Vec3 to) const;
    /// Whether someone at `from` can walk to within `reach` of `to`, measured level, with no wall left between them.
    /// `to` may lie inside a collider, such as the middle of a chest.
    bool CanWalk(Vec3 from, Vec3 to, float reach = 1.5f) const;

    // For this folder's own components.

    const NavigationOptions& Options() const { return options; }
    Crowd& GetCrowd() const { return *crowd; }
    const std::shared_ptr<NavMesh>& CurrentMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<NavMesh> current);
    void WatchObstacle(NavObstacle& obstacle);

private:
    struct WatchedObstacle {
        Ref<NavObstacle> obstacle;
        /// Kept here, to open it again when the obstacle is gone.
        int doorway;
    };

    void Update();

    World& world;
    NavigationOptions options;
    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    /// Those that are carving, or have been until this frame.
    std::vector<WatchedObstacle> obstacles;
};

} // namespace kelmar
