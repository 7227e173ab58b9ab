#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/log.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded, so that the leak checker can tell its memory from ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    using kelmar::Log::Severity;
    testing::InitGoogleTest(&argc, argv);
    kelmar::Log::SetSink([](Severity severity, std::string_view line) {
        // A fault in a frame callback comes again in every frame.
        static std::set<std::string, std::less<>> reported;
        if (severity != Severity::Error)
            fmt::print(stderr, "log: {}\n", line);
        else if (reported.emplace(line).second || !testing::Test::HasFailure())
            ADD_FAILURE() << "logged an error: " << line;
    });
    return RUN_ALL_TESTS();
}
