/*
 * Checks that agents find and follow routes over a walkable mesh built from the scene's colliders.
 * Yard extends the physics world with a Navigation, agents and ready-made rooms; a test places its
 * scenery, calls Build, gives agents their destinations and then runs time. Planning takes place
 * in later frames, so a path's status right after SetDestination is provisional. The last tests
 * question the mesh directly and follow its cache file through damage and change.
 */
#include "platform/navigation/navigation.h"

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "support/log_capture.h"
#include "support/physics_world.h"
#include "support/temp_folder.h"

namespace kelmar {
namespace {

class Yard : public PhysicsWorld {
public:
    // The base class is constructed first, so the world already exists when the Navigation is made
    // from it.
    explicit Yard(NavigationOptions options = {}) : navigation(world.Provide<Navigation>(world, std::move(options))) {}

    // Called once the scenery stands, since the mesh is made from what is there at that moment.
    void Build() { scenery.Add<NavSurface>().Build(); }

    NavAgent& AddAgent(Vec3 position, float speed = 4) {
        auto& agent = world.Create("Agent", {position}).Add<NavAgent>();
        agent.speed = speed;
        // Agents halt within a metre of their goal, which is why arrival is checked with distances
        // of about 1.
        agent.stoppingDistance = 1;
        return agent;
    }

    /// Six metres square round `center`, with a doorway of 1.1 m in the middle of its -z wall. Returns the hinge.
    Object& AddRoom(Vec3 center, float turn = 0) {
        Object& room = scenery.AddChild("Room", {center, Euler(0, turn, 0)});
        for (const float side : {-1.0f, 1.0f}) {
            room.Add<BoxCollider>(Vec3{0.2f, 3, 6}, Vec3{3 * side, 1.5f, 0});
            // Each piece is 2.45 wide and centred 1.775 from the middle, so it spans 0.55 to 3 and
            // the two leave the 1.1 m gap.
            room.Add<BoxCollider>(Vec3{2.45f, 3, 0.2f}, Vec3{1.775f * side, 1.5f, -3});
        }
        room.Add<BoxCollider>(Vec3{6, 3, 0.2f}, Vec3{0, 1.5f, 3});
        // The roof reaches from 2.1 to 3.1 m, so the doorway is exactly as high as the door.
        room.Add<BoxCollider>(Vec3{6.2f, 1, 6.2f}, Vec3{0, 2.6f, 0});
        // The hinge sits at the edge of the gap and the door's box is offset by half its width, so
        // turning this object swings the door open instead of spinning it about its middle.
        Object& hinge = room.AddChild("Door", {{-0.55f, 0, -3}});
        hinge.Add<BoxCollider>(Vec3{1.1f, 2.1f, 0.06f}, Vec3{0.55f, 1.05f, 0});
        hinge.Add<NavObstacle>(Vec3{1.1f, 2.1f, 0.06f}, Vec3{0.55f, 1.05f, 0});
        return hinge;
    }

    Navigation& navigation;
};

Vec3 At(const NavAgent& agent) {
    return agent.GetObject().Position();
}

TEST(Agents, ThreeHundredRetargetedEveryFrameAllGetRoundALongWall) {
    Yard yard;
    yard.AddFloor(160);
    yard.AddBlock({-60, 0, -0.2f}, {60, 3, 0.2f});
    yard.Build();
    std::vector<NavAgent*> agents;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 30; ++column)
            agents.push_back(&yard.AddAgent(Vec3{column - 15, 0, -5 - row}, 3 + static_cast<float>(column % 3)));

    Vec3 target;
    // That is 70 s at 30 frames a second. From the middle it is about 60 m to an end of the wall
    // and 60 m back, and the slowest agent, at 3 m/s, can cover 210 m.
    for (int frame = 0; frame < 70 * 30; ++frame) {
        // The target moves one degree a frame round a circle of radius 3, so no agent ever has the
        // same destination twice in a row.
        target = Vec3{0, 0, 20} + AngleAxis(static_cast<float>(frame), UP) * RIGHT * 3.0f;
        for (NavAgent* agent : agents) {
            agent->SetDestination(target);
            // An agent must not lose its path while the next one is being planned, or constant
            // retargeting would leave it standing.
            ASSERT_EQ(agent->Status(), PathStatus::Complete);
            ASSERT_FALSE(std::abs(At(*agent).z) < 0.2f && std::abs(At(*agent).x) < 60) << "in the wall";
        }
        yard.RunFrames(1, 1 / 30.0);
    }
    for (const NavAgent* agent : agents) {
        // The generous distance leaves room for 300 agents that must also keep 0.3 m apart.
        ASSERT_LT(Distance(At(*agent), target), 12);
        for (const NavAgent* other : agents) ASSERT_TRUE(other == agent || Distance(At(*agent), At(*other)) > 0.3f);
    }
}

TEST(Agents, AreStoppedByADoorOnlyWhileItIsShutAndCarving) {
    for (const bool opens : {true, false}) {
        Yard yard;
        yard.AddFloor();
        Object& door = yard.AddRoom({});
        yard.Build();
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 12; ++i) agents.push_back(&yard.AddAgent({i - 6, 0, -12}));
        const auto inside = [&] {
            return std::count_if(agents.begin(), agents.end(), [](const NavAgent* agent) {
                return std::abs(At(*agent).x) < 3 && std::abs(At(*agent).z) < 3;
            });
        };
        // The first paths are planned while the door does not carve and so lead through it.
        // Carving begins half a second later and has to turn back agents that are already on their
        // way.
        for (NavAgent* agent : agents) agent->SetDestination({0, 0, -0.5f});
        yard.RunFor(0.5);
        door.Get<NavObstacle>()->SetCarving(true);
        yard.RunFor(8);
        EXPECT_EQ(inside(), 0);
        EXPECT_EQ(agents[0]->Status(), PathStatus::Partial);

        // Either change is enough to let all twelve in. In the second case the door stays shut, so
        // the mesh must run through the doorway in spite of the door's collider.
        if (opens)
            door.SetLocalRotation(Euler(0, 89, 0));
        else
            door.Get<NavObstacle>()->SetCarving(false);
        for (NavAgent* agent : agents) agent->SetDestination({0, 0, 1.4f});
        yard.RunFor(10);
        EXPECT_EQ(inside(), 12);
        EXPECT_EQ(agents[0]->Status(), PathStatus::Complete);
    }
}

TEST(Agents, WalkOnTheGroundAtTheirSpeedAndHaltAtTheStoppingDistance) {
    // Both frame rates must give the same walk, within the same tolerances.
    for (const int rate : {20, 144}) {
        Yard yard;
        const Asset<HeightMap> ground = yard.AddGround(128, PhysicsWorld::Hills);
        yard.Build();
        // The height of the hills is not known here, so the start and the goal are taken from the
        // mesh.
        NavAgent& agent = yard.AddAgent(yard.navigation.NearestPoint({10, 0, 10}, 20).value());
        const Vec3 goal = yard.navigation.NearestPoint({70, 0, 90}, 20).value();
        EXPECT_NEAR(goal.y, ground->HeightAt(goal.x, goal.z), 1e-3);
        const float length = Length(Horizontal(goal - At(agent)));
        agent.SetDestination(goal);
        // Without a path the distance must not come out small, or the agent would seem to have
        // arrived already.
        EXPECT_GE(agent.RemainingDistance(), length) << "before it has a path";

        for (int frame = 0; frame < 10 * rate; ++frame) {
            yard.RunFrames(1, 1.0 / rate);
            ASSERT_NEAR(At(agent).y, ground->HeightAt(At(agent).x, At(agent).z), 0.03);
        }
        // The way is about 100 m, and 10 s at 4 m/s make 40 m at most; the expected 39 allows for
        // a little loss.
        EXPECT_NEAR(agent.RemainingDistance(), length - 39, 2);
        EXPECT_LT(Angle(agent.GetObject().Forward(), Horizontal(agent.Velocity())), 10);

        agent.SetStopped(true);
        const Vec3 stoppedAt = At(agent);
        yard.RunFor(1);
        EXPECT_EQ(At(agent), stoppedAt);
        agent.SetStopped(false);
        // About 61 m are left and 20 s are enough for 80 m, so the agent arrives. It halts at 0.9
        // m, just inside the stopping distance, which keeps the last check true.
        yard.RunFor(20, 1.0 / rate);
        EXPECT_NEAR(Length(Horizontal(goal - At(agent))), 0.9f, 0.02);
        EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
    }
}

TEST(Agents, GoOnFromWhereTheGamePutsThemAndTellWhenThereIsNoWay) {
    Yard yard;
    yard.AddFloor();
    yard.AddRoom({});
    yard.AddBlock({10, 0, 10}, {16, 2.5f, 16}, "Container");
    yard.Build();
    NavAgent& agent = yard.AddAgent({4, 0, 0});
    agent.SetDestination({10, 0, 0});
    yard.RunFrames(6);
    // This puts the agent inside the room, behind the wall at x = 3, while its goal lies outside.
    // The old path would lead through that wall; the new one has to go round by the door at -z.
    agent.GetObject().SetPosition({2, 0, 0});
    yard.RunFor(1);
    EXPECT_LT(At(agent).x, 3) << "it must leave by the door";
    yard.RunFor(5);
    EXPECT_LT(Distance(At(agent), {10, 0, 0}), 1);

    // The top of the container cannot be reached from the floor, so the path is partial; the
    // second point is far off the mesh and therefore invalid.
    for (const auto& [point, status] : {std::pair{Vec3{13, 2.5f, 13}, PathStatus::Partial},
                                        {{900, 0, 0}, PathStatus::Invalid},
                                        {{-10, 0, 0}, PathStatus::Complete}}) {
        agent.SetDestination(point);
        EXPECT_EQ(agent.Status(), PathStatus::Complete) << "while it is being planned";
        yard.RunFrames(2);
        EXPECT_EQ(agent.Status(), status);
    }

    const LogCapture log;
    // An infinite goal is refused and logged, and the previous one stays in force: the agent still
    // walks to (-10, 0, 0).
    agent.SetDestination(Vec3{INFINITE});
    EXPECT_FALSE(yard.navigation.NearestPoint(Vec3{INFINITE}, 5));
    EXPECT_EQ(log.Count("not finite"), 2);
    yard.RunFor(8);
    EXPECT_LT(Distance(At(agent), {-10, 0, 0}), 1);
}

TEST(Agents, PassEachOtherAndTheLesserGivesWay) {
    Yard yard;
    yard.AddFloor();
    yard.Build();
    NavAgent& greater = yard.AddAgent({0, 0, -5}, 2);
    NavAgent& lesser = yard.AddAgent({0, 0, 5}, 2);
    // The lower number has precedence, so the other agent, which keeps the default, must do most
    // of the swerving.
    greater.avoidancePriority = 10;
    greater.SetDestination({0, 0, 8});
    lesser.SetDestination({0, 0, -8});
    float greaterDetour = 0, lesserDetour = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        yard.RunFrames(1);
        greaterDetour = std::max(greaterDetour, std::abs(At(greater).x));
        lesserDetour = std::max(lesserDetour, std::abs(At(lesser).x));
        ASSERT_GT(Distance(At(greater), At(lesser)), 0.4f);
    }
    EXPECT_GT(lesserDetour, 2 * greaterDetour);
    // The goal is at 8 and the agent halts up to a metre short of it, so 6.9 leaves 0.1 to spare.
    EXPECT_GT(At(greater).z, 6.9f);
    EXPECT_LT(At(lesser).z, -6.9f);
}

TEST(WalkableMesh, KeepsDoorwaysAtAnyAngleStairsAndSteepHillsButNoSealedPlace) {
    Yard yard;
    yard.AddFloor(100);
    std::vector<Vec3> reachable;
    for (int i = 0; i < 24; ++i) {
        const int row = i / 8;
        // Three rows of eight rooms, 11.13 m apart and each turned 7.5 degrees further than the
        // last, up to 172.5.
        reachable.push_back(Vec3{i % 8, 0, row} * 11.13f - Vec3{42, 0, 40});
        yard.AddRoom(reachable.back(), static_cast<float>(i) * 7.5f);
    }
    // Four steps, each 0.3 high and 0.35 deep; the last one ends in a landing at 1.2 m, where the
    // point below lies.
    for (const float step : {1.0f, 2.0f, 3.0f, 4.0f}) yard.AddBlock({-2, 0, 10 + step * 0.35f}, {2, step * 0.3f, 16});
    reachable.emplace_back(0, 1.2f, 14);
    yard.AddRamp({10, 0, 10}, 40, 12);
    // Eight metres along the 40 degree ramp its surface is 8 * tan(40) = 6.71 m high. The 50
    // degree ramp after it is too steep to walk on.
    reachable.emplace_back(10, 8 * std::tan(Radians(40)), 18);
    yard.AddRamp({20, 0, 10}, 50, 12);
    yard.AddRoom({-20, 0, 20});
    yard.AddBlock({-21, 0, 16.9f}, {-19, 3, 17.1f}, "Bricks in the doorway");
    yard.AddBlock({-10.5f, 0, 9.5f}, {-9.5f, 0.8f, 10.5f}, "Chest");
    yard.Build();

    for (const Vec3& place : reachable) {
        EXPECT_TRUE(yard.navigation.CanWalk({}, place)) << place.x << ", " << place.z;
        const std::vector<Vec3> route = yard.navigation.FindRoute({}, place);
        ASSERT_FALSE(route.empty());
        EXPECT_LT(Distance(route.back(), place), 0.1f);
    }
    // The point lies inside the chest, but the floor beside it is near enough to count.
    EXPECT_TRUE(yard.navigation.CanWalk({}, {-10, 0.4f, 10})) << "the chest";
    EXPECT_FALSE(yard.navigation.CanWalk({}, {20, 7.2f, 16})) << "the steep ramp";
    // The point is 0.3 m from the inner face of the wall. The tolerance that helps with the chest
    // must not reach through to the floor outside.
    EXPECT_FALSE(yard.navigation.CanWalk({}, {-17.4f, 0.5f, 20})) << "just inside the sealed room";
    EXPECT_FALSE(yard.navigation.CanWalk({-20, 0, 20}, {})) << "out of it";
    // The roof's top is at 3.1 m and the floor lies beyond the search radius of 2, so finding
    // anything would mean that roofs are part of the mesh.
    EXPECT_FALSE(yard.navigation.NearestPoint(reachable[0] + UP * 3.1f, 2)) << "a roof";
}

TEST(WalkableMesh, IsBuiltWhileItsSceneLoadsAndCachedByContent) {
    const TempFolder folder;
    Yard yard({.cacheFolder = folder / "cache"});
    const std::filesystem::path file = folder / "cache/yard.navmesh";
    float wallX = 0;
    // The wall's position is captured by reference, so each load builds with its current value.
    const auto buildYard = [&](SceneBuild& scene) {
        Object& level = scene.Add("Level");
        level.Add<BoxCollider>(Vec3{80, 1, 80}, Vec3{0, -0.5f, 0});
        level.AddChild("Wall", {{wallX, 0, 0}}).Add<BoxCollider>(Vec3{2, 6, 10});
        level.Add<NavSurface>(NavSurfaceSettings{.name = "yard"}).Build(scene);
    };
    yard.world.Scenes().Define(0, {"Yard", 1, buildYard});
    // Loads the scene to its end and tells whether the mesh came from the cache. On either way the
    // mesh must be closed at the wall and open 5 m beside it.
    const auto loadsFromCache = [&] {
        const Ref<SceneLoad> load = yard.world.Scenes().Load(0);
        while (load) yard.RunFrames(1);
        EXPECT_FALSE(yard.navigation.NearestPoint({wallX, 0, 0}, 0.5f));
        EXPECT_TRUE(yard.navigation.NearestPoint({wallX + 5, 0, 0}, 0.5f));
        return yard.world.Find<NavSurface>()->WasLoadedFromCache();
    };
    EXPECT_FALSE(loadsFromCache());
    EXPECT_TRUE(loadsFromCache());
    // The name of the surface is unchanged, so only the content can reveal that the cached mesh is
    // out of date. The open point is now where the wall used to stand.
    wallX = -5;
    EXPECT_FALSE(loadsFromCache()) << "stale";

    const std::string sound = ReadFile(file).value();
    std::string flipped = sound;
    flipped[sound.size() / 2] ^= 1;
    // One flipped bit, half a file and an empty file must each lead to a fresh build instead of a
    // broken mesh.
    for (const std::string& damaged : {flipped, sound.substr(0, sound.size() / 2), std::string()}) {
        ReplaceFile(file, damaged);
        EXPECT_FALSE(loadsFromCache());
    }

    // A load that is dropped takes its workers with it.
    yard.world.Scenes().Load(0);
    yard.RunFrames(1);
    // The last rebuild wrote a good cache file, and the load dropped after one frame has not
    // spoilt it.
    EXPECT_TRUE(loadsFromCache());
}

} // namespace
} // namespace kelmar
