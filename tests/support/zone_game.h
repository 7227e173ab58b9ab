#pragma once

#include <map>
#include <optional>

#include "content/zone/infected.h"
#include "support/arena.h"
#include "support/test_player.h"
#include "zone/game/game_mode.h"

namespace kelmar {

class EnemyController;
class Lootable;

/// A whole game that goes from the shelter into a zone, alone and through the scene loader.
class ZoneGame : public ShelterGame {
public:
    using ShelterGame::ShelterGame;

    /// With what the player carries, and until the countdown is over. The scene decides the mode.
    void Enter(Scenes::Scene scene, int firstRound = 1);
    /// In long frames, with the player kept in good health.
    [[nodiscard]] bool SurviveUntil(const std::function<bool()>& done, double maxSeconds);
};

/// The same in the arena, where it has started already.
class ArenaGame : public ZoneGame {
public:
    explicit ArenaGame(GameMode::Mode mode = GameMode::Mode::Expedition, int firstRound = 1,
                       const TestGameOptions& chosen = {});
};

/// On this peer alone.
EnemyController& SpawnInfected(content::InfectedType type, Vec3 position, float heading = 0);
std::vector<Ref<EnemyController>> LivingInfected();
/// By the local player's hand.
void Kill(EnemyController& infected);
/// Whether it is gone or its health has run out.
bool IsDead(const Ref<EnemyController>& infected);
/// Its head, where a shot does the most harm.
Vec3 AimPoint(const EnemyController& infected);
/// As a player does: turns the view to its head with the mouse, fires whenever the crosshair is on it with nothing in
/// between, and reloads with R when the magazine is empty. The player is kept in good health. False if it still lives
/// after that long.
[[nodiscard]] bool ShootDown(ZoneGame& game, const Ref<EnemyController>& infected, double maxSeconds = 30);

/// Of the local player.
float& Health();
/// Gives the local player back the whole of its health.
void HealFully();
void KillLocalPlayer();

/// Walkable ground about that far from `target`, with nothing solid between eyes there and it; empty if there is none.
std::optional<Vec3> FindViewpoint(Vec3 target, float distance, float firstBearing = 0);
/// Puts the player beside it, facing it.
[[nodiscard]] bool PlaceBeside(TestPlayer& player, const Lootable& container);
/// Aims at it and holds the key until its window shows. False if that does not happen.
[[nodiscard]] bool OpenByHand(PlayedGame& game, TestPlayer& player, const Lootable& container);
/// As the interaction does once it has been held, from any distance.
void Open(Lootable& container);
/// By the loot window's buttons, until the window closes or nothing more fits.
void TakeEverything(PlayedGame& game, TestPlayer& player);
/// Seconds from the call, as a newcomer plays the opening of a horde game.
struct FirstDropRun {
    double reached = 0;
    double armed = 0;
};
/// Runs for the round's air drop as it comes down, holds E on it once it has landed, takes all and then a firearm by
/// its card, and closes the window with Tab. Empty, with the test failed, when a step cannot be done.
std::optional<FirstDropRun> ArmFromTheAirDrop(ZoneGame& game);
/// Holds a firearm, drawn, with rounds for it in the magazine or the inventory.
bool IsArmedWithAFirearm(const TestPlayer& player);
/// Amounts by item id.
std::map<std::string, int> Totals(std::string_view contents);

} // namespace kelmar
