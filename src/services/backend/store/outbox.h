#pragma once

#include <filesystem>
#include <string_view>

namespace kelmar::services {

/// Mail that the server's operator passes on, as files: the latest one for each account.
class Outbox {
public:
    explicit Outbox(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// False when the file cannot be written. `recipient` and `subject` hold no line ends.
    [[nodiscard]] bool Put(std::string_view backendId, std::string_view recipient, std::string_view subject,
                           std::string_view body) const;
    void Remove(std::string_view backendId) const;

private:
    std::filesystem::path FileOf(std::string_view backendId) const;

    std::filesystem::path folder;
};

} // namespace kelmar::services
