/*
 * Sets up a backend in temporary folders on a virtual clock and hands out players that talk to it,
 * in process or over HTTPS. Players and raw requests alike get their transport from NewTransport,
 * so a case reads the same both ways.
 */
#include "services/backend/backend_site.h"

#include <thread>

#include "platform/core/strings.h"

namespace kelmar::services {

INSTANTIATE_TEST_SUITE_P(Backend, BackendCase, testing::Values(Way::Embedded, Way::Served),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

BackendTables SmallTables() {
    // The catalogue's prices of 30 and 31 lie at and just over the 30 points of the starting kit.
    BackendTables tables{
        .liveData = {.minVersionCode = 3, .liveNotes = "Hello", .extraCoinRewardLimit = 2},
        .market = {{"pistol", 100, 40, 0}, {"rifle", 300, 90, 2}, {"mm9", 2, 1, 1}, {"fuel", 10, 5, -1000}},
        .catalogue = {{"Head_A1", {.owned = true}},
                      {"Hat_A1", {.KC = 150, .KP = 1}},
                      {"Mask_A1", {.KP = 30}},
                      {"Mask_B1", {.KP = 31}},
                      {"Crown_A1", {}}},
        .startingKit = {.coins = 500, .points = 30, .stash = {{"pistol", 1}, {"fuel", 6}}},
    };
    // The amount is the day's number: day 2 gives 2 fuel and day 3 gives 3 coins.
    for (int day = 1; day <= BackendTables::REWARD_DAYS; ++day)
        tables.liveData.rewards[fmt::format("Reward{}", day)] = {day == 2 ? "fuel" : COINS, day};
    tables.liveData.rewards["Reward100"] = {COINS, 50};
    tables.liveData.rewards["Reward101"] = {"fuel", 4};
    return tables;
}

// The folder and the clock are declared before the service that uses them. The players come last,
// so they are destroyed before the server and the service they talk to.
BackendSite::BackendSite(Way way) : service({folder.Path(), TITLE_ID, true}, SmallTables(), test.clock) {
    if (way == Way::Served) server.emplace(service, HttpsBackendServer::Options{.keyFile = folder / "key.pem"});
}

std::unique_ptr<BackendTransport> BackendSite::NewTransport() {
    constexpr double PATIENCE_SECONDS = 20;
    return server ? MakeHttpsBackendTransport("127.0.0.1", server->Port(), clientFolder.Path(), PATIENCE_SECONDS)
                  : MakeEmbeddedBackendTransport(service);
}

// A list keeps earlier references valid as players are added, and cases hold several at once.
BackendPlayer& BackendSite::Stranger() {
    return players.emplace_back(test.world, NewTransport(), TITLE_ID);
}

// The device's identifier comes from the name, so a second Guest of the same name would return to
// the first one's account.
BackendPlayer& BackendSite::Guest(const std::string& name) {
    BackendPlayer& player = Stranger();
    EXPECT_EQ(player.SignInAsGuest("device of " + name).error, 0);
    EXPECT_EQ(player.Ask(&Backend::SetDisplayName, name).error, 0);
    return player;
}

BackendTransport::Answer BackendSite::Raw(std::string request) {
    const std::unique_ptr<BackendTransport> transport = NewTransport();
    transport->Send(std::move(request));
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        if (std::optional<BackendTransport::Answer> answer = transport->Receive()) return *answer;
}

// A result's text "1098" becomes 1098, and a text that is no number throws.
int CodeOf(const BackendPlayer::Outcome& outcome) {
    return outcome.error ? -outcome.error : ParseInt(FromJson<std::string>(outcome.value["messageValue"])).value();
}

Json Unpacked(const BackendPlayer::Outcome& outcome, std::string_view key) {
    return Json::Parse(FromJson<std::string>(outcome.value[key])).value();
}

void Befriend(BackendPlayer& one, BackendPlayer& other) {
    EXPECT_EQ(one.Function("sendFriendRequest", FriendOf(other)).error, 0);
    EXPECT_EQ(other.Function("acceptFriendRequest", FriendOf(one)).error, 0);
}

} // namespace kelmar::services
