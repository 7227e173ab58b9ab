/*
 * Checks the database file behind the backend: when it is refused, how an older one is upgraded,
 * and that several services can share it. Files are prepared by letting a Store or a service make
 * a sound one, closing it, and then changing it from outside. The last test uses the real tables
 * that lie beside the program instead of the small ones, to check what a new player starts with.
 */
#include "services/backend/store/store.h"

#include <thread>

#include "platform/core/files.h"
#include "platform/core/tables.h"
#include "services/backend/backend_site.h"
#include "support/test_backend.h"

namespace kelmar::services {
namespace {

TEST(BackendStore, AFileThatIsNotSoundIsRefusedAndLeftAsItIs) {
    using Path = std::filesystem::path;
    // Changes the file's bytes as a whole. value() throws if the file cannot be read.
    const auto rewrite = [](const Path& file, const std::function<void(std::string&)>& change) {
        std::string bytes = ReadFile(file).value();
        change(bytes);
        ASSERT_TRUE(ReplaceFile(file, bytes));
    };
    const auto run = [](const Path& file, Sql sql) {
        Database database(file);
        database.TrustFile();
        database.RunScript(sql);
    };
    // Text that is no database, a file cut in half, and one whose first 4096 bytes are intact
    // while the next 4096 are overwritten. The last two are sound databases whose version is
    // wrong: the current one is 2, so 3 is too new, and 0 is what SQLite reports where no version
    // was ever set.
    const std::function<void(const Path&)> damages[] = {
        [&](const Path& file) { rewrite(file, [](std::string& bytes) { bytes = "Dear diary, today I..."; }); },
        [&](const Path& file) { rewrite(file, [](std::string& bytes) { bytes.resize(bytes.size() / 2); }); },
        [&](const Path& file) { rewrite(file, [](std::string& bytes) { bytes.replace(4096, 4096, 4096, 'x'); }); },
        [&](const Path& file) { run(file, "PRAGMA user_version = 3"); },
        [&](const Path& file) { run(file, "PRAGMA user_version = 0"); },
    };
    for (const auto& damage : damages) {
        const TempFolder folder;
        const Path file = folder / "backend.db";
        { const Store made(file, false); }
        damage(file);
        // Read after the damage, so the comparison shows that the refusal itself wrote nothing.
        const std::optional<std::string> before = ReadFile(file);
        EXPECT_THROW(Store(file, false), FatalError);
        // Compared within EXPECT_TRUE so that a failure does not print the whole file.
        EXPECT_TRUE(ReadFile(file) == before);
    }
}

TEST(BackendStore, AFileOfTheFirstVersionIsUpgradedAndKeepsItsAccounts) {
    const TempFolder folder;
    TestWorld test;
    const BackendService::Options options{folder.Path(), "old", true};
    std::string backendId;
    {
        BackendService service(options, SmallTables(), test.clock);
        BackendPlayer player(test.world, MakeEmbeddedBackendTransport(service), "old");
        player.SignInAsGuest("phone");
        backendId = player.backendId;
    }
    {
        Database database(folder / "backend.db");
        database.TrustFile();
        // Turns the file back into one of version 1, which had no such table.
        database.RunScript("DROP TABLE sign_in_places; PRAGMA user_version = 1");
    }
    BackendService service(options, SmallTables(), test.clock);
    BackendPlayer player(test.world, MakeEmbeddedBackendTransport(service), "old");
    EXPECT_EQ(player.SignInAsGuest("phone").error, 0);
    // The same id shows that the phone found its old account and was not given a new one.
    EXPECT_EQ(player.backendId, backendId);
    EXPECT_EQ(Database(folder / "backend.db").First("PRAGMA user_version")->Int(0), 2);
}

TEST(BackendStore, SeveralGamesMakeAndShareOneDatabaseAtOnce) {
    constexpr int GAMES = 4;
    constexpr int UPLOADS = 25;
    const TempFolder folder;
    TestWorld test;
    std::optional<BackendService> services[GAMES];
    {
        // Leaving the block joins the threads, so every service is ready before the first player
        // uses one.
        std::vector<std::jthread> starting;
        for (auto& service : services)
            starting.emplace_back([&] {
                EXPECT_NO_THROW(
                    service.emplace(BackendService::Options{folder.Path(), "shared", true}, SmallTables(), test.clock));
            });
    }
    // A list leaves its elements where they are as it grows. All of them sign in as the same
    // device and so share one account.
    std::list<BackendPlayer> players;
    for (auto& service : services)
        players.emplace_back(test.world, MakeEmbeddedBackendTransport(service.value()), "shared").SignInAsGuest("one");
    // The uploads are not waited for, so requests of the four services meet in the database.
    for (int i = 0; i < UPLOADS; ++i)
        for (BackendPlayer& player : players)
            player.backend.CallFunction("uploadNewLoot", Json::Object({{"loot", R"({"mm9":1})"}}), false, {}, {});
    // Waits for each player's own uploads, as requests are answered in order.
    for (BackendPlayer& player : players) player.Function("getLiveData");
    // 4 × 25 = 100. Two services that read the same count and both wrote it back would leave
    // fewer.
    EXPECT_EQ(players.front().Stashed("mm9"), GAMES * UPLOADS);
}

TEST(BackendTables, ANewPlayerCanSetOffAndOwnsTheDefaultOutfit) {
    TestWorld test;
    TestBackend backend(test.clock);
    BackendPlayer player(test.world, backend.NewTransport(), TestBackend::TITLE_ID);
    player.SignInAsGuest("phone");

    const Json outfit = Json::Object(
        {{"items", Json::Array{"Head_A1", "Sweat Shirt_A1", "Pants_C1", "Boots_A1", "Hands", "Backpack_E1"}}});
    EXPECT_EQ(CodeOf(player.Function("checkItemsControl", Json::Object({{"UsedItems", outfit.Text()}}))), 100);

    const BackendTables tables = BackendTables::Read(Tables::BesideProgram());
    // These counts follow the real tables and change with them.
    EXPECT_EQ(tables.market.size(), 62u);
    EXPECT_EQ(tables.liveData.requiredSceneFuel.size(), 4u);
    // The starting fuel must last for three journeys to any scene.
    for (const auto& [scene, fuel] : tables.liveData.requiredSceneFuel)
        EXPECT_GE(player.Stashed("fuel"), 3 * fuel) << scene;
}

} // namespace
} // namespace kelmar::services
