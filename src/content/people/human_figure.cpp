/*
 * Gives a human object its body parts, shadow, hit colliders and ragdoll. DressAsHuman only passes
 * on the ragdoll's path, and AddHumanRagdoll registers the template under that same path, so both
 * have to use RAGDOLL_PATH.
 */
#include "content/people/human_figure.h"

#include "content/people/mortal_body.h"
#include "platform/core/enum_names.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "survivor/clothes/equipment_attacher.h"
#include "survivor/ragdoll/ragdoll.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

constexpr char RAGDOLL_PATH[] = "Human/Model/Human_base_ragdoll";
/// Metres to the toes of a survivor who lies prone.
constexpr float PRONE_REACH = 1.4f;
constexpr float SHADOW_RADIUS = 0.55f;

void AddRenderers(Object& root) {
    // The children are named after the values of Cloth::BodyParts, so a new value brings a
    // renderer with it, on the living figure and on the ragdoll alike.
    for (const std::string_view bodyPart : ENUM_NAMES<Cloth::BodyParts>)
        root.AddChild(std::string(bodyPart)).Add<SkinnedMeshRenderer>();
}

} // namespace

EquipmentAttacher& AddBodyParts(Object& root) {
    AddRenderers(root);
    return root.Add<EquipmentAttacher>();
}

void DressAsHuman(Object& root, const Skeleton& skeleton) {
    AddBodyParts(root);
    root.Add<BlobShadow>(SHADOW_RADIUS);
    AddHitColliders(root, skeleton, Tags::PLAYER_HEAD_COLLIDER, Tags::PLAYER_BODY_COLLIDER, PRONE_REACH);
    AddRagdollSetup(root, skeleton, RAGDOLL_PATH);
}

void AddHumanRagdoll(Resources& resources) {
    resources.AddTemplate(RAGDOLL_PATH, [](Object& root) {
        AddRagdoll(root).isPlayer = true;
        AddRenderers(root);
    });
}

} // namespace kelmar::content
