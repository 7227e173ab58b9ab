#include <chrono>
#include <condition_variable>
#include <csignal>
#include <list>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "app/client/play.h"
#include "app/client/rehearsal.h"
#include "common/language/languages.h"

namespace kelmar {
namespace {

using namespace std::chrono_literals;

/// Small enough that four software renderers share the machine.
constexpr PixelSize WINDOW{800, 450};
constexpr const char* NICKNAMES[] = {"Anna", "Bram", "Cleo", "Dario"};
/// An expedition starts with four.
constexpr int PLAYERS = 4;
constexpr auto PATIENCE = 140s;

struct Way {
    std::vector<Rehearsal::Step> intoTheShelter;
    std::vector<Rehearsal::Step> intoTheValley;
};

Way WayIntoTheValley() {
    Rehearsal first(WINDOW);
    Way way;
    for (const char* button : {"RegionDropdown", "Europe", "ContinueButton", "GuestButton", "PlayAsGuestButton"})
        first.Press(button);
    first.Type("NicknameField", NICKNAMES[0]);
    for (const char* button :
         {"CreateNicknameButton", "CustomButtonPrefab(Clone)", "Day1", "ShelterButton", "CloseButton"})
        first.Press(button);
    way.intoTheShelter = std::exchange(first.steps, {});
    // Empty-handed, the player is asked once more.
    for (const std::string& button : {std::string("StartButton"), Languages::Language->Start}) first.Press(button);
    way.intoTheValley = first.steps;
    return way;
}

/// One player: a display, and `kelmar` on it.
struct Window {
    Window(int index, uint16_t port, const std::string& data)
        : nickname(NICKNAMES[index]),
          desktop(WINDOW),
          game("env", {"DISPLAY=" + desktop.Name(), ChildProcess::Built("kelmar"), "--server",
                       "127.0.0.1:" + std::to_string(port), "--profile", nickname, "--data-dir", data}) {}

    std::string nickname;
    Desktop desktop;
    ChildProcess game;
    std::string log;
};

/// Ends the games once the time is up, so that none is left waiting for the others.
class Deadline {
public:
    Deadline(std::list<Window>& windows, std::chrono::seconds patience)
        : watcher([this, &windows, patience] {
              std::unique_lock lock(mutex);
              if (woken.wait_for(lock, patience, [this] { return met; })) return;
              for (const Window& window : windows) window.game.Signal(SIGKILL);
          }) {}
    Deadline(const Deadline&) = delete;
    ~Deadline() { Meet(); }

    void Meet() {
        {
            const std::lock_guard lock(mutex);
            met = true;
        }
        woken.notify_one();
        if (watcher.joinable()) watcher.join();
    }

private:
    std::mutex mutex;
    std::condition_variable woken;
    bool met = false;
    std::thread watcher;
};

TEST(RealPrograms, FourWindowsOnARealServerReachTheValleyTogether) {
#ifdef __SANITIZE_ADDRESS__
    // Four instrumented games drawing in software take minutes to reach the valley; the same road is played under the
    // sanitizers, without windows, by the several-player tests.
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
    const Way way = WayIntoTheValley();
    ASSERT_FALSE(HasFailure());

    const TempFolder serverData;
    ServerProcess server({"--port", "0", "--data-dir", serverData.Path()});
    const uint16_t port = server.AwaitPort();
    ASSERT_NE(port, 0);

    // The graphics driver's leaks cannot be told from ours in the program itself.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const TempFolder data;
    std::list<Window> windows;
    for (int index = 0; index < PLAYERS; ++index) windows.emplace_back(index, port, data.Path());
    Deadline deadline(windows, PATIENCE);

    std::vector<std::thread> signingIn;
    for (Window& window : windows)
        signingIn.emplace_back([&way, &window] {
            window.desktop.FocusGameWindow();
            std::vector<Rehearsal::Step> steps = way.intoTheShelter;
            for (Rehearsal::Step& step : steps)
                if (!step.typed.empty()) step.typed = window.nickname;
            Rehearsal::Perform(steps, window.desktop);
        });
    for (std::thread& thread : signingIn) thread.join();
    ASSERT_FALSE(HasFailure());

    // Two who search in the same moment each open a room of their own; the time to click apart keeps them in one.
    for (const Window& window : windows) ASSERT_NO_FATAL_FAILURE(Rehearsal::Perform(way.intoTheValley, window.desktop));

    for (Window& window : windows) {
        const std::optional<std::string> log =
            AwaitLine(data / "profiles" / window.nickname / LOG_FILE, "GAME MODE: Expedition", PATIENCE);
        ASSERT_TRUE(log) << window.nickname << " never arrived";
        window.log = *log;
    }
    EXPECT_NE(windows.front().log.find("Players in room:   4"), std::string::npos) << windows.front().log;
    deadline.Meet();

    windows.front().desktop.Do({"sleep", "3"});
    for (Window& window : windows) window.game.Signal(SIGTERM);
    for (Window& window : windows) {
        const ChildProcess::Exit exit = window.game.Wait();
        EXPECT_EQ(exit.status, 0) << window.nickname;
        EXPECT_EQ((window.log + exit.output).find("error: "), std::string::npos) << window.log << exit.output;
    }
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait().status, 0);
}

} // namespace
} // namespace kelmar
