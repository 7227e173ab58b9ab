#include <cstdio>

#include <gtest/gtest.h>

#include "platform/core/log.h"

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
