/*
 * Keeps a sorted map of paths for each type, where an entry starts as a maker and gets its value
 * at the first fetch.
 */
#include "platform/core/resources.h"

#include "platform/core/log.h"
#include "platform/core/template.h"

namespace kelmar {

void Resources::AddTemplate(std::string path, std::function<void(Object& root)> build) {
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    Template made{path.substr(path.rfind('/') + 1), std::move(build)};
    Add<Template>(std::move(path), [made = std::move(made)] { return made; });
}

void Resources::Register(std::string path, std::type_index type, Maker make) {
    const auto [entry, added] = entries[type].emplace(std::move(path), Entry{std::move(make)});
    // The first entry stays. Its key is logged because `path` may have been moved from.
    if (!added) Log::Error("the resource \"{}\" was added twice", entry->first);
}

std::shared_ptr<const void> Resources::Fetch(std::string_view path, std::type_index type) const {
    const auto ofType = entries.find(type);
    if (ofType == entries.end()) return nullptr;
    const auto entry = ofType->second.find(path);
    if (entry == ofType->second.end()) return nullptr;
    // The maker may fetch other entries, but not its own path: the value is still null then, and
    // the calls would never end. A null result is not remembered, so the next fetch makes it
    // again.
    if (!entry->second.value) entry->second.value = entry->second.make();
    return entry->second.value;
}

std::vector<std::string> Resources::Paths(std::string_view folder, std::type_index type) const {
    std::vector<std::string> paths;
    const auto ofType = entries.find(type);
    if (ofType == entries.end()) return paths;
    std::string prefix(folder);
    // The slash keeps "items" from matching "items2/sword". An empty folder lists every path of
    // the type.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    const auto& all = ofType->second;
    for (auto each = all.lower_bound(prefix); each != all.end() && each->first.starts_with(prefix); ++each)
        paths.push_back(each->first);
    return paths;
}

} // namespace kelmar
