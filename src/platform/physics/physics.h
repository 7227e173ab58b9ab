#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/collider.h"

namespace kelmar {

class BodySimulation;
class ColliderIndex;
class TriggerWatch;

struct RayHit {
    Ref<Collider> collider;
    /// The collider's object, whose tag tells the surface.
    Ref<Object> object;
    Vec3 point{0};
    Vec3 normal = UP;
    /// How far the ray, or the sphere's centre, travelled.
    float distance = 0;
};

/// Which colliders a query looks at, besides choosing by layer.
enum class Among {
    All,       ///< Triggers, movers and limbs included.
    Obstacles, ///< What is solid and no part of a figure.
    Scenery    ///< The obstacles that have never moved.
};

/// Colliders, the questions asked of them, and the bodies that fall among them.
/// A query sees every placement as it is at that moment. One whose numbers are not finite logs a warning and finds
/// nothing; only `maxDistance` may be `INFINITE`. Directions need not have unit length, and a zero one finds nothing.
class Physics final : public Referable {
public:
    /// The gap that a mover keeps to what it touches, in metres.
    static constexpr float CONTACT_OFFSET = 0.01f;
    static constexpr Vec3 GRAVITY{0, -9.81f, 0};

    explicit Physics(World& owner);
    ~Physics();

    /// Whether movers, bodies and triggers on the two layers meet. At first all do. Queries pay no heed to it.
    void SetLayersCollide(std::string_view first, std::string_view second, bool collide);
    LayerMask LayersCollidingWith(int layer) const { return collidingLayers[static_cast<size_t>(layer)]; }

    /// The nearest hit. Passes over a collider that contains the origin.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = INFINITE, LayerMask layers = ALL_LAYERS,
                                  Among among = Among::All) const;
    /// The nearest hit. Passes over what the sphere overlaps at its start.
    std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = ALL_LAYERS,
                                     Among among = Among::All) const;
    /// One hit for each collider, the nearest first.
    std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                      LayerMask layers = ALL_LAYERS) const;
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = ALL_LAYERS,
                                             Among among = Among::All) const;

    // For this folder's own components.

    ColliderIndex& Index() const { return *index; }
    TriggerWatch& Triggers() const { return *triggers; }
    BodySimulation& Bodies() const { return *bodies; }

private:
    void Step();

    World& world;
    std::array<LayerMask, 32> collidingLayers;
    std::unique_ptr<ColliderIndex> index;
    std::unique_ptr<TriggerWatch> triggers;
    std::unique_ptr<BodySimulation> bodies;
};

} // namespace kelmar
