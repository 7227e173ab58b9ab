/*
 * Starts a program with its input already in a pipe and reads both its output streams, merged,
 * through another. `ReadLine` is the one reader: `AwaitPort` and `Wait` consume the output through
 * it, so read any wanted lines before calling `Wait`.
 */
#include "support/child_process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/files.h"

namespace kelmar {

std::string ChildProcess::Built(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::string& input) {
    // Inserted before the pointers are taken, since it moves the strings.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int in[2];
    int out[2];
    // The input is written before anyone reads, so it must fit the pipe's buffer. Close-on-exec
    // keeps the program from holding the write end of its own input, which would then never end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || write(in[1], input.data(), input.size()) < 0 ||
        (child = fork()) < 0)
        throw std::runtime_error("cannot start " + program);
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        execvp(argv[0], argv.data());
        // Not `exit`, which would flush the parent's copied buffers and run its handlers a second
        // time.
        _exit(127);
    }
    // Had this process kept `out[1]`, reading would never reach the end.
    for (const int end : {in[0], in[1], out[1]}) close(end);
    output = fdopen(out[0], "r");
}

ChildProcess::~ChildProcess() {
    if (child) {
        Signal(SIGKILL);
        Wait();
    }
    std::fclose(output);
}

uint16_t ServerProcess::AwaitPort() {
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine())
        if (line.find("kelmar --server ") != std::string::npos) return std::stoi(line.substr(line.rfind(':') + 1));
    return 0;
}

void ChildProcess::Signal(int number) const {
    // After `Wait` the id is 0, and `kill` with 0 would hit the whole process group.
    if (child) kill(child, number);
}

ChildProcess::Exit ChildProcess::Wait() {
    Exit exit;
    // Drained first: a program blocked on a full pipe would never exit.
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) exit.output += line;
    int status = 0;
    waitpid(std::exchange(child, 0), &status, 0);
    exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit;
}

std::string ChildProcess::ReadLine() {
    char line[1024];
    return std::fgets(line, sizeof line, output) ? line : "";
}

std::optional<std::string> AwaitLine(const std::filesystem::path& file, std::string_view text,
                                     std::chrono::seconds patience) {
    constexpr auto POLL = std::chrono::milliseconds(100);
    const auto end = std::chrono::steady_clock::now() + patience;
    do {
        const std::string written = ReadFile(file).value_or("");
        if (const size_t found = written.find(text); found != std::string::npos) {
            // A line still being written has no newline yet, so the file is read again.
            const size_t lineEnd = written.find('\n', found);
            if (lineEnd != std::string::npos) return written.substr(0, lineEnd + 1);
        }
        std::this_thread::sleep_for(POLL);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

void ExpectOneLineFailure(const ChildProcess::Exit& exit, std::string_view cause) {
    EXPECT_GT(exit.status, 0);
    EXPECT_EQ(std::count(exit.output.begin(), exit.output.end(), '\n'), 1) << exit.output;
    EXPECT_NE(exit.output.find(cause), std::string::npos) << exit.output;
}

} // namespace kelmar
