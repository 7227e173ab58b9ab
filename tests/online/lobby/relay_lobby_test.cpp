/*
 * Plays one matchmaking search for each row of a table and checks the room that it leaves the
 * player in. A row says how many friends are in the group and which mode is started. The test
 * prepares the group first, presses through the shelter's screens and waits for a room. It then
 * compares the room's name, properties and reserved places with the rest of the row.
 */
#include "online/lobby/relay_lobby.h"

#include <gtest/gtest.h>

#include "common/settings/global_settings.h"
#include "online/backend/backend_manager.h"
#include "online/friends/friends_manager.h"
#include "platform/core/strings.h"
#include "platform/relay/relay_client.h"
#include "support/shelter_screens.h"
#include "support/test_player.h"
#include "zone/world/environment_manager.h"

namespace kelmar {
namespace {

struct SearchCase {
    const char* name;
    GameMode::Mode mode;
    int friends;
    bool isPrivate;
    int matchmakingLevel;
    int scene;
    int maxPlayers;
};

class RoomCreation : public testing::TestWithParam<SearchCase> {};

/// With nobody else on the relay, every search ends in a room of this player's own.
TEST_P(RoomCreation, GivesTheRoomItsNinePropertiesAndReservesPlacesOnlyInPublic) {
    const SearchCase& search = GetParam();
    ShelterGame game;
    BackendManager& backend = *BackendManager::instance;
    std::vector<std::string> friends;
    for (int i = 0; i < search.friends; ++i) {
        // Only the ids are kept here, since the reserved places checked at the end are listed by
        // id and not by display name.
        friends.push_back(fmt::format("friend-{}", i));
        FriendsManager::friendsGroup.push_back({friends.back(), fmt::format("Friend{}", i), {FriendRecord::CONFIRMED}});
    }
    if (search.friends > 0) backend.currentGroupId = backend.myGroupId = "the player's group";
    if (search.mode == GameMode::Mode::Horde)
        StartHorde(game.player.ui);
    else
        StartExpedition(game.player.ui);
    // The room is dereferenced right below, so the test has to stop here if none comes within two
    // seconds.
    ASSERT_TRUE(game.RunUntil([] { return Use<RelayClient>().CurrentRoom() != nullptr; }, 2));

    const Room& room = *Use<RelayClient>().CurrentRoom();
    // For a nickname "Wolf" a public room is "PublicRoomWolf" followed by a number from 0 to 9999.
    const std::string prefix =
        std::string(search.isPrivate ? "Private" : "Public") + "Room" + backend.PlayerData.nickname;
    ASSERT_TRUE(room.name.starts_with(prefix)) << room.name;
    // substr throws when the prefix is longer than the name, which the assertion above rules out.
    const std::optional<int> number = ParseInt(std::string_view(room.name).substr(prefix.size()));
    ASSERT_TRUE(number);
    EXPECT_TRUE(*number >= 0 && *number < 10000) << *number;

    const Properties& properties = room.properties;
    EXPECT_EQ(properties.Get<int>(RelayLobby::SQUAD_SIZE), search.friends + 1);
    EXPECT_EQ(properties.Get<int>(RelayLobby::MATCHMAKING_LEVEL), search.matchmakingLevel);
    EXPECT_EQ(properties.Get<std::string>(RelayLobby::GAME_MODE), std::string(EnumName(search.mode)));
    EXPECT_EQ(properties.Get<int>(RelayLobby::SCENE_KEY), search.scene);
    EXPECT_EQ(properties.Get<int>(RelayLobby::INITIAL_HORDE_LEVEL),
              GlobalSettings::instance->GameMode->initialHordeLevel);
    const EnvironmentManager& environment = *Find<EnvironmentManager>();
    for (const auto& [key, count] :
         {std::pair{RelayLobby::ENVIRONMENT_PRESET, environment.environmentPresetElements.size()},
          {RelayLobby::FOG_PRESET, environment.fogPresetElements.size()},
          {RelayLobby::SEASON_PRESET, environment.seasonPresetElements.size()},
          {RelayLobby::RADIATION_START_POINT, size_t{3}}}) {
        // These values are only held to a range: each must be a valid index into its list. A
        // missing property becomes -1 and fails.
        const int drawn = properties.Get<int>(key).value_or(-1);
        EXPECT_TRUE(drawn >= 0 && drawn < static_cast<int>(count)) << key << " " << drawn;
    }
    // Five properties with known values and four drawn ones make nine, so an extra one fails here.
    EXPECT_EQ(properties.size(), size_t{9});
    EXPECT_EQ(room.lobbyKeys,
              (std::vector<std::string>{"SquadSize", "MatchmakingLevel", "GameMode", "Scene", "EnvironmentPreset",
                                        "RadiationStartPoint", "InitialHordeLevel", "FogPreset", "SeasonPreset"}));

    EXPECT_EQ(room.isVisible, !search.isPrivate);
    EXPECT_TRUE(room.isOpen);
    EXPECT_EQ(room.maxPlayers, search.maxPlayers);
    EXPECT_TRUE(room.publishUserIds);
    // The horde row has two friends and still expects no reserved places, because its room is
    // private.
    EXPECT_EQ(room.expectedUsers, search.isPrivate ? std::vector<std::string>{} : friends);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lobby, RoomCreation,
    testing::Values(SearchCase{"AloneOnAnExpedition", GameMode::Mode::Expedition, 0, false, 1, 2, 6},
                    SearchCase{"APairOnAnExpedition", GameMode::Mode::Expedition, 1, false, 1, 2, 6},
                    SearchCase{"AHordeSquad", GameMode::Mode::Horde, 2, true, 0, 3, 3}),
    [](const auto& each) { return each.param.name; });

} // namespace
} // namespace kelmar
