/*
 * Moves an infected, makes it strike and flinch, and hands the hits it takes to its health. The
 * state setups and `Chase` set goals for an eased speed and an eased weight of the action layer;
 * `UpdateAnimation` carries both to the agent and the animator, so it has to run in each frame.
 * Way points, targets and hits go to all peers by relay calls in multiplayer, and are applied
 * directly otherwise. `Init` comes first, since it fetches the components that the rest uses.
 */
#include "zone/infected/enemy_controller.h"

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/relay/relay_client.h"
#include "platform/render/blob_shadow.h"
#include "survivor/avatar/my_player.h"
#include "survivor/player/player_controller.h"
#include "zone/game/authority.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_health.h"
#include "zone/infected/enemy_state_manager.h"

namespace kelmar {
namespace {

// The part of what is left that a change of speed covers in a frame.
constexpr float IDLE_EASING = 0.035f;
constexpr float PATROL_EASING = 0.02f;
constexpr float CHASE_EASING = 0.03f;

/// The animation layer of the attacks and the flinches.
constexpr int ACTION_LAYER = 1;
constexpr float ACTION_EASING = 0.05f;
constexpr float FLINCH_WEIGHT = 0.8f;

constexpr float ARRIVAL_MARGIN = 0.2f;
/// An avatar's origin is at its middle, and a path ends on the ground.
constexpr Vec3 TO_TARGETS_FEET{0, -0.8f, 0};

// In stopping distances: it swings from further than it reaches, since it comes closer during the swing.
constexpr float ATTACK_RANGE = 2.5f;
constexpr float REACH = 1.3f;
// In metres, unlike the two above: `Damage` compares it with the difference in height as it is.
constexpr float REACH_IN_HEIGHT = 2.5f;
constexpr float ATTACK_TURN = 0.1f;
constexpr float BLOW_VOLUME = 0.5f;

/// A hit takes this part of its speed, which comes back at so many metres a second each second.
constexpr float HIT_SLOWDOWN = 0.3f;
constexpr float HIT_RECOVERY = 3;

/// The skeleton and the three levels of detail.
constexpr int VISIBLE_CHILDREN = 4;

// The upper bound is exclusive, so a count of 2 gives `Attack1` or `Attack2`.
std::string Numbered(const char* name, int count) {
    return name + std::to_string(Random::Range(1, count + 1));
}

} // namespace

void EnemyController::Eased::Toward(float newTarget, float newFactor) {
    target = newTarget;
    factor = newFactor;
}

// Works per frame, not per second. The factor is also the distance at which the value snaps to its
// target, which it would otherwise only creep up to: from 0 to 0.5 at 0.02, the first step is
// 0.01, and it arrives after some 160 frames.
bool EnemyController::Eased::Step() {
    if (value == target) return false;
    value = Lerp(value, target, factor);
    if (std::abs(target - value) <= factor) value = target;
    return true;
}

void EnemyController::Init() {
    PV = GetObject().Get<NetworkView>();
    if (GlobalSettings::isMultiplayer) {
        PV->Handle("RPC_SetDestination", From::Anyone, this, &EnemyController::RPC_SetDestination);
        PV->Handle("RPC_SetTargetPlayer", From::Anyone, this, &EnemyController::RPC_SetTargetPlayer)
            .Check(0, Is::Sender);
    }
    EnemyHealth = GetObject().Add<kelmar::EnemyHealth>();
    EnemyHealth->Init();

    anim = GetObject().Get<Animator>();
    anim->SetInt("Type", enemy->animationType);
    anim->SetTrigger("Grounded");
    anim->On("Damage").Subscribe(this, &EnemyController::Damage);
    anim->On("TakeDamageAnimationEvent").Subscribe(this, &EnemyController::TakeDamageAnimationEvent);

    nav = GetObject().Get<NavAgent>();
    nav->speed = 0;
    nav->avoidancePriority = enemy->agentPriority;

    patrolPivot = GetObject().Position();
    patrolRadius = enemy->patrolRadius;
    areaRadius = enemy->areaRadius;
    chaseTime = enemy->chaseTime;
    // Starts full, so the first attack comes without a wait.
    timer = enemy->timeBetweenAttacks;
    soundTimer = Random::Range(enemy->minSoundInterval, enemy->maxSoundInterval);
}

void EnemyController::SetUpIdle() {
    isChasing = false;
    speed.Toward(0, IDLE_EASING);
    wayPoint = {};
}

void EnemyController::SetUpPatrol() {
    isChasing = false;
    speed.Toward(enemy->patrolSpeed, PATROL_EASING);
    // A point that is already set, such as one from `InspectPosition`, is kept; `SetUpIdle` clears
    // it.
    if (wayPoint != Vec3{0}) return;
    // The call sets `wayPoint` as well. With an `areaRadius` of 30, a point 33 m from the pivot is
    // dropped for one picked around the pivot.
    if (Distance(GetRandomWayPoint(GetObject().Position()), patrolPivot) > static_cast<float>(areaRadius))
        GetRandomWayPoint(patrolPivot);
    // Each peer has picked its own point, and the deciding peer's replaces them. `isChasing` must
    // be false by now, or the point would not be sent.
    if (DecidesForZone()) InspectPosition(wayPoint);
}

// A path that is not complete ends the step too, so an unreachable point does not hold it up.
bool EnemyController::IsPatrolStepOver() const {
    return Distance(GetObject().Position(), wayPoint) <= nav->stoppingDistance + ARRIVAL_MARGIN ||
           nav->Status() != PathStatus::Complete;
}

Vec3 EnemyController::GetRandomWayPoint(Vec3 origin) {
    const auto radius = static_cast<float>(patrolRadius);
    wayPoint = Use<Navigation>().NearestPoint(origin + Random::InsideUnitSphere() * radius, radius).value_or(origin);
    return wayPoint;
}

void EnemyController::InspectPosition(Vec3 point) {
    if (isChasing) return;
    if (GlobalSettings::isMultiplayer)
        PV->Call("RPC_SetDestination", To::All, point);
    else
        RPC_SetDestination(point);
}

void EnemyController::RPC_SetDestination(Vec3 point) {
    wayPoint = point;
    nav->SetDestination(point);
}

// In multiplayer the call also forces the chase on each peer; otherwise only the target is set
// here.
void EnemyController::TargetLocalPlayer() {
    if (GlobalSettings::isMultiplayer)
        PV->Call("RPC_SetTargetPlayer", To::All, Use<RelayClient>().LocalActor());
    else
        targetPlayer = FindLocalAvatar();
}

void EnemyController::RPC_SetTargetPlayer(int actorNumber) {
    // An avatar that is not found leaves the old target, but the chase begins all the same.
    if (const Ref<Object> avatar = FindAvatarOf(actorNumber)) targetPlayer = avatar;
    GetObject().Get<EnemyStateManager>()->ForceChaseState();
}

void EnemyController::SetUpChase() {
    isChasing = true;
    speed.Toward(enemy->chaseSpeed, CHASE_EASING);
    // Makes the chase voice due at once, whatever is left of the idle pause.
    soundTimer = 0;
    PlayChaseVoice();
}

bool EnemyController::Chase() {
    if (targetPlayer) nav->SetDestination(targetPlayer->Position() + TO_TARGETS_FEET);
    speed.Toward(nav->RemainingDistance() <= nav->stoppingDistance ? 0 : enemy->chaseSpeed, CHASE_EASING);
    PlayChaseVoice();

    // At a stopping distance of 1 m, it swings from nearer than 2.5 m, while the blow lands only
    // within 1.3 m.
    const bool inRange = targetPlayer && Distance(GetObject().Position(), targetPlayer->Position()) <
                                             nav->stoppingDistance * ATTACK_RANGE;
    if (inRange) Attack();
    return inRange;
}

void EnemyController::Attack() {
    Object& body = GetObject();
    // It turns in each frame within range, also between swings, and the timer runs only in those
    // frames.
    body.SetRotation(
        Slerp(body.Rotation(), LookRotation(Horizontal(targetPlayer->Position() - body.Position())), ATTACK_TURN));
    timer += Time::Delta();
    if (timer < enemy->timeBetweenAttacks) return;
    timer = 0;
    actionLayerWeight.Toward(1, ACTION_EASING);
    anim->SetTrigger(Numbered("Attack", 2));
}

// Checks the local player, whoever the target is, so a bystander can be hit as well. The layer
// fades out first, so that a miss releases it too.
void EnemyController::Damage() {
    actionLayerWeight.Toward(0, ACTION_EASING);
    const Ref<PlayerController> player = FindLocalPlayer();
    if (!player || MyPlayer::isDead) return;
    const Vec3 toPlayer = player->GetObject().Position() - GetObject().Position();
    if (Length(Horizontal(toPlayer)) >= nav->stoppingDistance * REACH || std::abs(toPlayer.y) > REACH_IN_HEIGHT) return;
    player->TakeDamage(enemy->attackDamage, {}, false, false, false);
    AudioManager::instance->PlaySFX(Numbered(AudioManager::ZOMBIE_HIT, 3), BLOW_VOLUME);
}

void EnemyController::TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool fromPlayer, bool isExplosion) {
    if (EnemyHealth->isDead) return;
    anim->SetTrigger(Numbered("Damage", 3));
    actionLayerWeight.Toward(FLINCH_WEIGHT, ACTION_EASING);

    if (GlobalSettings::isMultiplayer) {
        const int actor = fromPlayer ? Use<RelayClient>().LocalActor() : NO_ACTOR;
        EnemyHealth->TakeDamage_Relay(damage, direction, isHeadshot, actor, isExplosion);
    } else {
        EnemyHealth->TakeDamage(damage, direction, isHeadshot, isExplosion);
    }
    if (!isChasing && !EnemyHealth->isDead) TargetLocalPlayer();
    tookDamage = true;
    // Set anew, not added up: at 2 m/s the offset is 0.6, the pace drops to 1.4, and 0.2 s later
    // it is back.
    speedOffset = speed.value * HIT_SLOWDOWN;
}

void EnemyController::TakeDamageAnimationEvent() {
    actionLayerWeight.Toward(0, ACTION_EASING);
}

void EnemyController::UpdateAnimation() {
    speed.Step();
    if (actionLayerWeight.Step()) anim->SetLayerWeight(ACTION_LAYER, actionLayerWeight.value);
    if (nav->IsStopped()) return;

    // The speed may have eased down since the hit to less than the offset, hence the floor.
    const float pace = std::max(speed.value - speedOffset, 0.0f);
    if (pace != nav->speed) {
        nav->speed = pace;
        anim->SetFloat("PosY", pace);
    }
    speedOffset = MoveTowards(speedOffset, 0, HIT_RECOVERY * Time::Delta());
}

void EnemyController::SetAgentStatus(bool state) {
    if (std::exchange(status, state) == state) return;
    // In a horde, the deciding peer's agent walks on while switched off, so the horde still closes
    // in.
    nav->SetStopped(!state && !(IsHordeGame() && DecidesForZone()));
    anim->SetEnabled(state);
    GetObject().Get<BlobShadow>()->SetEnabled(state);
    for (int i = 0; i < VISIBLE_CHILDREN; ++i) GetObject().Child(i)->SetActive(state);
}

} // namespace kelmar
