/*
 * Reads the local survivor's input once a frame in a fixed order, from movement through weapon,
 * throwable, stance and interaction to inventory and slots. Later steps build on earlier ones: the
 * front check corrects the move input just read, and the throw charge looks at the trigger state.
 * The weapon and interaction steps can end the frame early by returning false. Charging a throw
 * and opening loot share one loading bar, and isChargingThrow tells whether the throw has started
 * it.
 */
#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "common/widgets/ui_helper.h"
#include "platform/core/door.h"
#include "platform/ui/slider.h"
#include "shelter/windows/loot.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/input/player_input.h"
#include "survivor/items/inventory.h"
#include "survivor/items/weapon.h"
#include "survivor/movement/player_animator.h"
#include "survivor/player/handler.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "survivor/throwables/object_launcher.h"
#include "survivor/weapons/active_weapon.h"
#include "survivor/weapons/weapon_shooting.h"
#include "zone/game/game_manager.h"
#include "zone/game/tags.h"
#include "zone/hud/ui_manager.h"
#include "zone/hud/weapon_slots_manager.h"

namespace kelmar {
namespace {

/// The share of the way to the stick's position that the move input covers in a frame.
constexpr float MOVE_EASING = 0.075f;
/// Below this much move input the survivor is turning on the spot rather than walking.
constexpr float WALKING_INPUT = 0.1f;

// Seconds for which "Throw" is held.
constexpr float LONGEST_TAP = 0.2f;
// Lies above LONGEST_TAP, so that a tap which selects the next throwable doesn't also throw one. A
// release after about 0.25 seconds does neither.
constexpr float SHORTEST_CHARGE = 0.3f;

/// Adds this frame to the loading bar; true once it is full.
bool Fill(ui::Slider& bar) {
    bar.SetValue(bar.Value() + Time::Delta());
    return bar.Value() >= bar.maxValue;
}

void StartLoadingBar(UIManager& hud, float seconds) {
    hud.loadingSlider->maxValue = seconds;
    hud.loadingSlider->SetValue(0);
    hud.ShowHideLoadingSlider(true);
}

} // namespace

void PlayerController::OnFrame() {
    // Copies of other players read no input. The shelter is tested first, so GameManager::instance
    // isn't touched there.
    if (!isLocal || !(GlobalSettings::isShelter || GameManager::instance->isGameStarted)) return;
    UIManager& hud = Hud();

    ReadMoveInput();
    hud.ManageHandler(AvatarSetup->Handler->UpdateHandler());
    const bool isWalking = PlayerInput->Player.Move.Value() != Vec2{0} && poseIndex == PlayerAnimator::POSE_UP;
    hud.UpdateSprintImage(isWalking && !isSprinting && !IsFirstPersonAiming());
    // Sets isGrounded, which ReadStanceInput needs further down in the same frame.
    GroundCheck();
    // Must follow ReadMoveInput, because it may zero or reverse moveInput in front of an obstacle.
    // The next frame's easing then starts from the corrected value.
    hud.UpdateForbiddenImage(!FrontCheck());
    // Still holds what the latest Move decided, as nothing in this method sets it.
    if (!isSprinting) PlayerStats->RegenerateStamina();
    AvatarSetup->ActiveWeapon->UpdateWeapons();
    hud.EnableDisableDinamicCrosshair(IsAiming() && !IsFirstPersonAiming());

    if (!ReadWeaponInput()) return;
    ReadThrowableSelection();
    ReadThrowCharge();
    ReadStanceInput();
    if (!ReadInteraction()) return;
    ReadInventoryInput();
    ReadSlotInput();
}

void PlayerController::ReadMoveInput() {
    // With the stick pushed fully from rest, the input goes 0, 0.075, 0.144 and so on, each step
    // being smaller than the one before.
    moveInput += (PlayerInput->Player.Move.Value() - moveInput) * MOVE_EASING;
    // Easing alone would only creep towards zero, so the remainder is cut off to let the survivor
    // come to a true standstill.
    if (Length(moveInput) < NO_INPUT) moveInput = {};
    isTurningInSitu = false;
    if (Length(moveInput) < WALKING_INPUT) TurnInSitu();
}

bool PlayerController::ReadWeaponInput() {
    // Cleared before the early returns, so that no trigger or aim press from the previous frame
    // outlives a holstered weapon or the free view.
    InputController.IsFire1Press = InputController.IsAimingClicked = false;
    if (!AvatarSetup->ActiveWeapon->active) return true;
    const PlayerInput::PlayerActions& actions = PlayerInput->Player;
    // Returning false ends OnFrame, so with a weapon out the free view also blocks throwing,
    // stances, interaction, inventory and slots.
    if (actions.FreeView.IsHeld()) return false;

    const WeaponShooting& held = *AvatarSetup->WeaponShooting;
    const bool isAutomatic = held.mode == WeaponSlotsManager::AUTO_MODE;
    // An automatic weapon sees the trigger for as long as it is held; in other modes one press
    // counts for a single frame.
    InputController.IsFire1Press = isAutomatic ? actions.Fire1.IsHeld() : actions.Fire1.WasPressed();
    InputController.IsAimingClicked = held.weapon->weaponType != Weapon::WeaponType::Knife && actions.Aim.WasPressed();
    return true;
}

void PlayerController::ReadThrowableSelection() {
    if (AvatarSetup->ActiveWeapon->isThrowing) return;
    UIManager& hud = Hud();
    const InputAction& action = PlayerInput->Player.Throw;
    if (action.WasPressed()) {
        hud.throwPressTime = Time::Now();
        // Marks that the press was seen here. A press made during a throw is skipped above, so its
        // release must not count as a tap.
        hud.throwIsPressing = true;
    } else if (action.WasReleased() && hud.throwIsPressing) {
        if (Time::Now() - hud.throwPressTime < LONGEST_TAP) AvatarSetup->ActiveWeapon->OnSelectNextThrowableObject();
        hud.throwIsPressing = false;
    }
}

void PlayerController::ReadThrowCharge() {
    const PlayerInput::PlayerActions& actions = PlayerInput->Player;
    const bool isArmFree = !AvatarSetup->ActiveWeapon->isThrowing && poseIndex != PlayerAnimator::POSE_PRONE &&
                           !IsFirstPersonAiming() && !InputController.IsFire1Press && !actions.Interact.IsHeld();
    // The bar is left as it stands, so a charge goes on from there once the arm is free, unless
    // opening loot has taken the bar in between.
    if (!isArmFree || !objectLauncher->item) return;

    ui::Slider& bar = *Hud().loadingSlider;
    if (actions.Throw.IsHeld()) {
        // The exchange lets only the first frame of a hold start the bar; later frames go on
        // filling it.
        if (!std::exchange(isChargingThrow, true)) StartLoadingBar(Hud(), ObjectLauncher::maxLauncherTimer);
        if (!Fill(bar)) return;
        Throw();
        // Ends the hold, so that the full bar doesn't set off another throw while the button is
        // still down.
        actions.Throw.Reset();
    } else if (isChargingThrow && bar.Value() > SHORTEST_CHARGE) {
        Throw();
    }
}

void PlayerController::Throw() {
    AvatarSetup->ActiveWeapon->StartThrowObject();
    // The bar's value is the charge in seconds. It has to be read now, because ReadInteraction
    // sets the bar to zero later in the frame in which the button is let go.
    objectLauncher->Throw(Hud().loadingSlider->Value());
}

void PlayerController::ReadStanceInput() {
    if (!isGrounded) return;
    if (PlayerInput->Player.Crouch.WasPressed()) SwitchPlayerPose(false);
    if (PlayerInput->Player.Prone.WasPressed()) SwitchPlayerPose(true);
}

bool PlayerController::ReadInteraction() {
    UIManager& hud = Hud();
    Handler& handler = *AvatarSetup->Handler;
    InputAction& interact = PlayerInput->Player.Interact;
    if (interact.WasPressed() && hud.lastHandlerTag == Tags::ITEM) handler.PickItem();
    if (interact.WasPressed() && hud.lastHandlerTag == Tags::DOOR) handler.DoorInteract();

    if (!interact.IsHeld()) {
        handler.isTimerSet = false;
    } else if (hud.lastHandlerTag == Tags::ITEM_LOOT) {
        KeepOpening(handler);
    } else {
        // Items and doors were dealt with on the press, so holding on has no further effect for
        // them. The hold is dropped and the rest of this frame's input is skipped.
        interact.Reset();
        return false;
    }

    // The bar is cleared only when neither of its two users is holding a button, otherwise one
    // would wipe the other's progress.
    if (!interact.IsHeld() && !PlayerInput->Player.Throw.IsHeld()) {
        isChargingThrow = false;
        hud.loadingSlider->SetValue(0);
        hud.ShowHideLoadingSlider(false);
    }
    return true;
}

void PlayerController::KeepOpening(Handler& handler) {
    UIManager& hud = Hud();
    // Takes the bar away from a throw in progress. If Throw is still held afterwards, its charge
    // starts again from zero.
    isChargingThrow = false;
    // ReadInteraction clears isTimerSet whenever the button is up, so each new hold starts with an
    // empty bar and the wait time of its own target.
    if (!handler.isTimerSet) StartLoadingBar(hud, handler.GetWaitTime());
    if (!Fill(*hud.loadingSlider)) return;
    handler.OpenLoot();
    hud.PlayerInventoryState(true);
    // Without this the full bar would open the loot again in the next frame of the same hold.
    PlayerInput->Player.Interact.Reset();
}

void PlayerController::ReadInventoryInput() {
    if (!PlayerInput->Player.Inventory.WasPressed()) return;
    // Has to be read before the toggle, which changes the state that the branch below depends on.
    const bool wasOpen = UIHelper::GetState(Hud().playerInventoryCanvas);
    Hud().PlayerInventoryState(!wasOpen);
    if (wasOpen) {
        Find<Loot>()->CloseInventory();
    } else {
        // Raised although no item has changed, so subscribers must cope with a call that brings
        // nothing new.
        Inventory::instance->onItemChangedCallback.Raise();
        AudioManager::instance->PlaySfxUI(AudioManager::OPEN_INVENTORY);
    }
}

void PlayerController::ReadSlotInput() {
    const auto pressSlot = [](const InputAction& action, int slot) {
        if (action.WasPressed()) Find<WeaponSlotsManager>()->OnClick(slot);
    };
    const PlayerInput::PlayerActions& actions = PlayerInput->Player;
    pressSlot(actions.WeaponSlot_0, WeaponSlotsManager::KNIFE_SLOT);
    pressSlot(actions.WeaponSlot_1, WeaponSlotsManager::PRIMARY_SLOT_1);
    pressSlot(actions.WeaponSlot_2, WeaponSlotsManager::PRIMARY_SLOT_2);
    pressSlot(actions.WeaponSlot_3, WeaponSlotsManager::PISTOL_SLOT);
}

} // namespace kelmar
