/*
 * Reads JSON files from one folder and turns an unreadable or malformed one into an error that
 * names it.
 */
#include "platform/core/tables.h"

#include "platform/core/files.h"

namespace kelmar {

Tables Tables::BesideProgram() {
    // On Linux this link leads to the running program, so the working directory does not matter.
    return Tables(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
}

Json Tables::ReadJson(std::string_view file) const {
    const std::optional<std::string> text = ReadFile(folder / file);
    if (!text) throw Wrong(file, "cannot be read");
    std::string problem;
    std::optional<Json> json = Json::Parse(*text, &problem);
    if (!json) throw Wrong(file, problem);
    return std::move(*json);
}

} // namespace kelmar
