/*
 * Holds the rules by which an infected rests, patrols and chases. Idle and patrol both turn into a
 * chase as soon as Watch reports something; a finished rest leads to a patrol, and a finished or
 * stuck patrol or a chase that has run out leads back to idle. EnterState resets the timers that
 * UpdateState reads, so a state must be entered before it is updated.
 */
#include "zone/infected/enemy_states.h"

#include "platform/core/door.h"
#include "zone/game/authority.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_state_manager.h"

namespace kelmar {
namespace {

/// A patrol that covers no more than this many metres between two checks is given up.
constexpr float STUCK_DISTANCE = 0.5f;
constexpr float STUCK_CHECK_SECONDS = 10;
constexpr int CHASE_SECONDS_WITHOUT_TARGET = 7;

} // namespace

void EnemyIdleState::EnterState(EnemyStateManager& manager) {
    EnemyController& infected = *manager.EnemyController;
    timer = 0;
    waitTime = Random::Range(infected.enemy->minTime, infected.enemy->maxTime);
    infected.SetUpIdle();
}

void EnemyIdleState::UpdateState(EnemyStateManager& manager) {
    EnemyController& infected = *manager.EnemyController;
    if (infected.Watch()) {
        manager.SwitchState(manager.chaseState);
    } else if (DecidesForZone()) {
        timer += Time::Delta();
        // A way point other than zero ends the rest at once, whatever the timer says.
        if (timer > static_cast<float>(waitTime) || infected.wayPoint != Vec3{0})
            manager.SwitchState(manager.patrolState);
    }
}

void EnemyPatrolState::EnterState(EnemyStateManager& manager) {
    manager.EnemyController->SetUpPatrol();
    lastPosition = manager.GetObject().Position();
    lastCheckTime = Time::Now();
}

void EnemyPatrolState::UpdateState(EnemyStateManager& manager) {
    EnemyController& infected = *manager.EnemyController;
    if (infected.Watch())
        manager.SwitchState(manager.chaseState);
    else if (DecidesForZone() && (infected.IsPatrolStepOver() || IsStuck(manager.GetObject().Position())))
        manager.SwitchState(manager.idleState);
}

// Compares the ends of a window of at least ten seconds, in a straight line. Moving 0.4 m gives
// true; moving 3 m gives false, and the next window starts from the new place. The exchange hands
// out the old position while it stores the new one.
bool EnemyPatrolState::IsStuck(Vec3 position) {
    if (Time::Now() - lastCheckTime < STUCK_CHECK_SECONDS) return false;
    lastCheckTime = Time::Now();
    return Distance(std::exchange(lastPosition, position), position) <= STUCK_DISTANCE;
}

void EnemyChaseState::EnterState(EnemyStateManager& manager) {
    EnemyController& infected = *manager.EnemyController;
    timer = 0;
    chaseTime = infected.chaseTime;
    infected.SetUpChase();
    infected.tookDamage = false;
}

void EnemyChaseState::UpdateState(EnemyStateManager& manager) {
    EnemyController& infected = *manager.EnemyController;
    if (infected.Chase()) {
        timer = 0;
    } else if (DecidesForZone()) {
        timer += Time::Delta();
        // A chase with a target lasts for the time copied on entry, one without a target for 7
        // seconds. A successful Chase sets the count back to zero.
        if (timer > static_cast<float>(infected.targetPlayer ? chaseTime : CHASE_SECONDS_WITHOUT_TARGET)) {
            // Set before the switch, so that the next state finds the new pivot.
            infected.patrolPivot = manager.GetObject().Position();
            manager.SwitchState(manager.idleState);
        }
    }
}

} // namespace kelmar
