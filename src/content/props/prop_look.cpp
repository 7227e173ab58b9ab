/*
 * Bakes a draft once into every mesh that a prop needs, shut, open and in pieces, and later hangs
 * the movable pieces on a placed object.
 */
#include "content/props/prop_look.h"

#include "content/nature/environment.h"
#include "platform/render/mesh_renderer.h"

namespace kelmar::content {
namespace {

Asset<Mesh> Baked(const Model& model) {
    return MakeAsset(model.Bake({.groundHeight = 0.45f, .groundShade = 0.24f}));
}

Placement Opened(const PropDraft::Part& part) {
    if (part.movement == ContainerSlot::Movement::POSITION) return {part.moveValue};
    // Read from the right: the hinge goes to the origin, the part turns, and the hinge goes back,
    // so points on it stay put.
    return Placement{part.hinge, Euler(part.moveValue)} * Placement{-part.hinge};
}

/// Baked where it stands, so that it is shaded like the rest.
Asset<Mesh> AboutHinge(const PropDraft::Part& part) {
    Mesh mesh = *Baked(part.model);
    // AddParts puts the child at the hinge, which cancels this shift.
    for (Vertex& vertex : mesh.vertices) vertex.position -= part.hinge;
    return MakeAsset(std::move(mesh));
}

} // namespace

PropLook::PropLook(const PropDraft& draft) : solids(draft.solids) {
    Model whole = draft.body;
    for (const PropDraft::Part& part : draft.parts) whole.Add(part.model);
    shut = Baked(whole);
    bounds = shut->CalculateBounds();
    // Taken from the shut mesh, so an open door adds nothing to the collider.
    if (solids.empty() && !draft.isSolidAsShown) solids.push_back(bounds);
    if (!draft.far.IsEmpty()) far = Baked(draft.far);
    if (draft.parts.empty()) return;

    Model opened = draft.body;
    // Add changes `opened` itself, so the lining is in the open mesh too. Bake the frame before
    // the loop adds the parts.
    frame = Baked(opened.Add(draft.inside));
    for (const PropDraft::Part& part : draft.parts) {
        opened.Add(part.model, Opened(part));
        parts.push_back({AboutHinge(part), part.hinge, part.movement, part.moveValue});
    }
    open = Baked(opened);
}

std::vector<ContainerSlot> PropLook::AddParts(Object& object, float range) const {
    std::vector<ContainerSlot> slots;
    for (const Part& part : parts) {
        Object& slot = object.AddChild("Slot", {part.hinge});
        slot.Add<MeshRenderer>(part.mesh, BuildingMaterial()).SetVisibleRange(0, range);
        slots.push_back({slot, part.movement, part.moveValue});
    }
    return slots;
}

} // namespace kelmar::content
