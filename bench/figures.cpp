/*
 * Reduces recorded frame times to summary numbers, sends figures to stdout and remarks to stderr,
 * and reads the process's peak memory from the kernel.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>

#include <fmt/format.h>

namespace kelmar::bench {

double FrameTimes::Mean() const {
    return frames.empty() ? 0 : std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(Count());
}

double FrameTimes::Percentile(double share) const {
    if (frames.empty()) return 0;
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // Rounds to the nearest index in the sorted copy: 0.99 of 600 frames gives 593.01 + 0.5, so
    // index 593.
    const auto rank = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
}

double FrameTimes::Longest() const {
    return frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
}

double FrameTimes::TotalSeconds() const {
    return std::accumulate(frames.begin(), frames.end(), 0.0) / 1000;
}

void PrintFigure(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    // Stdout is block-buffered when it is a pipe, so without this a part killed at its time limit
    // would lose figures already printed.
    std::fflush(stdout);
}

void Note(std::string_view line) {
    fmt::print(stderr, "bench: {}\n", line);
}

double PeakResidentMiB() {
    constexpr double KIB_PER_MIB = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / KIB_PER_MIB;
    return 0;
}

} // namespace kelmar::bench
