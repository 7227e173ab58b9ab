/*
 * Keeps settings in memory by key and mirrors them to one JSON file. The constructor loads the
 * file, a real change raises a flag, and a subscriber in the Output phase saves while that flag is
 * up, at most about once a second. Save may also be called directly, and runs a last time on
 * destruction. The flag falls only when the file was replaced, so a failed save is tried again.
 */
#include "platform/storage/stored_settings.h"

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/record.h"
#include "platform/core/world.h"

namespace kelmar {
namespace {

/// A slider changes its value in every frame of a drag, and each save waits for the disk.
constexpr double SECONDS_BETWEEN_SAVES = 1;

/// A save cut short, by a kill or a power cut, leaves its draft beside the file: FILE. and six characters.
void RemoveDrafts(const std::filesystem::path& file) {
    constexpr size_t DRAFT_SUFFIX = 6;
    const std::string prefix = file.filename().string() + '.';
    // A bare file name has no parent, and an empty path cannot be listed, so the current folder is
    // named outright.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    // Given an error code, a folder that cannot be opened yields no entries instead of an
    // exception, as on a first start without the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Beside settings.json, a draft such as settings.json.a1B2c3 goes. The file set aside as
        // settings.json.damaged stays, because its ending has seven characters; the exact length
        // is what protects it.
        if (name.size() == prefix.size() + DRAFT_SUFFIX && name.starts_with(prefix))
            std::filesystem::remove(entry.path(), error);
    }
}

} // namespace

StoredSettings::StoredSettings(World& world, std::filesystem::path settingsFile) : file(std::move(settingsFile)) {
    RemoveDrafts(file);
    std::error_code error;
    if (std::filesystem::exists(file, error) && !Read(ReadFile(file).value_or(""))) {
        // Read may have stored some entries before it met a bad one. They are dropped, so a file
        // counts as a whole or not at all.
        values.clear();
        const std::string aside = file.string() + ".damaged";
        std::filesystem::rename(file, aside, error);
        Log::Warning("the settings were damaged and are set aside as {}; the defaults apply", aside);
    }
    // The first change is written in the next Output phase, since the save time starts at zero.
    // After a save at 10.0 seconds, a change at 10.2 waits until the first frame from 11.0 on.
    world.At(Phase::Output).Subscribe(this, [this, &time = world.Time()] {
        if (!changed || time.realNow < nextSaveTime) return;
        // Moved on before the save, so that one that fails also waits a second and does not burden
        // every frame.
        nextSaveTime = time.realNow + SECONDS_BETWEEN_SAVES;
        Save();
    });
}

StoredSettings::~StoredSettings() {
    Save();
}

bool StoredSettings::Read(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->AsObject()) return false;
    // One value that fits none of the three types rejects the whole file.
    for (const auto& [key, value] : *json->AsObject()) {
        if (const std::optional<int> whole = value.AsInt())
            values[key] = *whole;
        else if (const std::string* words = value.AsString())
            values[key] = *words;
        else if (const std::optional<float> number = TryFromJson<float>(value))
            values[key] = *number;
        else
            return false;
    }
    return true;
}

template <class T>
T StoredSettings::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // get_if gives null when the key holds another type, so a mismatch ends in the fallback just
    // as a missing key does.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    // The type of the fallback selects the type looked up, so it must be a std::string here; the
    // variant holds no string_view.
    return Get(key, std::string(fallback));
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    // JSON has no notation for infinity or NaN, so such a value could not be read back from the
    // file.
    if (IsFinite(value))
        Set(key, value);
    else
        Log::Error("refused a value for the setting \"{}\" that is not finite", key);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void StoredSettings::Set(std::string_view key, Value value) {
    // An equal value leaves the flag alone and costs no write. Variants compare their types too,
    // so an int 1 over a float 1 is a change and gives the key its new type.
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void StoredSettings::DeleteKey(std::string_view key) {
    // The flag is only ever raised here: deleting a missing key must not hide an earlier change
    // that still waits for its save.
    changed |= values.erase(std::string(key)) > 0;
}

void StoredSettings::Save() {
    if (!changed) return;
    Json::Members members;
    for (const auto& [key, value] : values)
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    changed = !ReplaceFile(file, Json(std::move(members)).Text() + '\n');
}

} // namespace kelmar
