/*
 * Owns a uniquely named temporary folder from construction to destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kelmar {

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kelmar-test-XXXXXX";
        // mkdtemp writes the chosen name over the six X's in place, so the path is taken from
        // pattern only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    // A copy would remove the same folder a second time, while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code does not throw for file system errors, which a
        // destructor must not let out.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& inside) const { return path / inside; }

private:
    std::filesystem::path path;
};

} // namespace kelmar
