#include <unistd.h>

#include "bench/zone_play.h"
#include "common/scenes/scene_loader.h"
#include "common/settings/global_settings.h"
#include "platform/core/scene_director.h"
#include "platform/navigation/navigation.h"
#include "platform/render/renderer.h"
#include "shelter/stash/shelter_stash.h"
#include "support/signing_in.h"
#include "survivor/movement/player_state_manager.h"
#include "survivor/player/player_controller.h"
#include "survivor/stats/player_stats.h"
#include "zone/game/game_mode.h"

// Holy Valley drawn in software at 1280x720 and the highest quality, with no frame rate cap.

namespace kelmar::bench {
namespace {

constexpr char VALLEY[] = "Scene_Encounter_01";
/// The west end of the village street, and the way along it.
constexpr Vec3 VILLAGE_WEST{440, 5, 519};
constexpr float EAST = 90;
constexpr int WALKED_FRAMES = 240;
constexpr double MAX_WALK_SECONDS = 25;
constexpr int MAX_LIFT_SECONDS = 10;

/// Lets as much game time pass as the last frame took, as the game's own loop does.
class RealTimeFrames {
public:
    explicit RealTimeFrames(TestGame& played) : game(played) {}

    void Run() {
        const auto now = std::chrono::steady_clock::now();
        game.clock.Advance(std::max(std::chrono::duration<double>(now - last).count(), MIN_SECONDS));
        last = now;
        TheWorld().RunFrame();
    }

private:
    static constexpr double MIN_SECONDS = 0.001;

    TestGame& game;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

bool IsIn(std::string_view scene) {
    return TheWorld().Scenes().ActiveName() == scene && !TheWorld().Scenes().CurrentLoad();
}

} // namespace

void MeasureValley() {
    ZoneGame game({.draws = true});
    UseHighQuality();
    game.Enter(Scenes::Scene::Scene_Encounter_01);
    const std::optional<Vec3> street = Use<Navigation>().NearestPoint(VILLAGE_WEST, 10);
    if (!street) throw std::runtime_error("the village street has no walkable ground");
    game.player.PlaceAt(*street, EAST);
    game.RunFrames(2);
    DrawEveryFrame();
    game.player.Hold(Key::W);
    FrameTimes times;
    DrawnWork drawn;
    while (times.Count() < WALKED_FRAMES && times.TotalSeconds() < MAX_WALK_SECONDS) {
        HealFully();
        times.Add(TimeFrame(game));
        drawn.Add();
    }
    drawn.Report("the village");
    game.player.Release(Key::W);
    Note(fmt::format("walked {:.0f} m in the village", Distance(*street, game.player.Feet())));
    PrintFigure("valley_fps", 1000 / times.Mean());
    PrintFigure("peak_rss_mib", PeakResidentMiB());
}

void MeasureValleyLoad() {
    ZoneGame game({.draws = true});
    UseHighQuality();
    DrawEveryFrame();
    GameMode& chosen = *GlobalSettings::instance->GameMode;
    chosen.mode = GameMode::Mode::Expedition;
    chosen.Scenes.scene = Scenes::Scene::Scene_Encounter_01;
    ShelterStash(game.player.Avatar().Get<PlayerStateManager>()).FillBuffer();
    RealTimeFrames frames(game);
    const auto start = std::chrono::steady_clock::now();
    const double milliseconds = TimeMs([&] {
        Find<SceneLoader>()->LoadSinglePlayer();
        while (!IsIn(VALLEY)) frames.Run();
    });
    // The valley's own loading screen stays up until the avatar has equipped its loot; the player sees the valley
    // from the frame in which it lifts.
    const auto isLifted = [] {
        const Ref<SceneLoader> loader = Find<SceneLoader>();
        return loader && loader->canvasGroup && loader->canvasGroup->alpha == 0;
    };
    while (!isLifted() && std::chrono::steady_clock::now() - start < std::chrono::seconds(MAX_LIFT_SECONDS))
        frames.Run();
    Note(fmt::format("the valley's loading screen lifted after {:.2f} s",
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    PrintFigure("valley_load_s", milliseconds / 1000);
}

void ShowSignIn() {
    TestGame game({.draws = true});
    DrawEveryFrame();
    RealTimeFrames frames(game);
    UiPlayer screen = ScreenOf(game);
    while (!IsIn("Scene_Login") || !(screen.IsShown("LanguageAndRegionPanel") || screen.IsShown("GuestButton")))
        frames.Run();
    // The frame that shows it would be presented in the next drawing phase; the time runs until it is.
    Use<Renderer>().PresentDrawnFrame();
    fmt::print("sign-in-screen\n");
    std::fflush(stdout);
    // What comes after the screen is not timed.
    _exit(0);
}

} // namespace kelmar::bench
