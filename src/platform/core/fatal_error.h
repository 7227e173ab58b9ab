#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace kelmar {

/// The program cannot go on. `main` prints the message, which is one plain line that names the cause.
class FatalError : public std::runtime_error {
public:
    template <class... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace kelmar
