#pragma once

#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/core/build_settings.h"

namespace kelmar {

/// Reads the command line and runs `body`. Whatever goes wrong in either ends in one plain line and a non-zero status.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void()>& body) {
    constexpr int FAILED = 1;
    constexpr int WRONG_USE = 2;
    try {
        program.set_version_flag("--version", [&program] {
            return program.get_name() + ' ' + BuildSettings::Read(Tables::BesideProgram()).appVersion;
        });
        program.parse(argc, argv);
        body();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return WRONG_USE;
    } catch (const FatalError& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return FAILED;
    }
}

} // namespace kelmar
