#include "zone/game/exit_encounter.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/language/multi_language_strings.h"
#include "platform/physics/collider.h"
#include "survivor/avatar/my_player.h"
#include "zone/game/game_event_manager.h"
#include "zone/game/game_manager.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr int LEAVE_SECONDS = 6;

bool IsLocalAvatar(const Collider& collider) {
    return collider.GetObject().Name() == Tags::MY_PLAYERAVATAR;
}

} // namespace

void ExitEncounter::OnTriggerEnter(Collider& other) {
    // Without the match events the shelter is loading already.
    if (!IsLocalAvatar(other) || countdown.IsRunning() || !GameEventManager::instance) return;
    countdown = StartRoutine(GameEventManager::CountdownCoroutine(
        LEAVE_SECONDS, SaveAndLeave, Languages::Language->LeavingIn + "\n\n", AudioManager::HINT_COUNTDOWN));
}

void ExitEncounter::OnTriggerExit(Collider& other) {
    // Only the survivor's own leaving stops the countdown. Were any body's leaving to stop it, an infected or a
    // friend stepping out would cancel the extraction of a survivor who stands still in the exit, and it would not
    // start again until the survivor walked out and back in.
    if (!IsLocalAvatar(other) || !countdown.IsRunning()) return;
    countdown.Stop();
    GameEventManager::ShowHideCountDown(false);
}

void ExitEncounter::SaveAndLeave() {
    if (MyPlayer::isDead || !GameEventManager::instance) return;
    GameManager::instance->SaveLoot();
    GameManager::GoShelter();
}

} // namespace kelmar
