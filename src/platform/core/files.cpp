/*
 * Reads whole files and replaces them through POSIX calls, with `Descriptor` closing each opened
 * file when its scope ends. A replacement is written to a draft beside the target, flushed, and
 * only then renamed over it. Interrupted reads and writes are tried again.
 */
#include "platform/core/files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/fatal_error.h"
#include "platform/core/log.h"

namespace kelmar {
namespace {

class Descriptor {
public:
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

bool WriteAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.number, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only part: of 10 bytes it may take 4, and the other 6 go next time
        // round. An interrupted one gives -1, which counts as 0 here.
        content.remove_prefix(std::max(written, ssize_t{0}));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;
    std::string content;
    char chunk[1 << 14];
    // Only 0, the end of the file, stops the loop; -1 enters the body, where an interruption
    // appends nothing.
    while (const ssize_t count = read(file.number, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        content.append(chunk, std::max(count, ssize_t{0}));
    }
    return content;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view content, Readers readers) {
    // In the target's own folder, because a rename cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    const mode_t mode = readers == Readers::Owner ? 0600 : 0644;
    // The order matters: content is flushed before the rename, so the final name never stands for
    // unwritten data.
    if (!file.IsOpen() || fchmod(file.number, mode) != 0 || !WriteAll(file, content) || fsync(file.number) != 0 ||
        rename(draft.c_str(), path.c_str()) != 0) {
        // Logged before `unlink`, which could change `errno`.
        Log::Warning("cannot write {}: {}", path.string(), std::strerror(errno));
        if (file.IsOpen()) unlink(draft.c_str());
        return false;
    }
    // The new name is durable only once its folder is.
    const Descriptor folder(open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.number);
    return true;
}

void RequireWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // True only when the folder was made now, so an existing one keeps its permissions.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    // Only a real file tells: access rights do not show a full or read-only file system.
    std::string probe = folder / ".probe.XXXXXX";
    if (!error && !Descriptor(mkostemp(probe.data(), O_CLOEXEC)).IsOpen()) error.assign(errno, std::generic_category());
    if (error) throw FatalError("cannot write to the folder {}: {}", folder.string(), error.message());
    unlink(probe.c_str());
}

} // namespace kelmar
