#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelmar {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Who may read a file that is written.
enum class Readers { Owner, Anyone };

/// Replaces the file in one step, and is on the disk when it returns: a crash leaves the old content or the new.
/// On failure the old file stays, and the cause is logged.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content, Readers readers = Readers::Owner);

/// Makes the folder, open to its owner only, unless it exists. One that cannot be written is a `FatalError`.
void RequireWritableFolder(const std::filesystem::path& folder);

} // namespace kelmar
