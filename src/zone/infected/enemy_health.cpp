/*
 * Applies hits to an infected and clears it away when it dies. In multiplayer a hit enters by
 * `TakeDamage_Relay` and comes back on each peer through `RPC_TakeDamage`; otherwise `TakeDamage`
 * is called directly. Both ways end in the same `TakeDamage`, which books the hit and then checks
 * the health.
 */
#include "zone/infected/enemy_health.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "survivor/ragdoll/ragdoll.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {

void EnemyHealth::Init() {
    currentHealth = maxHealth;
    PV = GetObject().Get<NetworkView>();
    // The damage must not be negative, and a peer can credit a hit only to itself or to no player.
    if (GlobalSettings::isMultiplayer)
        PV->Handle("RPC_TakeDamage", From::Anyone, this, &EnemyHealth::RPC_TakeDamage)
            .Check(0, Is::NotNegative)
            .Check(3, Is::SenderOrNoActor);
}

void EnemyHealth::TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool byExplosion) {
    CharacterStats::TakeDamage(damage, direction, isHeadshot, byExplosion);
    CheckHealth();
}

void EnemyHealth::TakeDamage_Relay(float damage, Vec3 direction, bool isHeadshot, int actorNumber, bool byExplosion) {
    PV->Call("RPC_TakeDamage", To::All, damage, direction, isHeadshot, actorNumber, byExplosion);
}

void EnemyHealth::RPC_TakeDamage(float damage, Vec3 direction, bool isHeadshot, int actorNumber, bool byExplosion) {
    // Set before the damage, since a deadly hit leads on to `Die`, which reads it.
    killerActorNumber = actorNumber;
    TakeDamage(damage, direction, isHeadshot, byExplosion);
}

void EnemyHealth::Die() {
    if (const Ref<GameEventManager> events = GameEventManager::instance; events && events->hordeMode)
        events->hordeMode->OnInfectedDead();

    RelayClient& relay = Use<RelayClient>();
    // In multiplayer, only the killer's peer counts the kill.
    if (!GlobalSettings::isMultiplayer || killerActorNumber == relay.LocalActor())
        ++GameManager::newPlayerStatistics.zombiesKilled;
    // One that is switched off is not shown, so it leaves no ragdoll. This precedes the
    // destruction because the ragdoll takes its place and setup from this object.
    if (GetObject().Get<EnemyController>()->GetStatus()) UseRagdoll();
    if (PV->IsMine()) relay.Destroy(GetObject());
    GetObject().Destroy();
}

void EnemyHealth::UseRagdoll() const {
    const Ref<RagdollSetup> setup = GetObject().Get<RagdollSetup>();
    const Object& body =
        Instantiate(*setup->ragdoll, {.position = GetObject().Position(), .rotation = GetObject().Rotation()});
    body.Get<Ragdoll>()->Init(*setup, lastDamageDirection, lastDamageValue, isLastDamageHead, isExplosion);
}

} // namespace kelmar
