/*
 * Checks how a game is timed, ended and rewarded: the experience and statistics of a summary, the
 * countdown, and the way out through the exit to the shelter. The first tests set statistics,
 * round and death by hand and submit the summary directly, while the extraction tests play until
 * the exit itself ends the game. Results are read from static fields of GameSummary and
 * GameManager, which outlast a single submission, so loops clear the statistics before the next
 * case.
 */
#include "zone/game/game_manager.h"

#include <gtest/gtest.h>

#include "common/language/languages.h"
#include "common/language/multi_language_strings.h"
#include "online/backend/backend_manager.h"
#include "support/sound_log.h"
#include "support/zone_game.h"
#include "survivor/avatar/my_player.h"
#include "zone/game/game_event_manager.h"
#include "zone/horde/horde_mode.h"
#include "zone/infected/enemy_controller.h"
#include "zone/summary/game_summary.h"

namespace kelmar {
namespace {

TEST(GameManager, AnExpeditionEarnsAThirdWhenItEndsInDeath) {
    ArenaGame game;
    struct Case {
        bool dead;
        int experience, safeReturns;
    };
    for (const Case each : {Case{false, 370, 1}, Case{true, 156, 0}}) {
        // Submitting adds to these statistics. Without the reset, the second case would count two
        // encounters.
        GameManager::newPlayerStatistics = {};
        GameManager::newPlayerStatistics.playersKilled = 2;
        GameManager::newPlayerStatistics.zombiesKilled = 10;
        MyPlayer::isDead = each.dead;
        GameManager::instance->SubmitGameSummaryExpedition("", 70);
        EXPECT_EQ(GameSummary::lastExperience, each.experience);
        EXPECT_EQ(GameSummary::aliveAndBack, !each.dead);
        EXPECT_EQ(GameManager::newPlayerStatistics.safeReturns, each.safeReturns);
        EXPECT_EQ(GameManager::newPlayerStatistics.totalEncounters, 1);
    }
}

TEST(GameManager, AHordeGameEarnsByKillsAndRoundsUpToALimit) {
    ArenaGame game(GameMode::Mode::Horde, 5);
    struct Case {
        int round, kills, experience;
    };
    // In round 12, going from 150 to 4000 kills raises the reward from 355 to 3987, and round 90
    // earns 1030 without a single kill.
    for (const Case each : {Case{12, 150, 355}, Case{12, 4000, 3987}, Case{3, 10, 40}, Case{90, 0, 1030}}) {
        GameManager::newPlayerStatistics = {};
        GameManager::newPlayerStatistics.zombiesKilled = each.kills;
        GameEventManager::instance->hordeMode->round = each.round;
        GameManager::instance->SubmitGameSummaryHorde();
        EXPECT_EQ(GameSummary::lastExperience, each.experience);
        EXPECT_EQ(GameManager::newPlayerStatistics.maxHordeLevel01, each.round);
        // The round reached goes into the first of the two records only.
        EXPECT_EQ(GameManager::newPlayerStatistics.maxHordeLevel02, 0);
    }

    // Seconds are cut off and not rounded, so 61.9 reads 01:01. Minutes run on past an hour, so
    // 6000.5 reads 100:00.
    for (const auto& [seconds, text] : {std::pair{0.0f, "00:00"}, {61.9f, "01:01"}, {6000.5f, "100:00"}}) {
        // Moving the start back gives a long game without playing it.
        GameManager::instance->startTime = Time::Now() - seconds;
        EXPECT_EQ(GameManager::instance->GetGameTimeDuration(), text);
    }
}

TEST(MatchEvents, ACountdownShowsEachSecondAndTicksOnTheLastFour) {
    ArenaGame game;
    SoundLog sounds(TheWorld());
    int acted = 0;
    const auto start = [&](int seconds) {
        GameManager::instance->StartRoutine(GameEventManager::CountdownCoroutine(
            seconds, [&] { ++acted; }, "Left ", "Hint countdown"));
    };

    // With no seconds to count, the action runs inside the call that starts the routine, before a
    // frame passes.
    start(0);
    EXPECT_EQ(acted, 1);
    start(6);
    game.RunFor(0.9);
    // Nothing is shown during the first second; the text begins with the 5 that remain.
    EXPECT_FALSE(game.player.ui.Reads("Left "));
    game.RunFor(0.2);
    EXPECT_TRUE(game.player.ui.Reads("Left 5"));
    // This makes 5.8 s in all, just short of the end. Half a second later the action has run and
    // the text is gone.
    game.RunFor(4.7);
    EXPECT_EQ(acted, 1);
    game.RunFor(0.5);
    EXPECT_EQ(acted, 2);
    EXPECT_FALSE(game.player.ui.Reads("Left "));
    EXPECT_EQ(sounds.Count("Hint countdown"), 4);
}

TEST(Extraction, OnlyThePlayersOwnLeavingCancelsIt) {
    ArenaGame game;
    game.player.PlaceAt(arena::EXIT);
    game.RunFor(4);
    EXPECT_TRUE(game.player.ui.Reads(Languages::Language->LeavingIn));
    game.player.PlaceAt(arena::START);
    // Four seconds before and four after make more than the six that leaving takes, so a countdown
    // that had only been hidden would have ended the game by now.
    game.RunFor(4);
    EXPECT_FALSE(game.player.ui.Reads(Languages::Language->LeavingIn));
    EXPECT_FALSE(GameSummary::isGamePlayed);

    game.player.PlaceAt(arena::EXIT);
    EnemyController& passerBy = SpawnInfected(content::InfectedType::Shambler, arena::EXIT + Vec3{3, 0, 0}, 90);
    game.RunFor(1);
    // Takes the infected away from the exit in the middle of the countdown, which must go on as if
    // nothing had left.
    passerBy.GetObject().SetPosition(arena::START);
    // The player has now stood there for 5.7 s, and the next 0.6 s carry it past six.
    game.RunFor(4.7);
    EXPECT_FALSE(GameSummary::isGamePlayed) << "six seconds in the exit, not fewer";
    game.RunFor(0.6);
    EXPECT_TRUE(GameSummary::isGamePlayed);
}

TEST(Extraction, AGameIsSavedOnceEvenIfThePlayerDiesWhileTheShelterLoads) {
    ArenaGame game;
    TestPlayer::GiveItem("mm9", 10);
    game.player.PlaceAt(arena::EXIT);
    ASSERT_TRUE(game.RunUntil([] { return GameSummary::isGamePlayed; }, 7));
    // The game already counts as played, but the shelter has not loaded yet. A death in this gap
    // must neither undo the safe return nor submit a second summary.
    KillLocalPlayer();
    EXPECT_TRUE(GameSummary::aliveAndBack);

    ASSERT_TRUE(game.RunUntilScene("Scene_Shelter"));
    const PlayerStatistics& totals = BackendManager::instance->PlayerData.playerStatistics;
    // Read from the stored totals after the change of scene, where a second submission would show
    // as 2.
    EXPECT_EQ(totals.totalEncounters, 1);
    EXPECT_EQ(totals.safeReturns, 1);
}

} // namespace
} // namespace kelmar
