/*
 * Keeps the local survivor's bars in step with the numbers: each override lets the base class
 * change a value, then runs the matching check, which clamps it and redraws both bars. Death
 * follows from the same path, since the base health check calls `Die`. `Init` must come first,
 * because every redraw goes through the HUD that it finds.
 */
#include "survivor/stats/player_stats.h"

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "platform/ui/slider.h"
#include "survivor/avatar/my_player.h"
#include "survivor/player/player_controller.h"
#include "zone/game/game_manager.h"
#include "zone/hud/ui_manager.h"
#include "zone/infected/enemy_respawn_manager.h"

namespace kelmar {
namespace {

constexpr int DEATH_CRIES = 3;

} // namespace

void PlayerStats::Init() {
    UIManager = Find<kelmar::UIManager>();
    currentHealth = maxHealth;
    currentStamina = maxStamina;
    currentHunger = maxHunger;
    // The bars get their upper ends before `SetStats` gives them values to show.
    UIManager->StatsUI.HealthSlider->maxValue = maxHealth;
    UIManager->StatsUI.StaminaSlider->maxValue = maxStamina;
    SetStats();
}

void PlayerStats::SetStats() {
    UIManager->StatsUI.HealthSlider->SetValue(currentHealth);
    UIManager->StatsUI.StaminaSlider->SetValue(currentStamina);
}

void PlayerStats::CheckHealth() {
    CharacterStats::CheckHealth();
    SetStats();
}

void PlayerStats::CheckStamina() {
    CharacterStats::CheckStamina();
    SetStats();
}

void PlayerStats::ConsumeStamina(float amount) {
    CharacterStats::ConsumeStamina(amount);
    CheckStamina();
}

void PlayerStats::RegenerateStamina() {
    CharacterStats::RegenerateStamina();
    CheckStamina();
}

void PlayerStats::RegenerateHealth(float value) {
    CharacterStats::RegenerateHealth(value);
    CheckHealth();
}

void PlayerStats::TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool explosion) {
    CharacterStats::TakeDamage(damage, direction, isHeadshot, explosion);
    // Checked at once, so a fatal hit runs `Die` before this returns; on a dead survivor neither
    // call changes the health.
    CheckHealth();
}

// Runs inside the base health check, so the health bar drops to 0 only after this returns.
void PlayerStats::Die() {
    MyPlayer::isDead = true;
    PlayerController& controller = *GetObject().Get<PlayerController>();
    controller.UseRagdoll(lastDamageValue, lastDamageDirection, isLastDamageHead);
    controller.DropLoot();

    if (killerActorNumber == NO_ACTOR)
        AudioManager::instance->PlaySFX(AudioManager::DEAD_MALE + std::to_string(Random::Range(1, DEATH_CRIES + 1)));
    if (GlobalSettings::isMultiplayer)
        GameManager::instance->EnemyRespawnManager->ChangeOptimizationTargetPosition(killerActorNumber);
}

} // namespace kelmar
