#include "content/maps/shelter_camp.h"

#include "content/effects/effects.h"
#include "content/kit/palette.h"
#include "content/maps/shelter_layout.h"
#include "content/nature/trees.h"
#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar::content {

ShelterCamp AddShelterCamp(SceneBuild& scene) {
    Object& root = scene.Add("Camp", {{camp::MIDDLE.x, 0, camp::MIDDLE.y}}).SetLayer(Layers::SHOOTABLE);
    const Asset<TerrainData> ground = Load<TerrainData>(camp::TERRAIN);
    Object& terrain = root.AddChild("Terrain", {Vec3{-1, 0, -1} * camp::TERRAIN_REACH}).SetTag(Tags::SAND);
    terrain.Add<Terrain>(ground);
    terrain.Add<HeightMapCollider>(ground->heights);
    // Only the trees that one can walk up to need trunks that stop one.
    std::vector<TerrainTree> near;
    std::ranges::copy_if(ground->trees, std::back_inserter(near), [](const TerrainTree& tree) {
        return camp::BeyondFence(tree.position - camp::TERRAIN_REACH) < 1;
    });
    AddTrunks(terrain, *ground->heights, near);
    camp::AddGrounds(root);
    Object& messageBoard = root.AddChild("MessageBoard", camp::MESSAGE_BOARD.Placed());
    // Rising behind the board, so that the news is seen to be on it.
    Object& smoke = AddSignalSmoke(messageBoard, {0, 0, -1.2f}, palette::AMBER, 7).SetActive(false);
    return {root.WorldPlacement().Point(camp::ARRIVAL.Placed().position), camp::ARRIVAL.heading, messageBoard,
            root.AddChild("StatisticsBoard", camp::STATISTICS_BOARD.Placed()), smoke};
}

} // namespace kelmar::content
