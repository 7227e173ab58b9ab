#include "bench/zone_play.h"
#include "platform/core/scene_director.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "zone/infected/enemy_controller.h"

// The largest horde round on the factory, with a player who moves and fires while the infected chase him. Without a
// window the frame still holds physics, paths, game code, UI and the poses that drawing would need.

namespace kelmar::bench {
namespace {

constexpr int SMALL_HORDE = 75;
/// Seconds for the chase to get going before frames count.
constexpr double SETTLING_SECONDS = 2;
constexpr int MEASURED_FRAMES = 600;
constexpr float NEAR_METRES = 3;
constexpr int DRAWN_FRAMES = 120;
constexpr double MAX_DRAWN_SECONDS = 25;

FrameTimes Chase(ZoneGame& game, MovingShooter& shooter) {
    for (int i = 0; i < static_cast<int>(SETTLING_SECONDS / FrameRunner::FRAME); ++i) {
        shooter.Steer();
        game.RunFrames(1);
    }
    FrameTimes times;
    for (int i = 0; i < MEASURED_FRAMES; ++i) {
        shooter.Steer();
        times.Add(TimeFrame(game));
    }
    int awake = 0;
    for (const Ref<EnemyController>& infected : LivingInfected()) awake += infected->GetStatus() ? 1 : 0;
    Note(fmt::format("{} infected living, {} of them awake", LivingInfected().size(), awake));
    return times;
}

} // namespace

void MeasureHorde() {
    ZoneGame game;
    UseHighQuality();
    game.Enter(Scenes::Scene::Scene_Horde_01, FULL_HORDE_ROUND);
    PrintFigure("horde300_spawn_frame_ms", AwaitHorde(game));
    SetHordeOnPlayer(game);
    MovingShooter shooter(game);
    const FrameTimes full = Chase(game, shooter);
    PrintFigure("horde300_frame_ms", full.Mean());
    PrintFigure("horde300_frame_p99_ms", full.Percentile(0.99));

    ThinHordeTo(SMALL_HORDE);
    const FrameTimes small = Chase(game, shooter);
    PrintFigure("horde75_frame_ms", small.Mean());
}

void MeasureDrawnHorde() {
    ZoneGame game({.draws = true});
    UseHighQuality();
    game.Enter(Scenes::Scene::Scene_Horde_01, FULL_HORDE_ROUND);
    AwaitHorde(game);
    SetHordeOnPlayer(game);
    DrawEveryFrame();
    FrameTimes times;
    DrawnWork drawn;
    while (times.Count() < DRAWN_FRAMES && times.TotalSeconds() < MAX_DRAWN_SECONDS) {
        HealFully();
        const Vec3 middle = HordeMiddle();
        if (Distance(middle, game.player.Feet()) > NEAR_METRES) game.player.TurnTowards(middle + UP);
        times.Add(TimeFrame(game));
        drawn.Add();
    }
    drawn.Report("facing the horde");
    PrintFigure("horde300_fps", 1000 / times.Mean());
}

} // namespace kelmar::bench
