/*
 * Checks which sink gets a log line: the innermost one of the writing thread, or the process's
 * sink if that thread has none.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/log_scope.h"

namespace kelmar {
namespace {

TEST(Log, AThreadSinkTakesOnlyItsOwnThreadsLinesAndTheInnermostWins) {
    std::vector<std::string> process, outer, inner;
    const auto into = [](std::vector<std::string>& lines) {
        return [&lines](Log::Severity, std::string_view line) { lines.emplace_back(line); };
    };
    const Log::Sink previous = Log::SetSink(into(process));
    {
        const Log::ThreadSink apart(into(outer));
        Log::Info("outer");
        std::thread([] { Log::Info("another thread"); }).join();
        {
            const Log::ThreadSink deeper(into(inner));
            // An empty sink is passed over, so the line still reaches the one around it.
            const Log::ThreadSink none({});
            Log::Warning("inner");
        }
        Log::Info("outer again");
    }
    Log::Info("after");
    // The sink set above writes into a local list, so it must not stay behind after the test.
    Log::SetSink(previous);

    EXPECT_EQ(process, (std::vector<std::string>{"another thread", "after"}));
    EXPECT_EQ(outer, (std::vector<std::string>{"outer", "outer again"}));
    EXPECT_EQ(inner, std::vector<std::string>{"inner"});
}

} // namespace
} // namespace kelmar
