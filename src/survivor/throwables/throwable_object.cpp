/*
 * Holds what grenades and landmines share: the flight, the explosion and the removal. `Throw`
 * gives the object a body and pushes it, and a routine takes that body away once it has had time
 * to settle. `Explode` shows, sounds and spreads the blast, then passes each collider in range to
 * `Hurt`, which picks the damage by distance.
 */
#include "survivor/throwables/throwable_object.h"

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/relay/relay_client.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_noise.h"
#include "survivor/weapons/hits.h"
#include "zone/game/authority.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr float MASS = 0.2f;
/// Newtons for each unit of a throw's strength.
constexpr float THROW_FORCE = 20;
constexpr float SETTLE_SECONDS = 10;
constexpr float GRAZE_DAMAGE = 5;

} // namespace

void ThrowableObject::OnCreate() {
    PV = GetObject().Get<NetworkView>();
}

bool ThrowableObject::IsOwnedLocally() const {
    // Offline the first test settles it, so the network view is not touched.
    return !GlobalSettings::isMultiplayer || PV->IsMine();
}

void ThrowableObject::Throw(float throwValue) {
    // Read first: one that cannot turn is set upright, and would forget the way that it was thrown.
    const Vec3 direction = GetObject().Forward();
    // The body must exist before it can be pushed. Strength 3 gives 60 newtons and 7 gives 140.
    ApplyPhysicFactors().AddForce(direction * THROW_FORCE * throwValue);
    StartRoutine(DeletePhysicFactors());
}

PhysicsBody& ThrowableObject::ApplyPhysicFactors() {
    if (freezeRotation) GetObject().SetRotation({});
    return GetObject().Add<PhysicsBody>(
        BodySettings{.mass = MASS, .angularDrag = 0, .continuous = true, .frozenRotation = freezeRotation});
}

Routine ThrowableObject::DeletePhysicFactors() {
    co_await Seconds(SETTLE_SECONDS);
    // Removed before the event is raised, since a landmine's handler makes the collider a trigger
    // and later adds a body of its own.
    GetObject().Get<PhysicsBody>()->DestroyComponent();
    onPhysicsDeletedCallback.Raise();
}

std::vector<Ref<Collider>> ThrowableObject::Explode(const Blast& blast, const std::string& effect) {
    const Vec3 centre = GetObject().Position();
    ShowOwnEffect(centre, centre, effect);
    AudioManager::instance->PlayImpact(effect, DistanceToLocalPlayer(centre));
    if (FindLocalPlayer()) PlayerNoise::SpreadNoise(blast.noise, GetObject());
    // A blast without damage is still seen and heard, but reports no colliders, so it sets off no
    // mines.
    if (blast.damage <= 0) return {};

    std::vector<Ref<Collider>> reached =
        Use<Physics>().OverlapSphere(centre, blast.range, Layers::shootableMask | Layers::playerMask);
    // Works by collider, not by body: an infected whose head and torso are both close is hurt
    // twice.
    for (const Ref<Collider>& collider : reached) Hurt(*collider, blast);
    return reached;
}

void ThrowableObject::Hurt(const Collider& collider, const Blast& blast) const {
    const Object& target = collider.GetObject();
    const bool isLocalPlayer = target.Tag() == Tags::PLAYER && target.Name() == Tags::MY_PLAYERAVATAR;
    // Other survivors' avatars are passed over here, since damage to a survivor is dealt only to
    // the local one.
    if (!isLocalPlayer && !IsHeadOrBody(target.Tag())) return;

    const Vec3 centre = GetObject().Position();
    const Vec3 point = collider.ClosestPoint(centre);
    const Vec3 direction = Normalized(point - centre);
    // For a lethal range of 4, a point at exactly 4 metres takes the full damage and one at 4.1
    // takes 5.
    const float amount = Distance(centre, point) > blast.letalRange ? GRAZE_DAMAGE : blast.damage;
    if (isLocalPlayer) {
        target.Get<PlayerController>()->TakeDamage(amount, direction, false, false, true);
    } else {
        Wound(collider, amount, direction, false, true);
        ShowOwnEffect(point, direction, Tags::BLOOD);
    }
}

void ThrowableObject::DestroyObject() {
    // Matches how `ObjectLauncher` creates the object: through the relay online, directly offline.
    if (GlobalSettings::isMultiplayer)
        Use<RelayClient>().Destroy(GetObject());
    else
        GetObject().Destroy();
}

} // namespace kelmar
