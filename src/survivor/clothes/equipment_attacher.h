#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "survivor/clothes/cloth.h"

namespace kelmar {

class SkinnedMeshRenderer;

/// On a survivor's model: swaps the meshes and materials of the children that are named after the body parts.
class EquipmentAttacher final : public Component {
public:
    /// The name of the mesh that takes its material from the head.
    static constexpr char BARE_HANDS[] = "Hands";

    /// Changes nothing without a cloth, or when it has no such variant.
    void View(const Asset<Cloth>& cloth, std::string_view variantName);
    /// A cloth without a variant at that index is shown undyed.
    void View(const Cloth& cloth, int variantIndex);
    void RemoveView(std::string_view bodyPart);
    void CleanAll();
    void ChangeHandsMaterial();

private:
    Ref<SkinnedMeshRenderer> RendererOf(std::string_view bodyPart) const;
};

} // namespace kelmar
