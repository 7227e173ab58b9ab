#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"

namespace kelmar {

/// Objects by name and tag, and components by type, each in the order of creation.
class ObjectIndex {
public:
    /// Under its present name and tag: remove it before either changes.
    void Add(Object& object);
    void Remove(const Object& object);
    void Add(Component& component);
    void Remove(const Component& component);

    std::vector<Ref<Object>> ByName(std::string_view name, Search search, size_t limit) const;
    std::vector<Ref<Object>> ByTag(std::string_view tag, Search search, size_t limit) const;
    /// `matches` must give the same answer for all components of one class.
    std::vector<Component*> ByType(bool (*matches)(const Component&), Search search, size_t limit) const;

private:
    using ByText = std::map<std::string, std::map<uint64_t, Object*>, std::less<>>;

    static bool IsSeen(const Object& object, Search search);
    static void Erase(ByText& index, const std::string& key, const Object& object);
    static std::vector<Ref<Object>> Look(const ByText& index, std::string_view key, Search search, size_t limit);

    ByText names;
    ByText tags;
    std::unordered_map<std::type_index, std::map<uint64_t, Component*>> types;
};

} // namespace kelmar
