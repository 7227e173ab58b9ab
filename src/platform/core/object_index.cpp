/*
 * Finds objects by name or tag and components by type, without walking the tree. Entries are keyed
 * by serial, and IsSeen filters them at search time, so switching an object on or off needs no
 * update here. An object must be removed under the name and tag it was added with.
 */
#include "platform/core/object_index.h"

namespace kelmar {

void ObjectIndex::Add(Object& object) {
    names[object.name].emplace(object.serial, &object);
    // Untagged objects are left out, so a search for NO_TAG finds nothing.
    if (object.tag != NO_TAG) tags[object.tag].emplace(object.serial, &object);
}

void ObjectIndex::Remove(const Object& object) {
    Erase(names, object.name, object);
    if (object.tag != NO_TAG) Erase(tags, object.tag, object);
}

void ObjectIndex::Add(Component& component) {
    auto& ofType = types[typeid(component)];
    ofType.emplace_hint(ofType.end(), component.serial, &component);
}

void ObjectIndex::Remove(const Component& component) {
    // The typeid is that of the concrete class only until destruction begins, so removal has to
    // come before that.
    types[typeid(component)].erase(component.serial);
}

std::vector<Ref<Object>> ObjectIndex::ByName(std::string_view name, Search search, size_t limit) const {
    return Look(names, name, search, limit);
}

std::vector<Ref<Object>> ObjectIndex::ByTag(std::string_view tag, Search search, size_t limit) const {
    return Look(tags, tag, search, limit);
}

std::vector<Component*> ObjectIndex::ByType(bool (*matches)(const Component&), Search search, size_t limit) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : types) {
        // One entry holds one concrete class, so its first component answers for all of them.
        if (components.empty() || !matches(*components.begin()->second)) continue;
        // Counted per class, since the lowest serials may lie in any of them: with a limit of 1,
        // serials 5 and 2 from two classes are both taken, and the sort and cut below keep 2.
        size_t taken = 0;
        for (auto each = components.begin(); each != components.end() && taken < limit; ++each) {
            if (!IsSeen(*each->second->object, search)) continue;
            found.push_back(each->second);
            ++taken;
        }
    }
    std::sort(found.begin(), found.end(), [](const Component* a, const Component* b) { return a->serial < b->serial; });
    found.resize(std::min(found.size(), limit));
    return found;
}

bool ObjectIndex::IsSeen(const Object& object, Search search) {
    return search == Search::IncludeInactive ? !object.staged : object.activeInTree;
}

void ObjectIndex::Erase(ByText& index, const std::string& key, const Object& object) {
    const auto entry = index.find(key);
    entry->second.erase(object.serial);
    if (entry->second.empty()) index.erase(entry);
}

std::vector<Ref<Object>> ObjectIndex::Look(const ByText& index, std::string_view key, Search search, size_t limit) {
    std::vector<Ref<Object>> found;
    const auto entry = index.find(key);
    if (entry == index.end()) return found;
    for (auto each = entry->second.begin(); each != entry->second.end() && found.size() < limit; ++each)
        if (IsSeen(*each->second, search)) found.emplace_back(each->second);
    return found;
}

} // namespace kelmar
