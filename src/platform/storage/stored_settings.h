#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/core/ref.h"

namespace kelmar {

class World;

/// This device's values by key, in one file that only its owner can read. A key holds one type at a time: read as
/// another, it gives the default. Changes reach the disk within a second, on `Save`, and when the store goes.
class StoredSettings : public Referable {
public:
    /// A damaged file is set aside as FILE.damaged with a log line, and the store starts empty. Drafts that saves cut
    /// short left beside it are removed.
    StoredSettings(World& world, std::filesystem::path settingsFile);
    ~StoredSettings();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    /// A value that is not finite is refused with a log line.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);

    /// Does nothing when nothing has changed.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    bool Read(std::string_view text);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    double nextSaveTime = 0;
};

} // namespace kelmar
