/*
 * Checks for each listed prop that standing on it does not keep a survivor out of the infected's
 * reach. The test gathers the props of that name from the map, nearest first, and takes the first
 * with a top to stand on and places from which infected can walk to it. It puts the player on top,
 * spawns up to three walkers at those places and passes as soon as health drops.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/physics/shape.h"
#include "support/zone_game.h"
#include "zone/game/layers.h"
#include "zone/infected/enemy_controller.h"

namespace kelmar {
namespace {

// The name has to equal that of the map's object exactly, or the prop is not found.
struct Perch {
    Scenes::Scene scene;
    const char* prop;
};

class Perches : public testing::TestWithParam<Perch> {};

// A survivor who has got up on top of it, with infected after him, is not safe there.
TEST_P(Perches, KeepNoSurvivorOutOfTheInfectedsReach) {
    constexpr int ROUND = 3;
    constexpr float AWAY = 7;
    constexpr double SECONDS = 25;
    ZoneGame game;
    game.Enter(GetParam().scene, ROUND);
    std::vector<Ref<Object>> props;
    for (const Ref<Collider>& collider : FindByName("Map")->GetAllInChildren<Collider>()) {
        Object& object = collider->GetObject();
        if (object.Name() != GetParam().prop || collider->IsTrigger()) continue;
        // An object with several colliders turns up once for each of them, but is listed once.
        if (std::ranges::none_of(props, [&](const Ref<Object>& each) { return each.Get() == &object; }))
            props.push_back(object);
    }
    std::ranges::sort(props, {},
                      [&](const Ref<Object>& prop) { return Distance(prop->Position(), game.player.Feet()); });
    // The nearest one on the infected's side of any wall, with its top and their places round it.
    std::optional<Vec3> top;
    std::vector<Vec3> coming;
    for (const Ref<Object>& prop : props) {
        const Vec3 middle = prop->Position();
        // Ends as the top of the highest collider's bounds, which can lie above the surface at the
        // middle, so a ray then looks for that surface. With the origin at 0 and a top of 1.5 it
        // runs from 1.55 down to -0.05.
        float highest = middle.y;
        for (const Ref<Collider>& part : prop->GetAll<Collider>())
            highest = std::max(highest, BoundsOf(part->WorldShape()).max.y);
        // Beneath any roof over it.
        const auto hit = Use<Physics>().Raycast({{middle.x, highest + 0.05f, middle.z}, -UP}, highest - middle.y + 0.1f,
                                                Layers::shootableMask);
        if (!hit) continue;
        coming.clear();
        // Looks in up to twelve directions, 30 degrees apart, and stops at three places. Each may
        // lie up to 5 from a point 7 away, so none comes closer than 2 to the top.
        for (int bearing = 0; bearing < 360 && coming.size() < 3; bearing += 30) {
            const Vec3 wanted = hit->point + Euler(0, static_cast<float>(bearing), 0) * FORWARD * AWAY;
            const std::optional<Vec3> at = Use<Navigation>().NearestPoint(wanted, AWAY - 2);
            if (at && Use<Navigation>().CanWalk(*at, middle, 2)) coming.push_back(*at);
        }
        if (coming.empty()) continue;
        // Set only when there are places to come from too, so the check after the loop covers
        // both.
        top = hit->point;
        break;
    }
    ASSERT_TRUE(top) << "none in the map that the infected can walk up to";
    game.player.PlaceAt(*top, 0);
    for (const Vec3& at : coming) SpawnInfected(content::InfectedType::Walker, at, HeadingTo(at, *top));
    const float whole = Health();
    // Ends at the first loss of health. The message gives the height of the feet above the top,
    // which shows whether the survivor was still up there.
    EXPECT_TRUE(game.RunUntil([&] { return Health() < whole; }, SECONDS))
        << fmt::format("unhurt {:.1f} m up", game.player.Feet().y - top->y);
}

INSTANTIATE_TEST_SUITE_P(
    , Perches,
    testing::Values(
        Perch{Scenes::Scene::Scene_Encounter_01, "Hatchback"}, Perch{Scenes::Scene::Scene_Horde_01, "Saloon"},
        Perch{Scenes::Scene::Scene_Horde_01, "Van"}, Perch{Scenes::Scene::Scene_Horde_01, "Jeep"},
        Perch{Scenes::Scene::Scene_Encounter_01, "CrateStack"}, Perch{Scenes::Scene::Scene_Horde_01, "Pipes"},
        Perch{Scenes::Scene::Scene_Horde_01, "WoodCrate"}, Perch{Scenes::Scene::Scene_Horde_01, "Barrier"},
        Perch{Scenes::Scene::Scene_Encounter_01, "Pickup"}, Perch{Scenes::Scene::Scene_Encounter_01, "Bus"},
        Perch{Scenes::Scene::Scene_Encounter_01, "Tractor"}, Perch{Scenes::Scene::Scene_Encounter_01, "Bed"},
        Perch{Scenes::Scene::Scene_Encounter_01, "Table"}, Perch{Scenes::Scene::Scene_Encounter_01, "Boulder"}),
    [](const testing::TestParamInfo<Perch>& info) {
        // Test names may hold only letters, digits and underscores, so the prop names have to keep
        // to these.
        return std::string(EnumName(info.param.scene)) + "_" + info.param.prop;
    });

} // namespace
} // namespace kelmar
