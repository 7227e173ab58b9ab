/*
 * Answers ray, sphere and overlap queries, and drives the bodies and triggers once per physics
 * step. A cast is first checked and given a unit direction; then the index walks the colliders and
 * calls back for each candidate, where its cutter tests the exact shape. The distance a callback
 * returns is how far the search still needs to look. Steps only simulate: the objects are placed
 * later in the frame, from the fraction of a step that has passed.
 */
#include "platform/physics/physics.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/body_simulation.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/trigger_watch.h"

namespace kelmar {
namespace {

/// Farther than any map is wide.
constexpr float LONGEST_CAST = 1e5f;

/// The ray with a direction of unit length, if there is anything to cast.
std::optional<Ray> Checked(const Ray& ray, float radius, float maxDistance) {
    // The distance is tested for NaN alone, because INFINITE is a legal value here; the casts cut
    // it to LONGEST_CAST afterwards.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || !IsFinite(radius) || std::isnan(maxDistance)) {
        Log::Warning("A ray that is not finite was refused");
        return {};
    }
    // With unit length, distances along the ray are metres whatever the caller passed: (0, 0, 5)
    // becomes (0, 0, 1).
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3{0} || radius < 0 || maxDistance < 0) return {};
    return Ray{ray.origin, direction};
}

RayHit HitOf(Collider& collider, const geometry::Touch& touch) {
    return {collider, collider.GetObject(), touch.point, touch.normal, touch.distance};
}

} // namespace

// The index is declared before the triggers and the bodies, so it exists when they receive `*this`
// and is destroyed after them. The layer masks are filled only in the body below, so neither may
// read them while it is being built.
Physics::Physics(World& owner)
    : world(owner),
      index(std::make_unique<ColliderIndex>()),
      triggers(std::make_unique<TriggerWatch>(*this)),
      bodies(std::make_unique<BodySimulation>(*this)) {
    collidingLayers.fill(ALL_LAYERS);
    world.At(Phase::PhysicsStep).Subscribe(this, &Physics::Step);
    // The first phase after the steps that comes every frame, and still before the cameras follow anything.
    world.At(Phase::Navigation).Subscribe(this, [this] { bodies->PlaceObjects(world.Time().stepFraction); });
}

// Defined here because the header only forward-declares the three types that its unique pointers
// must delete.
Physics::~Physics() = default;

// Bodies go first, so that the triggers are judged by where this step has left them.
void Physics::Step() {
    bodies->Step();
    triggers->Step();
}

void Physics::SetLayersCollide(std::string_view first, std::string_view second, bool collide) {
    // Changes one direction of a pair. Setting both keeps the table symmetric: for layers 2 and 5,
    // bit 5 changes in mask 2 and bit 2 in mask 5. Naming one layer twice just repeats the same
    // change.
    const auto set = [&](int layer, int other) {
        LayerMask& mask = collidingLayers[static_cast<size_t>(layer)];
        const LayerMask bit = LayerMask{1} << other;
        mask = collide ? mask | bit : mask & ~bit;
    };
    const int firstLayer = world.LayerOf(first);
    const int secondLayer = world.LayerOf(second);
    set(firstLayer, secondLayer);
    set(secondLayer, firstLayer);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Among among) const {
    return SphereCast(ray, 0, maxDistance, layers, among);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                          Among among) const {
    const std::optional<Ray> unit = Checked(ray, radius, maxDistance);
    if (!unit) return {};
    std::optional<RayHit> nearest;
    // Each hit shortens the reach for the colliders that follow, so a later hit can replace the
    // nearest without a comparison: after one at 12 metres, only what lies within 12 is found.
    const auto visit = [&](Collider& collider, float reach) {
        const auto touch = index->Cutter().Cast(collider.WorldShape(), *unit, radius, reach);
        if (touch) nearest = HitOf(collider, *touch);
        return touch ? touch->distance : reach;
    };
    // An infinite length must not get into the arithmetic, where infinity times a zero component
    // of the direction would be NaN.
    index->Cast(*unit, radius, std::min(maxDistance, LONGEST_CAST), layers, among, std::ref(visit));
    return nearest;
}

std::vector<RayHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) const {
    const std::optional<Ray> unit = Checked(ray, radius, maxDistance);
    if (!unit) return {};
    std::vector<RayHit> hits;
    // Hands the reach back unchanged, so that a near hit does not hide the colliders behind it.
    const auto visit = [&](Collider& collider, float reach) {
        if (const auto touch = index->Cutter().Cast(collider.WorldShape(), *unit, radius, reach))
            hits.push_back(HitOf(collider, *touch));
        return reach;
    };
    index->Cast(*unit, radius, std::min(maxDistance, LONGEST_CAST), layers, Among::All, std::ref(visit));
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Among among) const {
    if (!IsFinite(center) || !IsFinite(radius)) {
        Log::Warning("An overlap sphere that is not finite was refused");
        return {};
    }
    // The index is asked with the box round the sphere, whose corners stick out: for radius 1, a
    // point at (0.9, 0.9, 0.9) is in the box but 1.56 from the centre. The exact test below drops
    // such colliders.
    std::vector<Collider*> near;
    index->Gather(BoundsOf(Capsule{center, center, radius}), layers, among, near);
    std::vector<Ref<Collider>> found;
    for (Collider* each : near)
        if (index->Cutter().Reaches(each->WorldShape(), center, radius)) found.emplace_back(each);
    return found;
}

} // namespace kelmar
