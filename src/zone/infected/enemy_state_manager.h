#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "zone/infected/enemy_states.h"

namespace kelmar {

class EnemyController;
class NetworkView;
struct Enemy;

/// An infected's mind: it rests, patrols or chases.
class EnemyStateManager final : public Component {
public:
    static constexpr char IDLE_STATE[] = "Idle State";
    static constexpr char PATROL_STATE[] = "Patrol State";
    static constexpr char CHASE_STATE[] = "Chase State";

    /// Before its first frame.
    void Init(Asset<Enemy> enemy);

    void OnFirstFrame() override;
    void OnFrame() override;

    /// On every peer when this one is the master, otherwise only here.
    void SwitchState(EnemyBaseState& state);
    void ForceChaseState() { Enter(chaseState); }
    std::string_view GetState(const EnemyBaseState* state) const;
    /// Null for an unknown name.
    EnemyBaseState* GetState(std::string_view name);

    Ref<kelmar::EnemyController> EnemyController;
    /// One of the three below; null before the first frame.
    EnemyBaseState* currentState = nullptr;
    EnemyIdleState idleState;
    EnemyPatrolState patrolState;
    EnemyChaseState chaseState;

private:
    void Enter(EnemyBaseState& state);
    void RPC_SwitchState(const std::string& name) { Enter(*GetState(name)); }

    Ref<NetworkView> PV;
};

} // namespace kelmar
