/*
 * Tests the real server process from outside, with players that talk to it over HTTPS. It covers a
 * password reset beside a running server, failures to start, and sudden kills in the middle of a
 * stream of changes. Each test has one server data folder, which successive server processes
 * share, so that what one has stored the next one finds.
 */
#include <csignal>
#include <list>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/build_settings.h"
#include "platform/core/files.h"
#include "services/backend/transports.h"
#include "support/backend_player.h"
#include "support/child_process.h"
#include "support/test_backend.h"
#include "support/test_world.h"
#include "support/trial_length.h"

namespace kelmar {
namespace {

class KelmarServer : public testing::Test {
protected:
    // Port 0 lets the system choose a free one, which AwaitPort() then reports.
    std::vector<std::string> Serving(uint16_t port) const {
        return {"--port", std::to_string(port), "--data-dir", data.Path()};
    }

    BackendPlayer& NewPlayer(uint16_t port) {
        constexpr double PATIENCE_SECONDS = 20;
        return players.emplace_back(
            test.world, services::MakeHttpsBackendTransport("localhost", port, clientData.Path(), PATIENCE_SECONDS),
            BuildSettings::Read(Tables::BesideProgram()).titleId);
    }

    TestWorld test;
    TempFolder data;
    TempFolder clientData;
    // A list, so that the references NewPlayer() hands out stay valid when more players are added.
    std::list<BackendPlayer> players;
};

TEST_F(KelmarServer, ServesResetsAPasswordAndStopsCleanly) {
    ServerProcess server(Serving(0));
    BackendPlayer& player = NewPlayer(server.AwaitPort());
    ASSERT_EQ(player.SignInAsGuest("phone").error, 0);
    ASSERT_EQ(player.Ask(&Backend::AddEmailAndPassword, "wolf", "wolf@example.org", "forgotten").error, 0);
    ASSERT_EQ(player.Ask(&Backend::SendRecoveryEmail, "wolf@example.org").error, 0);

    const std::vector<std::string> reset{"reset-password", TestBackend::RecoveryCode(data.Path()), "--data-dir",
                                         data.Path()};
    EXPECT_EQ(ServerProcess(reset, "remembered\n").Wait().status, 0);
    // The same code a second time: it was used up by the reset above, and the password set there
    // stays in force.
    ExpectOneLineFailure(ServerProcess(reset, "once more\n").Wait(), "unknown, used or expired");
    EXPECT_EQ(player.SignInWithEmail("wolf@example.org", "remembered").error, 0);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait().status, 0);
}

TEST_F(KelmarServer, SaysInOneLineWhyItCannotStart) {
    {
        ServerProcess first(Serving(0));
        ExpectOneLineFailure(ServerProcess(Serving(first.AwaitPort())).Wait(), "in use");
        first.Signal(SIGTERM);
        first.Wait();
    }
    ASSERT_TRUE(ReplaceFile(data / "backend.db", "not a database"));
    ExpectOneLineFailure(ServerProcess(Serving(0)).Wait(), "backend.db");
    // The unreadable file is left as it was, not replaced by a new database.
    EXPECT_EQ(ReadFile(data / "backend.db"), "not a database");
}

/// KELMAR_KILLS=200 for the long form.
TEST_F(KelmarServer, KeepsEveryAnsweredChangeAndHalvesNoneWhenKilled) {
    const int kills = TrialLength("KELMAR_KILLS", 10);
    constexpr int UPLOADS_PER_RUN = 100;
    const services::BackendTables tables = services::BackendTables::Read(Tables::BesideProgram());
    const int price = tables.FindInMarket("tools")->sell;
    const Json upload = Json::Object({{"loot", R"({"wire":1,"tools":1})"}});
    const Json sale = Json::Object({{"ItemId", "tools"}, {"Quantity", 1}});
    RandomGenerator random(testing::UnitTest::GetInstance()->random_seed());

    std::optional<ServerProcess> server(Serving(0));
    const uint16_t port = server->AwaitPort();
    BackendPlayer& player = NewPlayer(port);
    ASSERT_EQ(player.SignInAsGuest("phone").error, 0);

    int changes = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // The kill comes after at most ten more answers, while 200 requests are queued, so there
        // is still work under way.
        const int killAfter = changes + random.Range(1, 10);
        const auto count = [&](const Json&) { ++changes; };
        for (int i = 0; i < UPLOADS_PER_RUN; ++i) {
            player.backend.CallFunction("uploadNewLoot", upload, false, count, {});
            player.backend.CallFunction("sellItem", sale, false, count, {});
        }
        while (changes < killAfter) {
            // Pauses of random length make the kill fall at different points of a request.
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(100, 2000)));
            test.RunFrames(1);
        }
        // Destroying the process object sends SIGKILL, so the server has no chance to finish or
        // tidy up.
        server.reset();
        ASSERT_EQ(player.Ask(&Backend::GetUserData).error, BackendError::CONNECTION_ERROR);
        // The player's transport is bound to this port, so the new server has to take the same
        // one.
        ASSERT_EQ(server.emplace(Serving(port)).AwaitPort(), port);

        // An upload adds one wire and one tools, and a sale takes one tools away. With 7 wire and
        // 3 tools there were 7 uploads and 4 sales, and the balance must be 4 prices above the
        // starting kit. A change that was half stored would break this sum.
        const int uploads = player.Stashed("wire");
        const int sales = uploads - player.Stashed("tools");
        EXPECT_EQ(player.Balance(services::COINS), tables.startingKit.coins + sales * price);
        // The one request under way may have been committed without its answer getting out.
        EXPECT_GE(uploads + sales, changes);
        EXPECT_LE(uploads + sales, changes + 1);
        // Continue from what was stored: if 12 were answered but 13 committed, the next round must
        // start at 13 or its bounds would be off by one.
        changes = uploads + sales;
    }
}

} // namespace
} // namespace kelmar
