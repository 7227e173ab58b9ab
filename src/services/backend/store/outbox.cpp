/*
 * Keeps one mail file per account id, which the next `Put` replaces and `Remove` deletes.
 */
#include "services/backend/store/outbox.h"

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace kelmar::services {

bool Outbox::Put(std::string_view backendId, std::string_view recipient, std::string_view subject,
                 std::string_view body) const {
    try {
        // Tested on each `Put`, so a folder that becomes unusable while the server runs costs a
        // mail and a warning, not the process.
        RequireWritableFolder(folder);
    } catch (const FatalError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    const std::filesystem::path file = FileOf(backendId);
    if (!ReplaceFile(file, fmt::format("To: {}\nSubject: {}\n\n{}", recipient, subject, body))) return false;
    Log::Info("A mail waits in {}", file.string());
    return true;
}

void Outbox::Remove(std::string_view backendId) const {
    std::error_code ignored;
    // With an error code the call does not throw, so a mail that was never written is no problem
    // for the caller.
    std::filesystem::remove(FileOf(backendId), ignored);
}

std::filesystem::path Outbox::FileOf(std::string_view backendId) const {
    return folder / fmt::format("{}.eml", backendId);
}

} // namespace kelmar::services
