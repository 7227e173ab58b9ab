/*
 * Dresses a model by setting mesh and material on the renderer of the child named after each body
 * part. Bare hands borrow the head's material, so changes to either part go through
 * `ChangeHandsMaterial`.
 */
#include "survivor/clothes/equipment_attacher.h"

#include "platform/core/enum_names.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelmar {

using enum Cloth::BodyParts;

void EquipmentAttacher::View(const Asset<Cloth>& cloth, std::string_view variantName) {
    if (!cloth) return;
    // The name is resolved to an index first; without a match the loop ends and the model keeps
    // what it wears.
    for (int i = 0; i < std::ssize(cloth->clothVariants); ++i)
        if (cloth->clothVariants[i]->name == variantName) return View(*cloth, i);
}

void EquipmentAttacher::View(const Cloth& cloth, int variantIndex) {
    const bool hasVariant = variantIndex >= 0 && variantIndex < std::ssize(cloth.clothVariants);
    RendererOf(EnumName(cloth.bodyPart))
        ->SetMesh(cloth.mesh)
        .SetMaterial(hasVariant ? cloth.clothVariants[variantIndex]->material : nullptr);
    // A new head changes what bare hands must look like, and new hands may be the bare ones.
    if (cloth.bodyPart == Head || cloth.bodyPart == Hands) ChangeHandsMaterial();
}

void EquipmentAttacher::RemoveView(std::string_view bodyPart) {
    if (const Ref<SkinnedMeshRenderer> renderer = RendererOf(bodyPart)) renderer->SetMesh(nullptr).SetMaterial(nullptr);
}

void EquipmentAttacher::CleanAll() {
    for (const std::string_view bodyPart : ENUM_NAMES<Cloth::BodyParts>) RemoveView(bodyPart);
}

void EquipmentAttacher::ChangeHandsMaterial() {
    const Ref<SkinnedMeshRenderer> hands = RendererOf(EnumName(Hands));
    // Hands with any other mesh keep the material of their own variant.
    if (hands->GetMesh() && hands->GetMesh()->name == BARE_HANDS)
        hands->SetMaterial(RendererOf(EnumName(Head))->GetMaterial());
}

// Null when the model has no child of that name.
Ref<SkinnedMeshRenderer> EquipmentAttacher::RendererOf(std::string_view bodyPart) const {
    const Ref<Object> child = GetObject().FindChild(bodyPart);
    return child ? child->Get<SkinnedMeshRenderer>() : Ref<SkinnedMeshRenderer>();
}

} // namespace kelmar
