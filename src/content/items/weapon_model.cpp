/*
 * Fetches a weapon's baked model by name and, as a separate step, hangs its meshes and named
 * points below an object. The points become plain children without a mesh, so other code can find
 * them by name or through the returned refs.
 */
#include "content/items/weapon_model.h"

#include "content/items/item_paths.h"
#include "platform/core/door.h"
#include "platform/render/mesh_renderer.h"

namespace kelmar::content {
namespace {

/// Spent cases fly out to the right, a little upwards and backwards.
constexpr Vec3 EJECTION{1, 0.6f, -0.2f};

// An empty mesh makes no child and gives back an empty ref, so a gun without a magazine or bolt
// needs no check in `AddWeaponModel`.
Ref<Object> AddPiece(Object& root, std::string name, const Asset<Mesh>& mesh, const Placement& placement = {}) {
    if (!mesh) return {};
    Object& piece = root.AddChild(std::move(name), placement);
    piece.Add<MeshRenderer>(mesh);
    return piece;
}

} // namespace

Asset<WeaponModel> LoadWeaponModel(std::string_view weaponName) {
    return Load<WeaponModel>(ItemPath(WEAPON_MODELS, weaponName));
}

WeaponObjects AddWeaponModel(Object& root, const WeaponModel& model) {
    WeaponObjects objects{.body = AddPiece(root, "Body", model.body)};
    if (!model.IsFirearm()) return objects;

    objects.magazine = AddPiece(root, "magazine", model.magazine, model.magazinePlace);
    objects.bolt = AddPiece(root, BOLT_OBJECT, model.bolt);
    objects.muzzle = root.AddChild("RaycastOrigin", {model.muzzle});
    Object& effects = root.AddChild("Effects");
    objects.muzzleFlash = effects.AddChild("MuzzleFlash", {model.muzzle});
    // `LookRotation` turns the child's z along `EJECTION`, so what flies along z leaves to the
    // right.
    objects.cartridgeEject = effects.AddChild("CartridgeEject", {model.ejectionPort, LookRotation(EJECTION)});
    objects.aimEye = root.AddChild("AimEye", {model.aimEye});
    objects.rearSight = root.AddChild("RearSight", {model.rearSight});
    return objects;
}

} // namespace kelmar::content
