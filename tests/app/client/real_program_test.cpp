#include <csignal>

#include <gtest/gtest.h>

#include "app/client/rehearsal.h"

namespace kelmar {
namespace {

std::vector<Rehearsal::Step> WayIntoAHordeGame() {
    Rehearsal first;
    for (const char* button : {"ContinueButton", "GuestButton", "PlayAsGuestButton"}) first.Press(button);
    first.Type("NicknameField", "Stranger");
    for (const char* button : {"CreateNicknameButton", "CustomButtonPrefab(Clone)", "Day1", "ShelterButton",
                               "CloseButton", "NextModeButton", "StartButton"})
        first.Press(button);
    return first.steps;
}

TEST(RealProgram, IsPlayedFromItsFirstStartIntoAZoneAndQuitsCleanly) {
    const std::vector<Rehearsal::Step> steps = WayIntoAHordeGame();
    ASSERT_FALSE(HasFailure());

    const Desktop desktop;
    const TempFolder data;
    // The graphics driver's leaks cannot be told from ours in the program itself.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    ChildProcess game(ChildProcess::Built("kelmar"), {"--data-dir", data.Path()});
    desktop.FocusGameWindow();
    ASSERT_NO_FATAL_FAILURE(Rehearsal::Perform(steps, desktop));

    std::string log;
    for (std::string line = game.ReadLine(); line != "GAME MODE: Horde\n"; line = game.ReadLine()) {
        ASSERT_FALSE(line.empty()) << log;
        log += line;
    }
    desktop.Do({"sleep", "3"});
    game.Signal(SIGTERM);
    const ChildProcess::Exit exit = game.Wait();
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ((log + exit.output).find("error: "), std::string::npos) << log << exit.output;
}

} // namespace
} // namespace kelmar
