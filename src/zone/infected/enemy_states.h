#pragma once

#include "platform/core/math.h"

namespace kelmar {

class EnemyStateManager;

/// Any peer can start a chase. Every other change of state is the master's to decide.
class EnemyBaseState {
public:
    virtual void EnterState(EnemyStateManager& manager) = 0;
    virtual void UpdateState(EnemyStateManager& manager) = 0;

protected:
    ~EnemyBaseState() = default;
};

class EnemyIdleState final : public EnemyBaseState {
public:
    void EnterState(EnemyStateManager& manager) override;
    void UpdateState(EnemyStateManager& manager) override;

private:
    float timer = 0;
    int waitTime = 0;
};

class EnemyPatrolState final : public EnemyBaseState {
public:
    void EnterState(EnemyStateManager& manager) override;
    void UpdateState(EnemyStateManager& manager) override;

private:
    bool IsStuck(Vec3 position);

    Vec3 lastPosition{0};
    float lastCheckTime = 0;
};

class EnemyChaseState final : public EnemyBaseState {
public:
    void EnterState(EnemyStateManager& manager) override;
    void UpdateState(EnemyStateManager& manager) override;

private:
    /// Since the target was last within attack range.
    float timer = 0;
    int chaseTime = 0;
};

} // namespace kelmar
