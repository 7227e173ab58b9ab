#pragma once

#include "platform/core/object.h"
#include "platform/physics/shape.h"

namespace kelmar {

class ColliderGroup;
class Physics;
class PhysicsBody;

/// A shape that queries find and that movers and bodies run into, for as long as it is enabled and its object active.
/// Its layer and tag are its object's; an object may carry several. Sizes are local, so they follow the object's scale.
class Collider : public Component {
public:
    const std::string& Tag() const { return GetObject().Tag(); }

    bool IsTrigger() const { return trigger; }
    /// A trigger stops nothing and reports to `TriggerListener`s instead. Queries still find it.
    Collider& SetTrigger(bool state);

    /// The nearest point of the shape; `point` itself when that lies inside a box, sphere or capsule.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Where it is now. Also works while its object is inactive or its scene is loading.
    virtual ColliderShape WorldShape() const = 0;

    /// The body on its object or the nearest one above it.
    Ref<PhysicsBody> Body() const;
    /// It gives its shape to a body that is not kinematic.
    bool IsCarried() const { return carried; }
    /// A mover, or a limb in a `ColliderGroup`.
    virtual bool IsPartOfFigure() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;

protected:
    Physics& GetPhysics() const;

private:
    friend class ColliderIndex;
    friend class SimulatedBody;

    /// Lets the body and the triggers know what it is now.
    void Announce();

    Ref<ColliderGroup> group;
    /// Its place in the index, unless its group stands in for it there.
    int slot = -1;
    bool trigger = false;
    bool carried = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}, Quat rotation = {}) : box{center, rotation, size * 0.5f} {}

    ColliderShape WorldShape() const override;

private:
    OrientedBox box;
};

class CapsuleCollider : public Collider {
public:
    /// `from` and `to` are the centres of its two round ends.
    CapsuleCollider(Vec3 from, Vec3 to, float radius) : capsule{from, to, radius} {}

    ColliderShape WorldShape() const override;

private:
    Capsule capsule;
};

class SphereCollider final : public CapsuleCollider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}) : CapsuleCollider(center, center, radius) {}
};

/// A mesh's triangles. Rays see only their fronts. On a moving body it counts as the box round the mesh.
/// Small bodies jitter on triangles much longer than ten metres; use boxes for large floors.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(Asset<Mesh> triangles);

    ColliderShape WorldShape() const override;

private:
    Asset<Mesh> mesh;
    Bounds bounds;
};

/// The ground, from its object's position along +x and +z. It is neither turned nor scaled with the object.
class HeightMapCollider final : public Collider {
public:
    explicit HeightMapCollider(Asset<HeightMap> heights);

    ColliderShape WorldShape() const override;

private:
    GroundShape ground;
};

} // namespace kelmar
