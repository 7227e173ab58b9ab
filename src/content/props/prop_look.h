#pragma once

#include "content/props/prop_design.h"
#include "platform/core/resources.h"

namespace kelmar::content {

/// A draft, baked.
struct PropLook {
    struct Part {
        /// About its hinge.
        Asset<Mesh> mesh;
        Vec3 hinge;
        ContainerSlot::Movement movement;
        Vec3 moveValue;
    };

    explicit PropLook(const PropDraft& draft);

    /// Shows the parts as children of `object`, which the returned slots move.
    std::vector<ContainerSlot> AddParts(Object& object, float range) const;

    /// The whole of it in one mesh. `open`, like `frame`, is null for a prop without parts.
    Asset<Mesh> shut, open;
    /// All but the parts.
    Asset<Mesh> frame;
    /// Null when `shut` serves at any distance.
    Asset<Mesh> far;
    std::vector<Part> parts;
    Bounds bounds;
    /// Empty when `shut` itself is the collider.
    std::vector<Bounds> solids;
};

} // namespace kelmar::content
