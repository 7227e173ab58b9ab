/*
 * Runs the timed events of a match: the start countdown, the emission, the air drop, the horde
 * rounds and the crates that players drop. Each peer notes the first events as due and calls
 * DoWhatIsDue, which goes on only where the zone is decided. From there a relay call, or a direct
 * call when playing alone, starts the event on the peers, and the "started" flags drop repeats. A
 * change of master runs DoWhatIsDue again, so the new master continues from its own notes.
 */
#include "zone/game/game_event_manager.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/language/multi_language_strings.h"
#include "common/settings/global_settings.h"
#include "online/lobby/relay_lobby.h"
#include "platform/core/door.h"
#include "platform/relay/relay_client.h"
#include "survivor/avatar/my_player.h"
#include "survivor/stats/player_noise.h"
#include "zone/game/authority.h"
#include "zone/game/game_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/hud/ui_manager.h"
#include "zone/infected/enemy_respawn_manager.h"
#include "zone/loot/item_loot_manager.h"
#include "zone/radiation/radiation_controller.h"

namespace kelmar {
namespace {

constexpr int START_SECONDS = 11;
/// By the clock, so that a peer in the background does not fall behind.
constexpr float EMISSION_SECONDS = 600;
constexpr int AUDIBLE_SECONDS = 3;
constexpr float TICK_VOLUME = 0.7f;

} // namespace

GameEventManager::GameEventManager() = default;
GameEventManager::~GameEventManager() = default;

void GameEventManager::OnCreate() {
    // This object survives scene changes, so the one from the last game can still be there when a
    // new scene brings its own.
    if (instance) instance->GetObject().Destroy();
    instance = this;
    GetObject().KeepAcrossScenes();

    PV = GetObject().Get<NetworkView>();
    PV->Handle("RPC_StartCountDown", From::Master, this, &GameEventManager::RPC_StartCountDown);
    // Only a name from the list of start points passes the check.
    PV->Handle("RPC_InitRadiation", From::Master, this, &GameEventManager::RPC_InitRadiation)
        .Check([](const std::string& name) { return std::ranges::count(RadiationController::START_POINTS, name) > 0; });
    PV->Handle("RPC_SetRoundParameters", From::Master, this, &GameEventManager::RPC_SetRoundParameters)
        .Check(1, Is::NotNegative);
    // Any peer may ask for a crate, but argument 2, the actor number, has to be the sender's own,
    // so nobody can drop one in another player's name.
    PV->Handle("RPC_InstantiatePlayerDropCrate", From::Anyone, this, &GameEventManager::RPC_InstantiatePlayerDropCrate)
        .Check(2, Is::Sender);
    Use<RelayClient>().masterChanged.Subscribe(this, &GameEventManager::DoWhatIsDue);
}

// The texts are taken by value because the routine outlives the call that starts it; references to
// temporaries would dangle after the first wait.
Routine GameEventManager::CountdownCoroutine(int countdownTimer, Action action, std::string text,
                                             std::string soundNameClip) {
    const Ref<UIManager> hud = Find<UIManager>();
    // The wait comes before the display, so a countdown of 11 shows 10 first and 0 last, and the
    // ticks sound at 3, 2, 1 and 0. Without a HUD it still runs through to the action.
    while (countdownTimer > 0) {
        co_await Seconds(1);
        --countdownTimer;
        if (hud) hud->SetCountDownValue(text + std::to_string(countdownTimer));
        if (!soundNameClip.empty() && countdownTimer <= AUDIBLE_SECONDS)
            AudioManager::instance->PlaySfxUI(soundNameClip, TICK_VOLUME, Random::Range(0.97f, 1.0f));
    }
    if (hud) hud->CountDownUIState(false);
    if (action) action();
}

void GameEventManager::ShowHideCountDown(bool state) {
    if (const Ref<UIManager> hud = Find<UIManager>()) hud->CountDownUIState(state);
}

void GameEventManager::StartCountDown() {
    if (GlobalSettings::isShelter) return;
    // A peer that loaded slowly gets here after the start, and nothing would show its controls again.
    if (!GameManager::instance->isGameStarted) GameManager::instance->ShowHidePlayerUI(false);
    // Noted on peers that do not decide as well, so that one of them can start the countdown if it
    // becomes master before that has happened.
    isCountDownDue = true;
    DoWhatIsDue();
}

void GameEventManager::RequestAirDrop(int waitTime) {
    After(static_cast<float>(waitTime), [this] {
        isAirDropDue = true;
        DoWhatIsDue();
    });
}

void GameEventManager::InitRadiation(std::string startPoint) {
    dueRadiationStart = std::move(startPoint);
    DoWhatIsDue();
}

void GameEventManager::DoWhatIsDue() {
    if (!DecidesForZone()) return;
    // The started flag is set by the arriving call, not here, so a master that leaves before its
    // call gets through does not leave the others believing that it did.
    if (isCountDownDue && !hasCountDownStarted) {
        if (!IsHordeGame()) GameManager::instance->EnemyRespawnManager->GenerateEnemies();
        if (GlobalSettings::isMultiplayer)
            PV->Call("RPC_StartCountDown", To::AllBuffered);
        else
            RPC_StartCountDown();
    }
    if (dueRadiationStart && !hasEmissionStarted) {
        if (GlobalSettings::isMultiplayer)
            PV->Call("RPC_InitRadiation", To::AllViaServer, *dueRadiationStart);
        else
            RPC_InitRadiation(*dueRadiationStart);
    }
    // The flag is cleared only on the peer that decides. On the others it stays set, so a later
    // master comes through here too, and the question to the loot manager keeps it from placing a
    // second drop.
    if (std::exchange(isAirDropDue, false)) {
        const Ref<ItemLootManager> loot = Find<ItemLootManager>();
        if (!loot->HasPlacedAirDrop()) loot->PlaceAirDrop();
    }
    if (hordeMode) hordeMode->TakeOver();
}

void GameEventManager::RPC_StartCountDown() {
    // The call can come twice, for instance from an old and a new master; a second countdown would
    // start the game again.
    if (std::exchange(hasCountDownStarted, true)) return;
    StartRoutine(CountdownCoroutine(
        START_SECONDS, [] { GameManager::instance->StartGame(); }, Languages::Language->StartsIn + "\n\n",
        AudioManager::HINT_COUNTDOWN));
}

void GameEventManager::RPC_InitRadiation(const std::string& startPoint) {
    if (!std::exchange(hasEmissionStarted, true)) StartRoutine(Emission(startPoint));
}

// The name is a copy, since the caller's string may be gone long before the ten minutes are over.
Routine GameEventManager::Emission(std::string startPoint) {
    co_await RealSeconds(EMISSION_SECONDS);
    // Each peer makes its own cloud after its own wait; nothing is sent at this point.
    Instantiate(RadiationController::TEMPLATE)->Get<RadiationController>()->Init(startPoint);
}

void GameEventManager::InitHordeMode() {
    // Gives the horde a place to gather before any air drop has been placed.
    if (MyPlayer::trans) nextAirDropLandingPos = MyPlayer::trans->Position();
    int firstRound = GlobalSettings::instance->GameMode->initialHordeLevel;
    // The room's value wins over the local setting, so that all peers begin with the same round. A
    // room without that property leaves the local value in place.
    if (const Room* room = Use<RelayClient>().CurrentRoom(); room && GlobalSettings::isMultiplayer)
        firstRound = room->properties.Get<int>(RelayLobby::INITIAL_HORDE_LEVEL).value_or(firstRound);
    hordeMode = std::make_unique<HordeMode>(*this, std::clamp(firstRound, 0, HordeMode::LAST_FIRST_ROUND));
    hordeMode->Init();
}

void GameEventManager::SetRoundParameters(int round, int killsTarget) {
    if (!GlobalSettings::isMultiplayer)
        RPC_SetRoundParameters(round, killsTarget);
    else if (DecidesForZone())
        PV->Call("RPC_SetRoundParameters", To::All, round, killsTarget);
}

void GameEventManager::RPC_SetRoundParameters(int /*round*/, int killsTarget) {
    if (!hordeMode) return;
    hordeMode->OnNewKillsTargetSet(killsTarget);
    if (FindLocalPlayer()) PlayerNoise::SetEnemiesReferences();
}

void GameEventManager::InstantiatePlayerDropCrate(const std::string& itemsInContainer, Vec3 spawnPosition) {
    const int actor = GlobalSettings::isMultiplayer ? Use<RelayClient>().LocalActor() : 0;
    // The peer that decides places the crate itself. Any other peer sends the request to all the
    // rest, and the same test on arrival lets just the deciding one place it, so there is one
    // crate and not one per peer.
    if (DecidesForZone())
        RPC_InstantiatePlayerDropCrate(itemsInContainer, spawnPosition, actor);
    else
        PV->Call("RPC_InstantiatePlayerDropCrate", To::Others, itemsInContainer, spawnPosition, actor);
}

void GameEventManager::RPC_InstantiatePlayerDropCrate(const std::string& itemsInContainer, Vec3 spawnPosition,
                                                      int actorNumber) {
    const Ref<ItemLootManager> loot = Find<ItemLootManager>();
    if (loot && DecidesForZone()) loot->PlacePlayerDrop(itemsInContainer, spawnPosition, actorNumber);
}

} // namespace kelmar
