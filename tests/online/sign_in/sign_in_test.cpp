#include <gtest/gtest.h>

#include "online/backend/backend_manager.h"
#include "support/signing_in.h"
#include "support/test_game.h"

namespace kelmar {
namespace {

TEST(SignIn, AGuestReachesTheShelter) {
    TestGame game;
    ASSERT_TRUE(SignInAsGuest(game));
    EXPECT_EQ(BackendManager::instance->PlayerData.nickname, "Wanderer");
}

} // namespace
} // namespace kelmar
