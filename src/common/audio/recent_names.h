#pragma once

#include <algorithm>
#include <deque>
#include <string>

namespace kelmar {

/// The last few sounds of a kind, so that none is heard twice in quick succession.
class RecentNames {
public:
    explicit RecentNames(size_t count) : capacity(count) {}

    /// False, with nothing changed, for a name that is among them. Otherwise it pushes out the oldest.
    bool Admit(const std::string& name) {
        if (std::find(names.begin(), names.end(), name) != names.end()) return false;
        names.push_back(name);
        if (names.size() > capacity) names.pop_front();
        return true;
    }

private:
    size_t capacity;
    std::deque<std::string> names;
};

} // namespace kelmar
