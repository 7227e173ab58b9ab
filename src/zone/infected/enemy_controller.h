#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "survivor/player/damageable.h"

namespace kelmar {

class Animator;
class EnemyHealth;
class NavAgent;
class NetworkView;
struct Enemy;
struct SoundClip;

/// An infected's legs, senses, claws and voice. Every peer runs a copy, which sees and hurts only that peer's player.
class EnemyController final : public Component, public IDamageable {
public:
    static constexpr float maxAudibleDistance = 35;

    explicit EnemyController(Asset<Enemy> record) : enemy(std::move(record)) {}

    void Init();

    void TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool fromPlayer, bool isExplosion) override;
    /// Sends it to look there, unless it is chasing.
    void InspectPosition(Vec3 point);
    /// A walkable point within `patrolRadius` of `origin`, which also becomes `wayPoint`.
    Vec3 GetRandomWayPoint(Vec3 origin);
    /// One that is switched off is neither shown nor hit, and stands still, except in a horde.
    void SetAgentStatus(bool state);
    bool GetStatus() const { return status; }

    // For the states.

    void SetUpIdle();
    void SetUpPatrol();
    void SetUpChase();
    /// A frame of idling or patrolling. True when it has noticed the local player.
    bool Watch();
    bool IsPatrolStepOver() const;
    /// A frame of chasing. True while the target is within attack range.
    bool Chase();
    void UpdateAnimation();

    // The animation's events: the blow lands, and the flinch is over.

    void Damage();
    void TakeDamageAnimationEvent();

    Asset<Enemy> enemy;
    Ref<kelmar::EnemyHealth> EnemyHealth;
    Ref<Object> targetPlayer;
    /// Zero is none.
    Vec3 wayPoint{0};
    Vec3 patrolPivot{0};
    int patrolRadius = 0;
    int areaRadius = 0;
    int chaseTime = 0;
    bool isChasing = false;
    bool tookDamage = false;

private:
    /// A value that closes in on its target by a part of what is left in each frame.
    struct Eased {
        void Toward(float newTarget, float newFactor);
        /// False when it was there already.
        bool Step();

        float value = 0;
        float target = 0;
        float factor = 0;
    };

    bool SeesLocalPlayer(Vec3 toPlayer) const;
    void TargetLocalPlayer();
    void Attack();
    void PlayIdleVoice();
    void PlayChaseVoice();
    bool IsVoiceDue();
    void PlayVoice(const std::vector<Asset<SoundClip>>& clips, float volume, float minPause, float maxPause);

    void RPC_SetDestination(Vec3 point);
    void RPC_SetTargetPlayer(int actorNumber);

    Ref<NetworkView> PV;
    Ref<NavAgent> nav;
    Ref<Animator> anim;
    Eased speed;
    Eased actionLayerWeight;
    /// Since the last attack.
    float timer = 0;
    /// As last measured while it was not chasing.
    float playerDistance = 0;
    /// By how much a hit still slows it.
    float speedOffset = 0;
    float soundTimer = 0;
    bool status = true;
};

} // namespace kelmar
