#include <fstream>

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
/// From the sanitizer's run-time, whose headers Debian's compiler lacks.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "support/trial_length.h"
#include "support/zone_game.h"
#include "zone/game/game_event_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {
namespace {

/// What the process holds at one moment.
struct Footprint {
    /// Resident in memory.
    double megabytes = 0;
    /// Allocated and not yet freed, which tells of objects that outlive their use.
    double heapMegabytes = 0;

    static Footprint Now() {
        constexpr double MEGABYTE = 1 << 20;
        std::ifstream statm("/proc/self/statm");
        double pages = 0;
        double resident = 0;
        statm >> pages >> resident;
#ifdef __SANITIZE_ADDRESS__
        const double heap = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
        const double heap = static_cast<double>(mallinfo2().uordblks);
#endif
        return {.megabytes = resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE,
                .heapMegabytes = heap / MEGABYTE};
    }
};

std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
    return out << footprint.megabytes << " MB resident, " << footprint.heapMegabytes << " MB allocated";
}

/// Within 5 % of where it stood after the first tenth of the trial. Under the address sanitizer freed memory waits
/// in quarantine, so only what is allocated tells.
void ExpectNoGrowth(const Footprint& early, const Footprint& late, const std::string& when) {
    constexpr double ALLOWED = 1.05;
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(late.megabytes, early.megabytes * ALLOWED) << when << ": " << early << " then " << late;
#endif
    EXPECT_LE(late.heapMegabytes, early.heapMegabytes * ALLOWED) << when << ": " << early << " then " << late;
    std::cout << when << ": " << early << " then " << late << '\n';
}

/// KELMAR_TRIPS=20 for the long form.
TEST(LongEvening, GoesToTheZonesAndBackWithoutGrowing) {
    const int trips = TrialLength("KELMAR_TRIPS", 3);
    // By then it has been to each zone once.
    const int firstTenth = std::max(2, trips / 10);
    ZoneGame game;
    TestPlayer& player = game.player;
    Footprint early;
    for (int trip = 1; trip <= trips; ++trip) {
        game.Enter(trip % 2 ? Scenes::Scene::Scene_Encounter_01 : Scenes::Scene::Scene_Encounter_02);
        game.RunFor(5, TestGame::LONG_FRAME);
        KillLocalPlayer();
        ASSERT_TRUE(game.RunUntil([&] { return player.ui.CanPress("ExitButton"); }, 10, TestGame::LONG_FRAME));
        player.ui.Press("ExitButton");
        ASSERT_TRUE(game.RunUntilScene("Scene_Shelter")) << "trip " << trip;
        ASSERT_TRUE(player.WaitUntilInControl()) << "trip " << trip;
        game.RunFor(2, TestGame::LONG_FRAME);
        std::cout << "after trip " << trip << ": " << Footprint::Now() << '\n';
        if (trip == firstTenth) early = Footprint::Now();
    }
    ExpectNoGrowth(early, Footprint::Now(), std::to_string(trips) + " trips");
}

/// KELMAR_HORDE_MINUTES=60 for the long form.
TEST(LongEvening, HoldsAHordeWithoutGrowing) {
    constexpr double MINUTE = 60;
    constexpr double SECONDS_BETWEEN_KILLS = 5;
    const int minutes = TrialLength("KELMAR_HORDE_MINUTES", 3);
    // Measured from when the first horde has come; a tenth of the rest is the span that each end is taken over.
    const double measured = (minutes - 1) * MINUTE;
    const double tenth = measured / 10;
    // From there on hordes are as large and as mixed as they get, so that only what the hour itself adds can grow.
    constexpr int FULL_ROUND = 60;
    ZoneGame game;
    game.Enter(Scenes::Scene::Scene_Horde_01, FULL_ROUND);
    const HordeMode& horde = *GameEventManager::instance->hordeMode;

    // The heap swings by 10 % with how many infected are about; its low points show what stays.
    const auto lowest = [](Footprint& low, const Footprint& now) {
        if (low.megabytes == 0 || now.heapMegabytes < low.heapMegabytes) low.heapMegabytes = now.heapMegabytes;
        low.megabytes = now.megabytes;
    };
    Footprint early;
    Footprint late;
    for (double played = 0; played < minutes * MINUTE;) {
        // Kills whatever has come, so that round follows round.
        ASSERT_FALSE(game.SurviveUntil([] { return false; }, SECONDS_BETWEEN_KILLS));
        played += SECONDS_BETWEEN_KILLS;
        for (const Ref<EnemyController>& infected : LivingInfected())
            if (!IsDead(infected)) Kill(*infected);
        const Footprint now = Footprint::Now();
        if (std::fmod(played, MINUTE) == 0)
            std::cout << played / MINUTE << " min, round " << horde.round << ": " << now << '\n';
        if (played > MINUTE && played <= MINUTE + tenth) lowest(early, now);
        if (played > minutes * MINUTE - tenth) lowest(late, now);
    }
    ExpectNoGrowth(early, late, std::to_string(minutes) + " horde minutes");
    EXPECT_GT(horde.round, FULL_ROUND);
}

} // namespace
} // namespace kelmar
