#pragma once

#include "platform/core/object.h"
#include "platform/physics/shape.h"

namespace kelmar {

/// A door leaf, as path finding sees it. It must be below the `NavSurface`, and shut, when the mesh is built: where it
/// stands then is its doorway. Agents cannot pass the doorway while it is carving and stands there; at any other time
/// they walk through.
class NavObstacle final : public Component {
public:
    /// The leaf's box, in its object's space.
    explicit NavObstacle(Vec3 size, Vec3 center = {}) : leaf{center, {}, size * 0.5f} {}

    bool IsCarving() const { return carving; }
    void SetCarving(bool state);
    /// It bars its doorway at this moment.
    bool IsBlocking() const;

    void OnEnable() override;

private:
    friend class Navigation;
    friend class NavSurface;

    OrientedBox WorldBox() const;

    OrientedBox leaf;
    Vec3 shutCenter{0};
    /// Its doorway's number in the mesh.
    int doorway = -1;
    bool carving = false;
};

} // namespace kelmar
