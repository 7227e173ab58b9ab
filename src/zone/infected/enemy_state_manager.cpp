/*
 * Runs one infected's state machine: Init wires the network handler and the controller, the first
 * frame enters the idle state, and each later frame updates the current state and then the
 * animation. States ask for changes through SwitchState, which either calls every peer by state
 * name or enters the state here; both end in Enter.
 */
#include "zone/infected/enemy_state_manager.h"

#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "zone/game/authority.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/relay_sync_npc.h"

namespace kelmar {

void EnemyStateManager::Init(Asset<Enemy> enemy) {
    PV = GetObject().Get<NetworkView>();
    if (GlobalSettings::isMultiplayer)
        PV->Handle("RPC_SwitchState", From::Master, this, &EnemyStateManager::RPC_SwitchState)
            .Check([this](const std::string& name) { return GetState(name) != nullptr; });
    else
        GetObject().Get<RelaySyncNPC>()->DestroyComponent();

    EnemyController = GetObject().Add<kelmar::EnemyController>(std::move(enemy));
    EnemyController->Init();
}

void EnemyStateManager::OnFirstFrame() {
    if (EnemyController)
        SwitchState(idleState);
    else
        Log::Error("EnemyController component es null");
}

void EnemyStateManager::OnFrame() {
    if (!currentState) return;
    currentState->UpdateState(*this);
    EnemyController->UpdateAnimation();
}

void EnemyStateManager::SwitchState(EnemyBaseState& state) {
    if (GlobalSettings::isMultiplayer && DecidesForZone())
        PV->Call("RPC_SwitchState", To::All, GetState(&state));
    else
        Enter(state);
}

// Does not compare with the current state: entering the same one again runs its EnterState anew
// and restarts its timers.
void EnemyStateManager::Enter(EnemyBaseState& state) {
    currentState = &state;
    state.EnterState(*this);
}

// A pointer to neither the chase nor the patrol state, null included, gives the idle name.
std::string_view EnemyStateManager::GetState(const EnemyBaseState* state) const {
    if (state == &chaseState) return CHASE_STATE;
    return state == &patrolState ? PATROL_STATE : IDLE_STATE;
}

EnemyBaseState* EnemyStateManager::GetState(std::string_view name) {
    if (name == IDLE_STATE) return &idleState;
    if (name == PATROL_STATE) return &patrolState;
    return name == CHASE_STATE ? &chaseState : nullptr;
}

} // namespace kelmar
