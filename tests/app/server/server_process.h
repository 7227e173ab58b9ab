#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kelmar {

/// The real `kelmar-server`, as a child that ends with this object at the latest.
class ServerProcess {
public:
    struct Exit {
        /// -1 when a signal killed it.
        int status = 0;
        /// Both streams, from where `AwaitPort` stopped.
        std::string output;
    };

    /// `input` is all of its standard input.
    explicit ServerProcess(std::vector<std::string> arguments, const std::string& input = "");
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Waits until it prints how to connect; 0 when it ends first.
    uint16_t AwaitPort();
    void Signal(int number) const;
    Exit Wait();

private:
    std::string ReadLine();

    pid_t child = 0;
    FILE* output = nullptr;
};

} // namespace kelmar
