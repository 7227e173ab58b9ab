/*
 * Describes the machine, and supplies the random identifiers, the browser and the data folder.
 * Detect fills a Device from what the system reports and stores two functions in it, so the
 * network is looked at on each call to isOnline and not just once. The identifier is read from the
 * profile folder, or made by NewGuid and written there before anyone gets it.
 */
#include "platform/storage/device.h"

#include <array>
#include <cstring>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace kelmar {
namespace {

constexpr size_t GUID_LENGTH = 36;

std::string KeptIdentifier(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        const std::optional<std::string> text = ReadFile(file);
        // A file that exists but cannot be read may still hold a good identifier, so it stops the
        // start instead of being replaced.
        if (!text) throw FatalError("cannot read the device identifier in {}", file.string());
        // Trimming takes off the line break that is written after the identifier below. Only the
        // length is checked, not the characters.
        if (Trimmed(*text).size() == GUID_LENGTH) return std::string(Trimmed(*text));
        std::filesystem::rename(file, file.string() + ".damaged", error);
        Log::Warning("the device identifier in {} was damaged and is set aside", file.string());
    }
    std::string made = NewGuid();
    if (!ReplaceFile(file, made + '\n')) throw FatalError("cannot keep the device identifier in {}", file.string());
    return made;
}

/// The address is one argument of one program; no shell sees it.
void StartBrowser(const std::string& address) {
    // The argument list takes pointers to writable characters, hence the two local strings. They
    // need to live only until the spawn returns.
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error and does not set errno. A child that did start must be waited
    // for or it stays behind as a zombie; the detached thread does so without holding up the game
    // while the program runs.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        Log::Warning("cannot open {}: {}: {}", address, program, std::strerror(error));
    else
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // Masking with both flags and comparing with one asks two things at once: the interface is
    // running, and it is not the loopback, which runs without any network.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return found;
}

} // namespace

Device Device::Detect(const std::filesystem::path& profileFolder) {
    utsname system{};
    uname(&system);
    // Where the system has no such file, the machine's architecture, such as x86_64, stands in for
    // the model.
    const std::string product = ReadFile("/sys/class/dmi/id/product_name").value_or(system.machine);
    // The page count is widened to 64 bits before it is multiplied, since the bytes exceed an int
    // on common machines. The shift comes after the product: 4194304 pages of 4096 bytes give
    // 16384 megabytes.
    return {.identifier = KeptIdentifier(profileFolder / "device-identifier"),
            .model = std::string(Trimmed(product)),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .memoryMegabytes = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20),
            .isOnline = HasNetwork,
            .browser = StartBrowser};
}

void Device::OpenLink(const std::string& address) const {
    // The desktop's opener also takes files and other schemes, so only web addresses may reach it.
    if (address.starts_with("https://") || address.starts_with("http://"))
        browser(address);
    else
        Log::Warning("refused to open \"{}\", which is no web address", address);
}

std::string NewGuid() {
    std::array<uint8_t, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) throw FatalError("the system gives no random numbers");
    // The version and the variant.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    // Four bits are fixed above and two here, which leaves 122 of 128 random. Bytes of 0xff would
    // become 0x4f and 0xbf.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Each position counts the dashes already inserted, so they must go in from left to right. The
    // 32 digits become groups of 8, 4, 4, 4 and 12.
    for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

std::filesystem::path DefaultDataFolder() {
    // An empty or relative value is passed over, as the XDG convention asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "kelmar";
    if (const char* home = std::getenv("HOME"); home && home[0] != 0)
        return std::filesystem::path(home) / ".local/share/kelmar";
    throw FatalError("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

} // namespace kelmar
