/*
 * Checks that settings and the device identifier last on disk, and that links are filtered before
 * a browser gets them. The Storage fixture gives each test a folder of its own and a world whose
 * running frames drive the saving; a second object opened on the same path then shows what was
 * written.
 */
#include <gtest/gtest.h>

#include "platform/core/fatal_error.h"
#include "platform/core/files.h"
#include "platform/storage/device.h"
#include "platform/storage/stored_settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test, protected TestWorld {
protected:
    static bool IsPrivate(const fs::path& path) {
        // Nothing may remain once the owner's bits are masked out: 0600 passes, while 0644 leaves
        // 0044 and fails.
        return (fs::status(path).permissions() & ~fs::perms::owner_all) == fs::perms::none;
    }

    TempFolder folder;
    // Built from the folder, so it must stay declared after it.
    fs::path file = folder / "settings.json";
};

TEST_F(Storage, KeepsSettingsWithTheirTypesWithoutBeingToldToSave) {
    StoredSettings settings(world, file);
    settings.SetInt("Language Index", 7);
    settings.SetFloat("Resolution", 1);
    settings.SetFloat("Camera Height", -0.3f);
    settings.SetString("Group", "Ёж \"1\"\n");
    settings.SetInt("Gone", 1);
    RunFrames(1);
    settings.DeleteKey("Gone");
    // No save is asked for; the settings write themselves while this time passes.
    RunFor(1.1);

    const StoredSettings next(world, file);
    EXPECT_EQ(next.GetInt("Language Index"), 7);
    EXPECT_EQ(next.GetFloat("Resolution"), 1);
    EXPECT_EQ(next.GetFloat("Camera Height"), -0.3f);
    EXPECT_EQ(next.GetString("Group"), "Ёж \"1\"\n");
    // A float of 1 must not come back as an integer, so the file has to keep the type and the
    // default 5 is given.
    EXPECT_EQ(next.GetInt("Resolution", 5), 5);
    EXPECT_FALSE(next.HasKey("Gone"));
    EXPECT_TRUE(IsPrivate(file));
}

TEST_F(Storage, SetsDamagedSettingsAside) {
    // The last text is sound JSON, but one value of a kind not supported condemns the whole file,
    // so even "a" falls back to 9.
    for (const char* text : {"", R"({"a":1,"b)", "[1]", R"({"a":1,"b":{}})"}) {
        const LogCapture log;
        ReplaceFile(file, text);
        EXPECT_EQ(StoredSettings(world, file).GetInt("a", 9), 9);
        EXPECT_EQ(ReadFile(folder / "settings.json.damaged"), text);
        EXPECT_TRUE(log.Contains("damaged"));
    }
}

TEST_F(Storage, ClearsTheDraftsOfSavesCutShort) {
    ReplaceFile(file, R"({"a":1})");
    // A draft is the file's name, a dot and six characters. Seven, five or another name in front
    // must be left alone.
    for (const char* other : {"settings.json.Ab12Cd", "settings.json.damaged", "settings.json.Ab12C", "other.Ab12Cd"})
        ReplaceFile(folder / other, "{");
    EXPECT_EQ(StoredSettings(world, file).GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(folder / "settings.json.Ab12Cd"));
    for (const char* kept : {"settings.json.damaged", "settings.json.Ab12C", "other.Ab12Cd"})
        EXPECT_TRUE(fs::exists(folder / kept)) << kept;
}

TEST_F(Storage, GivesEachProfileItsOwnLastingIdentifier) {
    RequireWritableFolder(folder / "second");
    const std::string identifier = Device::Detect(folder.Path()).identifier;
    EXPECT_EQ(Device::Detect(folder.Path()).identifier, identifier);
    EXPECT_NE(Device::Detect(folder / "second").identifier, identifier);
    EXPECT_TRUE(IsPrivate(folder / "device-identifier"));
    // The identifier is a file, so no folder can be made below it.
    EXPECT_THROW(RequireWritableFolder(folder / "device-identifier/below"), FatalError);
}

TEST(Links, AreOpenedOnlyWhenTheyAreWebAddresses) {
    std::vector<std::string> opened;
    const Device device{.browser = [&](const std::string& address) { opened.push_back(address); }};
    // Only the last is passed on, whole and unchanged despite its blank.
    for (const char* address : {"--help", "file:///etc/passwd", "https://example.org/a b"}) device.OpenLink(address);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a b"});
}

} // namespace
} // namespace kelmar
