#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/language/languages.h"
#include "common/settings/global.h"
#include "common/settings/global_settings.h"
#include "platform/storage/stored_settings.h"
#include "shelter/settings/controls.h"
#include "shelter/settings/graphics.h"
#include "support/test_game.h"
#include "support/test_world.h"
#include "support/trial_length.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

constexpr int FIRST_VIEW_DISTANCE = 100;
constexpr int SAVES_PER_RUN = 100'000;

/// The settings of one save, all told by its number, so that a file that mixes two saves shows it.
struct Saved {
    int generation = 0;
    int viewDistance = 0;
    int fieldOfView = 0;
    int yAxis = 0;
    float sensitivity = 0;

    static Saved Of(int generation) {
        return {.generation = generation,
                .viewDistance = FIRST_VIEW_DISTANCE + generation,
                .fieldOfView = 40 + generation % 36,
                .yAxis = generation % 2 ? Controls::INVERTED_Y_AXIS_ENABLED : Controls::INVERTED_Y_AXIS_DISABLED,
                .sensitivity = 0.5f + static_cast<float>(generation % 10) / 10};
    }
    static Saved Read(const StoredSettings& store) {
        return {.generation = store.GetInt(Graphics::VIEW_DISTANCE) - FIRST_VIEW_DISTANCE,
                .viewDistance = store.GetInt(Graphics::VIEW_DISTANCE),
                .fieldOfView = store.GetInt(Graphics::FOV),
                .yAxis = store.GetInt(Controls::Y_AXIS_DIRECTION),
                .sensitivity = store.GetFloat(Controls::STANDAR_SENSITIVITY)};
    }
    bool operator==(const Saved&) const = default;
};

/// The game, signed out on the sign-in screen, changes its settings through the holder in every frame and lets the
/// store save them; after each frame it writes the number of the save that is on the disk. It never returns.
[[noreturn]] void SaveAgainAndAgain(const fs::path& profile, const fs::path& scratch, int report) {
    // What the game's own temporary folders hold is left behind by the kill: keep it among the trial's.
    setenv("TMPDIR", scratch.c_str(), 1);
    const bool firstStart = !fs::exists(profile / "settings.json");
    TestGame game({.profileFolder = profile});
    if (!game.RunUntilScene("Scene_Login")) _exit(2);
    GlobalSettings& holder = *GlobalSettings::instance;
    const StoredSettings& store = Use<StoredSettings>();
    int generation = 0;
    if (firstStart)
        holder.Languages->SetLanguage(Languages::GERMAN);
    else
        generation = Saved::Read(store).generation;
    for (int i = 0; i < SAVES_PER_RUN; ++i) {
        const Saved next = Saved::Of(++generation);
        holder.Graphics->SetViewDistance(next.viewDistance);
        holder.Graphics->SetFOV(next.fieldOfView);
        holder.Controls->SetYAxis(next.yAxis);
        holder.Controls->SetStandardSensitivity(next.sensitivity);
        // The store saves at most once a second of the clock.
        game.RunFrames(1, 1.0);
        const std::string line = std::to_string(generation) + "\n";
        if (write(report, line.data(), line.size()) < 0) _exit(3);
    }
    _exit(0);
}

/// One run of the saver, killed after it has saved a few times and a little more.
class Saver {
public:
    Saver(const fs::path& profile, const fs::path& scratch) {
        int ends[2];
        if (pipe(ends) != 0 || (child = fork()) < 0) throw std::runtime_error("cannot start the saver");
        if (child == 0) {
            close(ends[0]);
            SaveAgainAndAgain(profile, scratch, ends[1]);
        }
        close(ends[1]);
        report = fdopen(ends[0], "r");
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;
    ~Saver() {
        if (child > 0) KillAfter(0, 0);
        std::fclose(report);
    }

    /// The number of the last save that it told of; -1 if it ended before any.
    int KillAfter(int saves, int microseconds) {
        int last = -1;
        char line[32];
        for (int told = 0; told < saves && std::fgets(line, sizeof line, report); ++told) last = std::atoi(line);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(std::exchange(child, 0), &status, 0);
        // What it told before it died.
        while (std::fgets(line, sizeof line, report)) last = std::atoi(line);
        ended = WIFSIGNALED(status) ? 0 : WEXITSTATUS(status);
        return last;
    }

    /// 0 when it was killed; otherwise why it stopped.
    int ended = 0;

private:
    pid_t child = 0;
    FILE* report = nullptr;
};

/// KELMAR_KILLS=200 for the long form.
TEST(KilledWhileSaving, LeavesTheOldSettingsOrTheNewAndNeverTheDefaults) {
    const int kills = TrialLength("KELMAR_KILLS", 10);
    constexpr int MOST_SAVES_BEFORE_KILL = 6;
    constexpr int MOST_MICROSECONDS_AFTER = 3000;
    TempFolder trial;
    const fs::path profile = trial / "profile";
    const fs::path scratch = trial / "scratch";
    fs::create_directories(profile);
    fs::create_directories(scratch);
    const fs::path file = profile / "settings.json";
    RandomGenerator random(testing::UnitTest::GetInstance()->random_seed());

    int saved = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Saver saver(profile, scratch);
        const int told =
            saver.KillAfter(random.Range(1, MOST_SAVES_BEFORE_KILL + 1), random.Range(0, MOST_MICROSECONDS_AFTER));
        ASSERT_EQ(saver.ended, 0) << "after kill " << kill << ", at save " << told;
        ASSERT_GT(told, saved) << "a new run starts from the last save, kill " << kill;

        ASSERT_FALSE(fs::exists(profile / "settings.json.damaged")) << "kill " << kill;
        // A world of its own, gone before the next saver is forked.
        TestWorld test;
        const StoredSettings store(test.world, file);
        const Saved found = Saved::Read(store);
        // The save under way may have reached the disk without its number getting out.
        EXPECT_TRUE(found == Saved::Of(told) || found == Saved::Of(told + 1))
            << "kill " << kill << " after save " << told << " left the settings of save " << found.generation;
        EXPECT_EQ(store.GetInt(Languages::LANGUAGE_INDEX, -1), Languages::GERMAN);
        EXPECT_EQ(store.GetInt(Global::FIRST_INITIALIZATION_COMPLETE), 1);
        saved = found.generation;
        // The kill may have cut a save short; the next start clears what the earlier ones left.
        int drafts = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(profile))
            drafts += entry.path().filename().string().starts_with("settings.json.");
        EXPECT_LE(drafts, 1) << "kill " << kill;
        if (testing::Test::HasFailure()) break;
    }
}

} // namespace
} // namespace kelmar
