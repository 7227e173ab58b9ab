/*
 * Mirrors an avatar on the other peers in two ways: lasting values such as pace and aim go through
 * the stream, and single events go as remote calls. The owner turns callbacks from its weapons and
 * animator into calls, and a remote copy replays them on its own parts. `Init` has to run first,
 * since it finds the view and the avatar that the other methods use. The easing in `OnFrame` is
 * for remote copies and leaves the owner alone.
 */
#include "survivor/avatar/player_sync.h"

#include "common/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/door.h"
#include "platform/relay/network_view.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/avatar/my_player.h"
#include "survivor/effects/objects_pool.h"
#include "survivor/effects/particle_effects.h"
#include "survivor/movement/player_animator.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_aiming.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"

namespace kelmar {
namespace {

constexpr float PACE_DAMPING_SECONDS = 0.1f;
/// The share of the way that the look target covers in a frame.
constexpr float LOOK_EASING = 0.1f;
/// Metres from the local player.
constexpr float IMPACT_RANGE = 30;

} // namespace

void PlayerSync::Init() {
    PV = GetObject().Get<NetworkView>();
    avatarSetup = GetObject().Get<AvatarSetup>();
    // Without this start value, a remote copy would ease its gaze towards the world's origin until
    // the first streamed values arrive.
    lookAtTargetPos = avatarSetup->WeaponAiming->lookAtTarget->Position();
    // Comes before the return below, because the remote copies are the ones that receive the
    // calls.
    DeclareCalls();
    // From here on for the owner alone, as each of these callbacks ends in a call to the other
    // peers.
    if (!PV->IsMine()) return;

    avatarSetup->ActiveWeapon->onWeaponChangedCallback.Subscribe(this, &PlayerSync::WeaponChanged);
    avatarSetup->ActiveWeapon->onReloadCallback.Subscribe(this, &PlayerSync::ReloadCallBack);
    avatarSetup->PlayerAnimator->onGroundedCallback.Subscribe(this, &PlayerSync::GroundTriggerCallBack);
}

void PlayerSync::DeclareCalls() {
    PV->Handle("RPC_Shoot", From::Owner, this, &PlayerSync::RPC_Shoot);
    PV->Handle("RPC_GroundTrigger", From::Owner, this, &PlayerSync::RPC_GroundTrigger);
    PV->Handle("RPC_Reload", From::Owner, this, &PlayerSync::RPC_Reload);
    // The predicate holds for 1 and 2 alone, the range that `MeleeAttack` asks for; 0 or 3 gives
    // false.
    PV->Handle("RPC_MeleeAttack", From::Owner, this, &PlayerSync::RPC_MeleeAttack).Check([](int animationNum) {
        return animationNum == 1 || animationNum == 2;
    });
    PV->Handle("RPC_ThrowObject", From::Owner, this, &PlayerSync::RPC_ThrowObject);
    PV->Handle("RPC_ShowParticleEffect", From::Owner, this, &PlayerSync::RPC_ShowParticleEffect);
}

void PlayerSync::OnRelaySerializeView(RelayStream& stream, const MessageInfo& /*info*/) {
    // The argument order is the order in the stream, so the peers must agree on it and on the
    // types.
    stream.Serialize(PosX, PosY, lookAtTargetPos, isAiming);
}

void PlayerSync::OnFrame() {
    // `PV` is empty until `Init` has run, and frames can come before that.
    if (!PV || PV->IsMine()) return;
    Animator& animator = *avatarSetup->PlayerAnimator->animator;
    animator.SetFloat(PlayerAnimator::POS_X, PosX, PACE_DAMPING_SECONDS, Time::Delta());
    animator.SetFloat(PlayerAnimator::POS_Y, PosY, PACE_DAMPING_SECONDS, Time::Delta());

    WeaponAiming& aiming = *avatarSetup->WeaponAiming;
    // Each frame covers a tenth of what is left: a target 10 m away is 9 m away after one frame
    // and 8.1 m after two, so a jump in the stream becomes a glide.
    aiming.lookAtTarget->SetPosition(Lerp(aiming.lookAtTarget->Position(), lookAtTargetPos, LOOK_EASING));
    aiming.isAiming = isAiming;
    // Comes last, so that the target and the flag already hold this frame's values.
    if (avatarSetup->ActiveWeapon->active) aiming.Relay_Aiming();
}

// The owner's side.

void PlayerSync::WeaponChanged() {
    // Nothing here unsubscribes, so a weapon that is taken up again still has its subscription. A
    // second one would send `RPC_Shoot` twice for one shot.
    const Ref<WeaponShooting> held = avatarSetup->ActiveWeapon->GetActiveWeapon();
    if (held && !held->onShootingCallback.IsSubscribed(this))
        held->onShootingCallback.Subscribe(this, &PlayerSync::ShootCallBack);
}

void PlayerSync::ShootCallBack() {
    PV->Call("RPC_Shoot", To::Others);
}

void PlayerSync::GroundTriggerCallBack() {
    PV->Call("RPC_GroundTrigger", To::Others);
}

void PlayerSync::ReloadCallBack() {
    PV->Call("RPC_Reload", To::Others);
}

void PlayerSync::MeleeAttack(int animationNum) {
    PV->Call("RPC_MeleeAttack", To::Others, animationNum);
}

void PlayerSync::ThrowObject() {
    PV->Call("RPC_ThrowObject", To::Others);
}

void PlayerSync::ShowParticleEffect(Vec3 point, Vec3 normal, const std::string& tag) {
    PV->Call("RPC_ShowParticleEffect", To::Others, point, normal, tag);
}

// A remote copy's side.

void PlayerSync::RPC_Shoot() {
    // With no weapon in this copy's hands when the call arrives, the shot is dropped.
    if (const Ref<WeaponShooting> held = avatarSetup->ActiveWeapon->GetActiveWeapon()) held->Relay_Shoot();
}

void PlayerSync::RPC_GroundTrigger() {
    avatarSetup->PlayerAnimator->Relay_SetGroundedTrigger();
}

void PlayerSync::RPC_Reload() {
    avatarSetup->ActiveWeapon->Relay_Reload();
}

void PlayerSync::RPC_MeleeAttack(int animationNum) {
    ActiveWeapon& weapons = *avatarSetup->ActiveWeapon;
    // The routine is started on the weapons component, so it belongs to that one and not to this.
    weapons.StartRoutine(weapons.StartMeleeCoroutine(animationNum));
}

void PlayerSync::RPC_ThrowObject() {
    ActiveWeapon& weapons = *avatarSetup->ActiveWeapon;
    weapons.StartRoutine(weapons.StartThrowCoroutine());
}

void PlayerSync::RPC_ShowParticleEffect(Vec3 point, Vec3 normal, const std::string& tag) {
    // Before there is a local avatar there is no place to measure the distance from, so the impact
    // is neither shown nor heard.
    if (!MyPlayer::trans) return;
    const float distance = Distance(point, MyPlayer::trans->Position());
    // The range is exclusive: an impact at 29.9 m is shown and one at exactly 30 m is not.
    if (distance >= IMPACT_RANGE) return;
    GameManager::instance->Pool->ParticleEffects.SetParticles(point, normal, tag, false);
    AudioManager::instance->PlayImpact(tag, distance);
}

} // namespace kelmar
