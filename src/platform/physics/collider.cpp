/*
 * Tells the index, the body and the triggers what a collider currently is, and works out its world
 * shape on request. Enabling finds the group, files the collider and announces it. After that a
 * move only marks its index slot, and the shape is computed from the object's placement when next
 * read, so no world shape is cached here.
 */
#include "platform/physics/collider.h"

#include "platform/core/height_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider_group.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/trigger_watch.h"
#include "platform/render/mesh.h"

namespace kelmar {

Physics& Collider::GetPhysics() const {
    return GetWorld().Use<Physics>();
}

Ref<PhysicsBody> Collider::Body() const {
    return GetObject().GetInParents<PhysicsBody>();
}

bool Collider::IsPartOfFigure() const {
    return static_cast<bool>(group);
}

Collider& Collider::SetTrigger(bool state) {
    if (std::exchange(trigger, state) != state && IsRunning()) Announce();
    return *this;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    if (IsFinite(point)) return GetPhysics().Index().Cutter().ClosestPoint(WorldShape(), point);
    Log::Warning("The closest point of '{}' was asked for with a point that is not finite", GetObject().Name());
    return GetObject().Position();
}

// The group is looked up first because `Index().Add` files by it. A limb neither watches its
// placement nor gets a slot, since the group's box moves for it.
void Collider::OnEnable() {
    group = GetObject().GetInParents<ColliderGroup>();
    if (!group) WatchPlacement();
    GetPhysics().Index().Add(*this);
    Announce();
}

void Collider::OnDisable() {
    GetPhysics().Index().Remove(*this);
    if (carried) Announce();
}

void Collider::OnPlacementChanged() {
    GetPhysics().Index().NoteMoved(slot);
}

void Collider::Announce() {
    if (trigger) GetPhysics().Triggers().Watch(*this);
    if (group) return;
    if (const Ref<PhysicsBody> body = Body()) body->NoteShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    const Placement& placement = GetObject().WorldPlacement();
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    // Each column of `axes` is a box axis in object space. With a scale of (2, 1, 1) and a quarter
    // turn about y, the box's z axis lies along the object's x and stretches by 2, its x axis by
    // 1.
    const Vec3 scale{Length(axes[0] * placement.scale), Length(axes[1] * placement.scale),
                     Length(axes[2] * placement.scale)};
    return OrientedBox{placement.Point(box.center), placement.rotation * box.rotation, glm::abs(box.halfSize) * scale};
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Placement& placement = GetObject().WorldPlacement();
    // Only the scale across its axis makes it thicker.
    const Vec3 share = 1.0f - glm::abs(Normalized(capsule.to - capsule.from));
    // An upright capsule has a share of (1, 0, 1), so a scale of (2, 3, 1) gives (2, 0, 1) across
    // and a radius factor of 2. The division below lets a uniform scale come out unchanged on a
    // slanted axis too.
    const Vec3 across = glm::abs(placement.scale) * share;
    const float scale = std::max({across.x, across.y, across.z}) / std::max({share.x, share.y, share.z});
    return Capsule{placement.Point(capsule.from), placement.Point(capsule.to), capsule.radius * scale};
}

MeshCollider::MeshCollider(Asset<Mesh> triangles) : mesh(std::move(triangles)), bounds(mesh->CalculateBounds()) {
    // A mesh without vertices still gets a box, a single point at its origin.
    if (bounds.IsEmpty()) bounds.Include(Vec3{0});
}

ColliderShape MeshCollider::WorldShape() const {
    return MeshShape{mesh, GetObject().WorldPlacement(), bounds};
}

HeightMapCollider::HeightMapCollider(Asset<HeightMap> heights) {
    // Needs at least one height, as both results are dereferenced.
    const auto [lowest, highest] = std::minmax_element(heights->heights.begin(), heights->heights.end());
    ground = {std::move(heights), {}, *lowest, *highest};
}

ColliderShape HeightMapCollider::WorldShape() const {
    GroundShape placed = ground;
    placed.origin = GetObject().Position();
    return placed;
}

} // namespace kelmar
