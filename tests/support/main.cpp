#include <cstdio>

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
        if (severity == Severity::Error)
            ADD_FAILURE() << "logged an error: " << line;
        else
            fmt::print(stderr, "log: {}\n", line);
    });
    return RUN_ALL_TESTS();
}
