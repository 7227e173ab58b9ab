/*
 * Loads each zone map in a running game and checks that it can be played: its places can be
 * reached on foot, air drops land in the open and walls close off the land. A survey taken when
 * the scene reports that it has loaded stores places as plain values, which the tests then hold
 * against the live navigation, physics and player. The survey also writes container numbers,
 * colliders and terrain heights into one string, so two builds of a map can be compared as a
 * whole.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/zone/placing.h"
#include "platform/core/height_map.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/terrain/terrain.h"
#include "support/zone_game.h"
#include "survivor/items/item.h"
#include "zone/game/exit_encounter.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"
#include "zone/infected/enemy_respawn_point.h"
#include "zone/loot/car_container.h"
#include "zone/loot/loot_table.h"

namespace kelmar {
namespace {

using Scene = Scenes::Scene;

// Holds copies only, so a place can still be checked and printed after its object has been removed
// from the scene.
struct Place {
    /// What it belongs to, for a failure's message.
    std::string name;
    Vec3 position;
    /// Of a container: a point of each of its sides.
    std::vector<Vec3> sides;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << fmt::format("{} at ({:.1f}, {:.1f}, {:.1f})", place.name, place.position.x, place.position.y,
                              place.position.z);
}

// Climbs through the parents to build a path such as Map/House/Crate, which tells apart objects
// that share a name.
Place PlaceOf(const Object& object) {
    std::string path = object.Name();
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) path = above->Name() + "/" + path;
    Place place{path, object.Position()};
    // Each side is the point of the collider nearest to a spot 10 m out along the object's forward
    // or right axis, in both directions. Without a collider on the object itself the list stays
    // empty, and a container with no sides fails the reach check, because any_of over nothing is
    // false.
    if (const Ref<Collider> target = object.Get<Collider>())
        for (const Vec3& outwards : {object.Forward(), -object.Forward(), object.Right(), -object.Right()})
            place.sides.push_back(target->ClosestPoint(object.Position() + outwards * 10.0f));
    return place;
}

template <class T>
std::vector<Place> PlacesOf(const Object& map) {
    std::vector<Place> places;
    for (const Ref<T>& each : map.GetAllInChildren<T>()) places.push_back(PlaceOf(each->GetObject()));
    return places;
}

/// A game in a zone, and what the map held as it came up: before the containers that turned out empty were removed.
class SurveyedGame : public ZoneGame, public Referable {
public:
    // The subscription has to come before Enter: a survey that misses the loaded event leaves
    // every list empty.
    explicit SurveyedGame(Scene scene, uint64_t seed = 1) : ZoneGame({.seed = seed}) {
        TheWorld().Scenes().loaded.Subscribe(this, &SurveyedGame::Survey);
        Enter(scene);
    }

    std::vector<Place> containers, exits, starts, airDrops, nests;
    std::set<int> numbers, respawnLists;
    size_t cars = 0, withFuel = 0;
    int infected = 0;
    /// All that players in one room must agree on.
    std::string description;

private:
    void Survey() {
        const Object& map = *FindByName("Map");
        containers = PlacesOf<Lootable>(map);
        exits = PlacesOf<ExitEncounter>(map);
        starts = PlacesOf<content::RespawnPlace>(map);
        nests = PlacesOf<EnemyRespawnPoint>(map);
        for (const Ref<Object>& point : FindAllByTag(Tags::AIR_DROP_POINT)) airDrops.push_back(PlaceOf(*point));
        cars = map.GetAllInChildren<CarContainer>().size();
        for (const Ref<content::RespawnPlace>& start : map.GetAllInChildren<content::RespawnPlace>())
            respawnLists.insert(start->list);
        for (const Ref<EnemyRespawnPoint>& point : map.GetAllInChildren<EnemyRespawnPoint>())
            for (const auto& entry : point->enemyRespawn) infected += entry.amount;
        for (const Ref<Lootable>& container : map.GetAllInChildren<Lootable>()) {
            numbers.insert(container->refNumber);
            // The bool adds 0 or 1, so a container counts once however many fuel entries its table
            // has.
            withFuel +=
                std::ranges::any_of(container->lootTable->items, [](const auto& item) { return item->id == "fuel"; });
            description += fmt::format("{}\n", container->refNumber);
        }
        // A collider is described by its name and its point nearest to a spot just above its
        // object, so a shift of that point changes the text. The order of the search counts too:
        // the same colliders listed differently make another description.
        for (const Ref<Collider>& collider : map.GetAllInChildren<Collider>()) {
            const Vec3 nearest = collider->ClosestPoint(collider->GetObject().Position() + UP);
            description += fmt::format("{} {} {} {}\n", collider->GetObject().Name(), nearest.x, nearest.y, nearest.z);
        }
        // The heights go in as raw bytes, so even the smallest difference in a float shows. From
        // here on the description is not printable text.
        for (const float height : Find<Terrain>()->Data().heights->heights)
            description.append(reinterpret_cast<const char*>(&height), sizeof height);
    }
};

class ZoneMaps : public testing::TestWithParam<Scene> {};

TEST_P(ZoneMaps, HaveEverythingWithinReachOnFoot) {
    SurveyedGame game(GetParam());
    const Navigation& navigation = Use<Navigation>();
    const Vec3 start = game.player.Feet();
    // One reachable side is enough, since a container may stand with its back to a wall.
    for (const Place& container : game.containers)
        EXPECT_TRUE(std::ranges::any_of(container.sides, [&](Vec3 side) { return navigation.CanWalk(start, side, 1); }))
            << container;
    for (const std::vector<Place>& places : {game.exits, game.starts, game.airDrops})
        for (const Place& place : places) EXPECT_TRUE(navigation.CanWalk(start, place.position + UP, 0.5f)) << place;
    // A nest needs only a point of the navigation near it; no path from the start is asked for.
    for (const Place& nest : game.nests) EXPECT_TRUE(navigation.NearestPoint(nest.position, 4)) << nest;

    // A ball of 1.2 m radius falls from 100 m above the point and may travel 120 m, so it can pass
    // the point by 20 m. If it stops half a metre or more above the point, something such as a
    // roof is in the way. If it hits nothing, value() throws and the test fails.
    for (const Place& drop : game.airDrops) {
        const auto landing = Use<Physics>().SphereCast({drop.position + UP * 100.0f, -UP}, 1.2f, 120,
                                                       Layers::shootableMask, Among::Scenery);
        EXPECT_LT(landing.value().point.y, drop.position.y + 0.5f)
            << drop << " lies under " << PlaceOf(*landing->object);
        for (const Place& container : game.containers)
            EXPECT_GT(Distance(drop.position, container.position), 7) << drop;
    }
    // Sets drop duplicates, so the sizes agree only if no two containers share a number.
    EXPECT_EQ(game.numbers.size(), game.containers.size());
    EXPECT_EQ(std::ssize(game.respawnLists), content::RESPAWN_LISTS);

    // Horde maps end here, so the minimum counts of loot, cars, fuel, exits and infected below
    // apply to the encounter maps alone.
    if (GetParam() == Scene::Scene_Horde_01 || GetParam() == Scene::Scene_Horde_02) {
        // A round comes in well away from its crate, which a newcomer runs to with only his knife.
        constexpr float CLEAR_OF_THE_CRATES = 60;
        for (const Place& spawn : game.nests)
            for (const Place& drop : game.airDrops)
                EXPECT_GT(Length(Horizontal(spawn.position - drop.position)), CLEAR_OF_THE_CRATES)
                    << spawn << ", " << drop;
        return;
    }
    // Cars are taken off first: 230 containers of which 30 are cars leave exactly 200, which
    // passes.
    EXPECT_GE(game.containers.size() - game.cars, 200u);
    EXPECT_GE(game.cars, 25u);
    EXPECT_GE(game.withFuel, 70u) << "the trader sells none";
    EXPECT_GE(game.exits.size(), 4u);
    EXPECT_TRUE(game.infected >= 100 && game.infected <= 150) << game.infected;
}

// Checks the walls twice, with rays from the middle of the land and with the player's own body,
// since a ray can find a wall that does not stop a walker.
TEST_P(ZoneMaps, AreWalledInFromTheGroundToTheSky) {
    SurveyedGame game(GetParam());
    const Terrain& terrain = *Find<Terrain>();
    const Rect land{{terrain.GetObject().Position().x, terrain.GetObject().Position().z},
                    Vec2{terrain.GetObject().Position().x + terrain.Data().heights->Size()}};
    // Rays here ask for this layer alone, so hills and houses on other layers cannot be mistaken
    // for the wall.
    const LayerMask walls = TheWorld().LayerMaskOf({Layers::IGNORE_RAYCAST});
    EXPECT_TRUE(Use<Physics>().LayersCollidingWith(game.player.Avatar().Layer()) & walls);
    // 24 headings at two heights make 48 rays. Each must hit a wall, and at a point still over the
    // terrain.
    for (int heading = 0; heading < 360; heading += 15)
        for (const float height : {0.0f, 120.0f}) {
            const Ray outwards{{land.Center().x, height, land.Center().y},
                               Euler(0, static_cast<float>(heading), 0) * FORWARD};
            const std::optional<RayHit> wall = Use<Physics>().Raycast(outwards, INFINITE, walls, Among::Scenery);
            EXPECT_TRUE(wall && land.Contains({wall->point.x, wall->point.z}))
                << heading << " degrees, " << height << " m up";
        }

    // The survivor meets them too, walking into the middle of each side from wherever it can stand there.
    constexpr float SHORT_OF_THE_WALL = 1.5f;
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 out = Euler(0, heading, 0) * FORWARD;
        const std::optional<RayHit> wall =
            Use<Physics>().Raycast({{land.Center().x, 0, land.Center().y}, out}, INFINITE, walls, Among::Scenery);
        ASSERT_TRUE(wall) << heading << " degrees";
        // Measured outwards from the middle, with a wall at 500 the player is put down at 498.5
        // and told to walk to 508.5. Feet that end at 499.6 give -0.4 and pass; zero or more means
        // that the wall let the player through.
        const Vec3 inside = wall->point - out * SHORT_OF_THE_WALL;
        const std::optional<RayHit> ground =
            Use<Physics>().Raycast({{inside.x, 400, inside.z}, -UP}, INFINITE, Layers::shootableMask, Among::Scenery);
        ASSERT_TRUE(ground) << heading << " degrees";
        game.player.PlaceAt(ground->point, heading);
        (void)game.player.WalkTo(ground->point + out * 10.0f, 0.5f, 4);
        const Vec3 feet = game.player.Feet();
        EXPECT_LT(Dot(feet - wall->point, out), 0)
            << heading << fmt::format(" degrees, at ({:.1f}, {:.1f}, {:.1f})", feet.x, feet.y, feet.z);
    }
}

// The scene's name becomes the end of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ZoneMaps,
                         testing::Values(Scene::Scene_Encounter_01, Scene::Scene_Encounter_02, Scene::Scene_Horde_01,
                                         Scene::Scene_Horde_02),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

// A different seed must not change the map, while the two scenes of a pair must differ under the
// same seed. Each game is a temporary that is gone before the next one starts. Comparing inside
// EXPECT_TRUE keeps the binary description out of the failure message.
TEST(ZoneMapBuilds, AreTheSameForEveryPlayerAndDifferBetweenEditions) {
    for (const auto& [first, second] : {std::pair{Scene::Scene_Encounter_01, Scene::Scene_Encounter_02},
                                        std::pair{Scene::Scene_Horde_01, Scene::Scene_Horde_02}}) {
        const std::string built = SurveyedGame(first, 1).description;
        EXPECT_TRUE(SurveyedGame(first, 2).description == built) << EnumName(first);
        EXPECT_FALSE(SurveyedGame(second, 1).description == built) << EnumName(second);
    }
}

} // namespace
} // namespace kelmar
