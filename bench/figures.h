#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace kelmar::bench {

/// Wall-clock milliseconds, one for each frame.
class FrameTimes {
public:
    void Add(double milliseconds) { frames.push_back(milliseconds); }
    int Count() const { return static_cast<int>(frames.size()); }
    double Mean() const;
    /// `share` of the frames took at most this long; 0.99 is the 99th percentile.
    double Percentile(double share) const;
    double Longest() const;
    double TotalSeconds() const;

private:
    std::vector<double> frames;
};

/// Milliseconds that `work` took.
template <class Work>
double TimeMs(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// One line of the result: "NAME VALUE".
void PrintFigure(std::string_view name, double value);
/// A remark for the reader, on stderr, which the result leaves out.
void Note(std::string_view line);

/// Of this process so far, from the kernel's high-water mark.
double PeakResidentMiB();

// Each runs in a process of its own, since one process is one player, and prints what it measured.

void MeasureHorde();
void MeasureDrawnHorde();
void MeasureValley();
void MeasureValleyLoad();
/// Several players, each in a process of its own, so these fork.
void MeasureExpedition();
void MeasureHordeTraffic();
void MeasureRelay();
/// Prints a line once the sign-in screen has been drawn, and ends the process; the caller times it.
void ShowSignIn();

} // namespace kelmar::bench
