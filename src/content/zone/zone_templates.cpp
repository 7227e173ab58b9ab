/*
 * Holds the builders for the crates, the landing flare, the aircraft and the radiation cloud, and
 * registers each under the name its class defines. A builder receives a root object and adds the
 * look, the colliders and the components to it. Both crates pass through `MakeCrate` for their
 * shared parts, then add their own aiming target and solid box.
 */
#include "content/effects/effects.h"
#include "content/kit/model.h"
#include "content/nature/environment.h"
#include "content/props/drop_props.h"
#include "content/zone/placing.h"
#include "content/zone/zone.h"
#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "platform/relay/network_view.h"
#include "platform/render/mesh_renderer.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/loot/dynamic_container.h"
#include "zone/loot/item_loot_manager.h"
#include "zone/radiation/plane.h"
#include "zone/radiation/radiation_controller.h"

namespace kelmar::content {
namespace {

constexpr float AIR_DROP_OPEN_SECONDS = 1.5f;
constexpr float LANDING_SMOKE_HEIGHT = 26;

/// The transport's own thrust brings it over the crate just as that is released. The jet tops out at 250 m a second.
constexpr float JET_THRUST = 100;
// Speed settles where drag times speed equals thrust: 100 / 0.4 = 250.
constexpr float JET_DRAG = 0.4f;

// The look has to be built first, because its moving parts become the container's slots. The
// network view and the loot go on the root and the container on a child, so the target can be
// placed and turned apart from the root. `openTimer` keeps its default unless the caller sets it.
DynamicContainer& MakeCrate(Object& root, const CrateLook& look, DynamicLoot::DropType dropType, const char* sound) {
    root.Add<NetworkView>().roomObjectOnly = true;
    root.Add<DynamicLoot>().dropType = dropType;
    DynamicContainer& container = root.AddChild("Container").Add<DynamicContainer>();
    container.slots = look.slots;
    container.isDestroyable = true;
    container.openedSound = Load<SoundClip>(sound);
    return container;
}

void BuildAirDropCrate(Object& root) {
    const CrateLook look = AddAirDropCrateLook(root);
    AddParachute(root);
    DynamicContainer& container = MakeCrate(root, look, DynamicLoot::DropType::airDrop, WorldSounds::SUPPLY_CASE_OPEN);
    container.openTimer = AIR_DROP_OPEN_SECONDS;
    AddContainerTarget(container.GetObject(), look.box);
    // Shares its box with the target, but needs another tag and layer and must be solid, hence an
    // object of its own. The target is 0.03 larger on each side, so an aiming ray meets that
    // first.
    root.AddChild("Solid")
        .SetTag(Tags::WOOD)
        .SetLayer(Layers::SHOOTABLE)
        .Add<BoxCollider>(look.box.Size(), look.box.Center());
}

void BuildPlayerDropCrate(Object& root) {
    const CrateLook look = AddDropCrateLook(root);
    DynamicContainer& container = MakeCrate(root, look, DynamicLoot::DropType::playerDrop, WorldSounds::BAG_OPEN);
    // The throw rolls the container's object onto its side.
    AddContainerTarget(container.GetObject(), look.box, Euler(0, 0, -90));
    root.Add<BoxCollider>(look.box.Size(), look.box.Center());
}

/// A burning flare.
void BuildLandingMarker(Object& root) {
    // The flame sits just past the rod's upper end and the smoke starts just above the flame, so
    // the three positions have to be changed together.
    Model flare;
    flare.Add(Rod({-0.12f, 0, 0}, {0.1f, 0.14f, 0}, 0.03f, 6), palette::SIGNAL_RED);
    flare.Add(Ellipsoid(Vec3{0.06f}, 6, 4).At(0.12f, 0.16f, 0), palette::SIGNAL_YELLOW);
    root.Add<MeshRenderer>(MakeAsset(flare.Bake()), GlowMaterial());
    AddSignalSmoke(root, {0.12f, 0.2f, 0}, palette::SIGNAL_RED, LANDING_SMOKE_HEIGHT);
}

// Keeps the default `speed` and `drag` of `Plane`, on which its timing over the crate depends.
void BuildTransport(Object& root) {
    AddAircraftLook(root, Aircraft::Transport);
    root.Add<Plane>().planePassClips = LoadTransportPasses();
}

void BuildJet(Object& root) {
    AddAircraftLook(root, Aircraft::Jet);
    Plane& plane = root.Add<Plane>();
    plane.planePassClips = LoadJetPasses();
    plane.isSupersonicJet = true;
    plane.speed = JET_THRUST;
    plane.drag = JET_DRAG;
}

void BuildCloud(Object& root) {
    AddRadiationCloud(root);
    root.Add<RadiationController>().boombClip = Load<SoundClip>(WorldSounds::DISTANT_BOMB);
}

} // namespace

void AddZoneContent(Resources& resources) {
    AddInfectedContent(resources);
    resources.AddTemplate(ItemLootManager::AIR_DROP_CRATE, BuildAirDropCrate);
    resources.AddTemplate(ItemLootManager::PLAYER_DROP_CRATE, BuildPlayerDropCrate);
    resources.AddTemplate(DynamicContainer::LANDING_MARKER, BuildLandingMarker);
    resources.AddTemplate(Plane::TRANSPORT, BuildTransport);
    resources.AddTemplate(Plane::JET, BuildJet);
    resources.AddTemplate(RadiationController::TEMPLATE, BuildCloud);
}

} // namespace kelmar::content
