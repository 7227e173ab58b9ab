/*
 * Starts the server with its standard input and its two output streams on pipes, and reads the
 * output line by line. Waiting for the port and waiting for the end consume the same stream, so
 * each continues where the other stopped.
 */
#include "app/server/server_process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelmar {

ServerProcess::ServerProcess(std::vector<std::string> arguments, const std::string& input) {
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename("kelmar-server"));
    // These pointers lead into `arguments`, which must not change before execv.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int in[2];
    int out[2];
    // The input is written before anyone reads it, so it must fit into the pipe's buffer. The
    // descriptors close on exec, but the copies made by dup2 stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || write(in[1], input.data(), input.size()) < 0 ||
        (child = fork()) < 0)
        throw std::runtime_error("cannot start the server");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held out[1], reading would never reach the end; closing in[1] ends the
    // child's input.
    for (const int end : {in[0], in[1], out[1]}) close(end);
    output = fdopen(out[0], "r");
}

ServerProcess::~ServerProcess() {
    if (child) {
        Signal(SIGKILL);
        Wait();
    }
    std::fclose(output);
}

uint16_t ServerProcess::AwaitPort() {
    // Lines keep their newline, so an empty one means the end of the output.
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine())
        if (line.find("kelmar --server ") != std::string::npos) return std::stoi(line.substr(line.rfind(':') + 1));
    return 0;
}

void ServerProcess::Signal(int number) const {
    if (child) kill(child, number);
}

ServerProcess::Exit ServerProcess::Wait() {
    Exit exit;
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) exit.output += line;
    int status = 0;
    // Clearing `child` keeps later signals from reaching a reused process number.
    waitpid(std::exchange(child, 0), &status, 0);
    exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit;
}

std::string ServerProcess::ReadLine() {
    char line[1024];
    return std::fgets(line, sizeof line, output) ? line : "";
}

} // namespace kelmar
