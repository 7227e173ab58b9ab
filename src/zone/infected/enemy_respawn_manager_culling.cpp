/*
 * Switches the agents of the listed infected on or off by their distance from the places that
 * matter, at most once in ten seconds. In multiplayer the peer that decides for the zone measures
 * from the tagged avatars and the players' ragdolls; otherwise one followed target is the centre.
 * Both ways end in KeepActiveNear, and ChangeOptimizationTargetPosition only replaces the target
 * that a later pass reads.
 */
#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/relay/room.h"
#include "shelter/settings/graphics.h"
#include "survivor/avatar/my_player.h"
#include "survivor/ragdoll/ragdoll.h"
#include "zone/game/authority.h"
#include "zone/game/tags.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_respawn_manager.h"

namespace kelmar {
namespace {

constexpr float CULLING_INTERVAL = 10;
/// The master walks the infected for every peer, so it keeps the widest distance that any of them can have.
constexpr float MASTER_ACTIVE_DISTANCE = 100;

void KeepActiveNear(const std::vector<Ref<EnemyController>>& list, const std::vector<Vec3>& places, float distance) {
    for (const Ref<EnemyController>& infected : list) {
        if (!infected) continue;
        const Vec3 position = infected->GetObject().Position();
        // Without places any_of is false, so the infected is switched off. One exactly at the
        // limit stays on.
        infected->SetAgentStatus(
            std::ranges::any_of(places, [&](Vec3 place) { return Distance(place, position) <= distance; }));
    }
}

} // namespace

void EnemyRespawnManager::OptimizeEnemies() {
    if (Time::Now() - lastOptimizationCheckTime < CULLING_INTERVAL) return;
    lastOptimizationCheckTime = Time::Now();
    if (GlobalSettings::isMultiplayer && DecidesForZone())
        ManageAgentStatusByMaster();
    else
        ManageAgentStatusByClient();
}

void EnemyRespawnManager::ManageAgentStatusByMaster() const {
    std::vector<Vec3> places;
    for (const Ref<Object>& avatar : FindAllByTag(Tags::PLAYER)) places.push_back(avatar->Position());
    for (const Ref<Ragdoll>& body : FindAll<Ragdoll>())
        if (body->GetObject().Name() == Tags::PLAYER_RAGDOLL) places.push_back(body->GetObject().Position());
    KeepActiveNear(enemyControllersList, places, MASTER_ACTIVE_DISTANCE);
}

void EnemyRespawnManager::ManageAgentStatusByClient() {
    // A pass that finds no target only adopts the local player and still measures from the last
    // known position. The new target's own position counts from the next pass.
    if (targetTransform)
        lastTargetPosition = targetTransform->Position();
    else
        targetTransform = MyPlayer::trans;
    const int distance = GlobalSettings::instance->Graphics->GetEnemyActiveDistance();
    KeepActiveNear(enemyControllersList, {lastTargetPosition}, static_cast<float>(distance));
}

void EnemyRespawnManager::ChangeOptimizationTargetPosition(int killerActorNumber) {
    // NO_ACTOR, or an actor without an avatar, leaves the present target in place.
    if (killerActorNumber == NO_ACTOR) return;
    if (const Ref<Object> killer = FindAvatarOf(killerActorNumber)) targetTransform = killer;
}

} // namespace kelmar
