#include <csignal>

#include <gtest/gtest.h>

#include "app/client/play.h"
#include "app/client/rehearsal.h"

namespace kelmar {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 60s;

/// From the first start, as a new guest, and on by pressing `then`.
std::vector<Rehearsal::Step> WayFromTheFirstStart(std::initializer_list<const char*> then) {
    Rehearsal first;
    for (const char* button : {"ContinueButton", "GuestButton", "PlayAsGuestButton"}) first.Press(button);
    first.Type("NicknameField", "Stranger");
    for (const char* button : then) first.Press(button);
    return first.steps;
}

/// `kelmar` alone, on a fresh data folder, in a window of its own.
class RealProgram : public testing::Test {
protected:
    void Play(const std::vector<Rehearsal::Step>& steps) {
        // The graphics driver's leaks cannot be told from ours in the program itself.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        game.emplace(ChildProcess::Built("kelmar"), std::vector<std::string>{"--data-dir", data.Path()});
        desktop.FocusGameWindow();
        ASSERT_NO_FATAL_FAILURE(Rehearsal::Perform(steps, desktop));
    }

    /// What the game logged until it logged that.
    std::string AwaitLogged(std::string_view line) const {
        const std::optional<std::string> log = AwaitLine(data / "profiles" / "default" / LOG_FILE, line, PATIENCE);
        EXPECT_TRUE(log) << "never logged " << line;
        return log.value_or("");
    }

    /// What it wrote to the terminal.
    ChildProcess::Exit Quit() {
        desktop.Do({"sleep", "3"});
        game->Signal(SIGTERM);
        return game->Wait();
    }

    const Desktop desktop;
    const TempFolder data;
    std::optional<ChildProcess> game;
};

TEST_F(RealProgram, IsPlayedFromItsFirstStartIntoAZoneAndQuitsCleanly) {
    const std::vector<Rehearsal::Step> steps =
        WayFromTheFirstStart({"CreateNicknameButton", "CustomButtonPrefab(Clone)", "Day1", "ShelterButton",
                              "CloseButton", "NextModeButton", "StartButton"});
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(Play(steps));
    const std::string log = AwaitLogged("GAME MODE: Horde");
    const ChildProcess::Exit exit = Quit();
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ((log + exit.output).find("error: "), std::string::npos) << log << exit.output;
}

/// The services' lines are for whoever keeps a server, and would bury the game's warnings.
TEST_F(RealProgram, LogsItsOwnServicesOnlyIntoItsLogFile) {
    const std::vector<Rehearsal::Step> steps = WayFromTheFirstStart({"CreateNicknameButton"});
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(Play(steps));
    const std::string log = AwaitLogged("called getLiveData");
    const ChildProcess::Exit exit = Quit();
    EXPECT_EQ(exit.status, 0);
    EXPECT_NE(log.find("Stored sign-in: None"), std::string::npos) << log;
    for (const char* line : {" called ", "Stored sign-in"})
        EXPECT_EQ(exit.output.find(line), std::string::npos) << exit.output;
}

} // namespace
} // namespace kelmar
