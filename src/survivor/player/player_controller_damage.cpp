/*
 * Carries a hit on the survivor to its stats, and a death from the living avatar to a ragdoll. In
 * multiplayer both go to all peers as RPCs, while single player does the same work directly. Each
 * damage RPC records the attacker's actor number, which is read again when the ragdoll is made, so
 * the hit has to arrive before the death. On the owner's peer the death also hands the camera and
 * the HUD over to the body.
 */
#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/relay/network_view.h"
#include "platform/relay/relay_client.h"
#include "shelter/stash/shelter_stash.h"
#include "survivor/avatar/my_player.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/ragdoll/ragdoll.h"
#include "survivor/stats/player_stats.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/hud/ui_manager.h"

namespace kelmar {
namespace {

// Metres from the avatar's origin.
constexpr float RAGDOLL_DROP = 0.88f;
constexpr float CRATE_AHEAD = 1.1f;
constexpr float CRATE_DROP = 0.5f;

} // namespace

void PlayerController::TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool fromPlayer, bool isExplosion) {
    if (!GlobalSettings::isMultiplayer) {
        PlayerStats->TakeDamage(damage, direction, isHeadshot, isExplosion);
        return;
    }
    // The attacker is the local actor of whichever peer makes this call, so a player's hit has to
    // be reported by the peer that dealt it.
    const int attacker = fromPlayer ? Use<RelayClient>().LocalActor() : NO_ACTOR;
    PV->Call("RPC_TakeDamage", To::All, damage, direction, isHeadshot, attacker, isExplosion);
}

void PlayerController::RPC_TakeDamage(float damage, Vec3 direction, bool isHeadshot, int actorNumber,
                                      bool isExplosion) {
    // Stored on every peer, although only the owner loses health, because each peer later compares
    // it with its own number to count the kill. A hit without an attacker replaces an earlier
    // number with NO_ACTOR.
    PlayerStats->killerActorNumber = actorNumber;
    if (isLocal) PlayerStats->TakeDamage(damage, direction, isHeadshot, isExplosion);
}

void PlayerController::UseRagdoll(float damage, Vec3 direction, bool isHeadshot) {
    if (GlobalSettings::isMultiplayer)
        PV->Call("RPC_UseRagdoll", To::All, damage, direction, isHeadshot);
    else
        RPC_UseRagdoll(damage, direction, isHeadshot);
}

void PlayerController::RPC_UseRagdoll(float damage, Vec3 direction, bool isHeadshot) {
    Object& avatar = GetObject();
    const Ref<RagdollSetup> setup = avatar.GetInChildren<RagdollSetup>();
    const Spawn place{.position = avatar.Position() - UP * RAGDOLL_DROP, .rotation = avatar.Rotation()};
    Ragdoll& ragdoll = *Instantiate(*setup->ragdoll, place).Get<Ragdoll>();

    // One's own grenade is nobody's kill.
    const int killer = isLocal && PlayerStats->killerActorNumber == Use<RelayClient>().LocalActor()
                           ? NO_ACTOR
                           : PlayerStats->killerActorNumber;
    // Has to come before Init, which reads isMyPlayer to choose between the spectator camera and
    // timed removal.
    if (isLocal) BecomeSpectator(ragdoll, killer);
    if (killer != NO_ACTOR && killer == Use<RelayClient>().LocalActor())
        ++GameManager::newPlayerStatistics.playersKilled;

    ragdoll.Init(*setup, direction, damage, isHeadshot, false);
    // Comes last, since Init still copies rotations, scale and meshes from the avatar's setup.
    avatar.Destroy();
}

void PlayerController::BecomeSpectator(Ragdoll& body, int killer) {
    // Remote footsteps measure their distance from this object, so from now on the body does the
    // hearing instead of the avatar that is about to be destroyed.
    MyPlayer::trans = body.GetObject();
    body.isMyPlayer = true;
    body.killerActorNumber = killer;
    if (killer != NO_ACTOR) Ragdoll::SetSpectatorName(killer, true);

    // Otherwise a scope's overlay would stay on the screen for good.
    CameraController->DisableFirstPerson();
    GameManager::instance->ShowHidePlayerUI(false);
    Hud().GameOverUIState(true);
}

void PlayerController::DropLoot() {
    GameManager::instance->SaveLoot();
    const Object& avatar = GetObject();
    const std::string carried = ShelterStash(avatar.Get<PlayerStateManager>()).GetCurrentLoot();
    // The match events are gone while the shelter loads.
    if (carried.empty() || !GameEventManager::instance) return;
    GameEventManager::instance->InstantiatePlayerDropCrate(
        carried, avatar.Position() + avatar.Forward() * CRATE_AHEAD - UP * CRATE_DROP);
}

} // namespace kelmar
