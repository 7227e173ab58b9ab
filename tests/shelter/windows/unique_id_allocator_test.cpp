/*
 * Enters a horde zone and compares the container count in the log with one taken independently by
 * a subscriber to the scenes' loaded event.
 */
#include "shelter/windows/unique_id_allocator.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/zone_game.h"
#include "zone/loot/lootable.h"

namespace kelmar {
namespace {

TEST(UniqueIDAllocator, CountsTheContainersOfAZoneOnceWhenItStarts) {
    ZoneGame game;
    struct Counter : Referable {
        size_t containers = 0;
    } atStart;
    // Once every component of the new scene is created, before any of its frames.
    TheWorld().Scenes().loaded.Subscribe(
        &atStart, [&atStart] { atStart.containers = FindAll<Lootable>(Search::IncludeInactive).size(); });
    const LogCapture log;
    game.Enter(Scenes::Scene::Scene_Horde_01);
    TheWorld().Scenes().loaded.Unsubscribe(&atStart);

    EXPECT_EQ(FindAll<UniqueIDAllocator>().size(), 1u);
    EXPECT_GT(atStart.containers, 0u);
    // The bare prefix counts the line whatever its number, so a second report with another number
    // fails here, though the next check would pass.
    EXPECT_EQ(log.Count("Containers in the scene: "), 1);
    EXPECT_EQ(log.Count(fmt::format("Containers in the scene: {}", atStart.containers)), 1);
}

} // namespace
} // namespace kelmar
