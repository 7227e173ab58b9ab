#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kelmar {

/// A program that ends with this object at the latest.
class ChildProcess {
public:
    struct Exit {
        /// -1 when a signal killed it.
        int status = 0;
        /// Both streams, from where `ReadLine` stopped.
        std::string output;
    };

    /// The path of one of this build's programs.
    static std::string Built(std::string_view program);

    /// `input` is all of its standard input.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::string& input = "");
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Empty once it has ended.
    std::string ReadLine();
    void Signal(int number) const;
    Exit Wait();

private:
    pid_t child = 0;
    FILE* output = nullptr;
};

/// The real `kelmar-server`.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments, const std::string& input = "")
        : ChildProcess(Built("kelmar-server"), std::move(arguments), input) {}

    /// Waits until it prints how to connect; 0 when it ends first.
    uint16_t AwaitPort();
};

/// What a program has written into that file, up to and with the first line that holds `text`; nothing when no such
/// line has come within the time.
std::optional<std::string> AwaitLine(const std::filesystem::path& file, std::string_view text,
                                     std::chrono::seconds patience);

/// Expects a failure that is told in one line, which holds `cause`.
void ExpectOneLineFailure(const ChildProcess::Exit& exit, std::string_view cause);

} // namespace kelmar
