#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <string>

#include <fmt/format.h>
#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/figures.h"
#include "platform/core/log.h"

// kelmar_bench: plays the game on its maps and prints one "NAME VALUE" line for each figure. Each measurement runs in a
// process of its own, since one process is one player, and one that runs out of time is left out.

namespace kelmar::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The whole run stays within this; a part gets less than its own time when less is left.
constexpr int TOTAL_SECONDS = 290;
/// A part that would get less is left out.
constexpr int MIN_PART_SECONDS = 10;

struct Measurement {
    const char* part;
    /// Wall-clock seconds before the process is given up.
    int maxSeconds;
};

const std::map<std::string, std::function<void()>, std::less<>>& Parts() {
    static const std::map<std::string, std::function<void()>, std::less<>> parts{{"horde", MeasureHorde},
                                                                                 {"valley", MeasureValley},
                                                                                 {"valley-load", MeasureValleyLoad},
                                                                                 {"horde-drawn", MeasureDrawnHorde},
                                                                                 {"expedition", MeasureExpedition},
                                                                                 {"horde-party", MeasureHordeTraffic},
                                                                                 {"relay", MeasureRelay},
                                                                                 {"sign-in", ShowSignIn}};
    return parts;
}

/// Runs this program again on one part; calls `onLine` with each line that it prints, and the seconds since the start.
/// Returns false if it ran out of time or failed.
bool RunPart(const std::string& part, int maxSeconds, const std::function<void(const std::string&, double)>& onLine) {
    int output[2];
    if (pipe(output) != 0) return false;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl("/proc/self/exe", "kelmar_bench", part.c_str(), nullptr);
        _exit(127);
    }
    close(output[1]);
    const Clock::time_point deadline = start + std::chrono::seconds(maxSeconds);
    std::string pending;
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd wanted{output[0], POLLIN, 0};
        if (poll(&wanted, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[4096];
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0) break;
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            onLine(pending.substr(0, end), std::chrono::duration<double>(Clock::now() - start).count());
    }
    close(output[0]);
    if (timedOut) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (timedOut) Note(fmt::format("{} ran out of its {} s", part, maxSeconds));
    return !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunAll() {
    static const std::regex FIGURE("[a-z0-9_]+ -?[0-9.]+");
    const auto passFigures = [](const std::string& line, double /*seconds*/) {
        if (std::regex_match(line, FIGURE)) {
            fmt::print("{}\n", line);
            std::fflush(stdout);
        }
    };
    bool allRan = true;
    const Clock::time_point start = Clock::now();
    // Most valuable first. The valley is entered once before its load is timed, so that its paths are built.
    for (const Measurement& measurement :
         {Measurement{"horde", 70}, Measurement{"sign-in", 15}, Measurement{"relay", 40},
          Measurement{"expedition", 100}, Measurement{"horde-party", 80}, Measurement{"valley", 60},
          Measurement{"valley-load", 40}, Measurement{"horde-drawn", 70}}) {
        const auto spent = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
        const int left = TOTAL_SECONDS - static_cast<int>(spent);
        if (left < MIN_PART_SECONDS) {
            Note(fmt::format("{} was left out: the run had used its {} s", measurement.part, TOTAL_SECONDS));
            allRan = false;
            continue;
        }
        const int maxSeconds = std::min(measurement.maxSeconds, left);
        if (std::string_view(measurement.part) == "sign-in") {
            bool shown = false;
            allRan &= RunPart(measurement.part, maxSeconds, [&](const std::string& line, double seconds) {
                if (line != "sign-in-screen" || shown) return;
                shown = true;
                PrintFigure("start_s", seconds);
            });
            continue;
        }
        allRan &= RunPart(measurement.part, maxSeconds, passFigures);
    }
    return allRan ? 0 : 1;
}

/// As the game does: a software renderer frees and takes large blocks in every frame.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace
} // namespace kelmar::bench

int main(int argc, char** argv) {
    using namespace kelmar::bench;
    if (argc == 1) return RunAll();
    const auto part = Parts().find(argv[1]);
    if (argc != 2 || part == Parts().end()) {
        fmt::print(stderr, "usage: kelmar_bench [PART]\n");
        return 2;
    }
    KeepFreedMemory();
    kelmar::Log::SetSink([](kelmar::Log::Severity severity, std::string_view line) {
        if (severity != kelmar::Log::Severity::Info) fmt::print(stderr, "log: {}\n", line);
    });
    try {
        part->second();
    } catch (const std::exception& error) {
        Note(fmt::format("{} failed: {}", argv[1], error.what()));
        return 1;
    }
    return 0;
}
