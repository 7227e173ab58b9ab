/*
 * Turns a finished layout into scene objects, spread over several steps of the scene that share
 * one builder. Lots come first because their sites may plant trees, which the builder collects
 * with the layout's own until the terrain takes them all. Countryside, terrain, unseen walls and
 * gameplay spots follow. Static meshes are batched and the walkable surface is built once all
 * those objects exist.
 */
#include "content/maps/map_builder.h"

#include "content/buildings/site.h"
#include "content/maps/ribbons.h"
#include "content/nature/environment.h"
#include "content/zone/placing.h"
#include "platform/core/world.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_combining.h"
#include "zone/game/layers.h"

namespace kelmar::content::maps {
namespace {

using buildings::Grown;

constexpr size_t LOTS_PER_STEP = 12;
constexpr float BATCH_CELL = 20;
constexpr float POLE_SPACING = 32;
constexpr float LOWEST = -10, HIGHEST = 300;

/// One map while it is being built; the scene's steps share it.
class MapBuilder {
public:
    // The layout is shared and constant, so the trees are copied into a list that can grow.
    MapBuilder(Object& target, Asset<MapLayout> laidOut)
        : root(target), layout(std::move(laidOut)), plan(layout->plan), trees(layout->trees) {}

    void AddLots(size_t first) {
        const buildings::Surroundings land{[this](Vec2 point) { return layout->HeightAt(point); },
                                           [this](const TerrainTree& tree) { trees.push_back(tree); }};
        for (size_t i = first; i < std::min(first + LOTS_PER_STEP, plan.lots.size()); ++i) {
            const Lot& lot = plan.lots[i];
            Object& object =
                root->AddChild(lot.blueprint.name, {Raised(lot.at, LevelOf(lot)), Euler(0, lot.heading, 0)});
            // The seed holds the map's seed in its upper half and the lot's index in the whole
            // plan in its lower one. Each lot so has its own, whatever LOTS_PER_STEP is, but
            // inserting a lot into the plan changes the seeds of all that follow.
            buildings::Site site(object, lot.Size(), lot.danger, uint64_t{layout->seed} << 32 | i, land);
            lot.blueprint.build(site);
            site.Complete();
        }
    }

    void AddCountryside() {
        AddRoads(*root, *layout);
        AddRiver(*root, *layout);
        Object& country = root->AddChild("Countryside");
        int variant = 0;
        for (const Boulder& boulder : layout->boulders) {
            const Vec3 normal = layout->NormalAt(boulder.at);
            // Sunk along the slope's normal by 15% of the prop's top: 0.3 m for one that reaches
            // up 2 m.
            const Vec3 sunk = layout->Ground(boulder.at) - normal * (PropBounds(boulder.prop).max.y * 0.15f);
            Object& placed = AddProp(country, boulder.prop, sunk, boulder.heading, ++variant);
            // The heading turns the boulder first and the tilt then lays it against the slope; the
            // other way round it would turn about a leaning axis.
            placed.SetRotation(FromToRotation(UP, normal) * placed.Rotation());
        }
        for (const std::vector<Vec2>& line : plan.powerLines) AddPowerLine(country, PolesAlong(line));
    }

    /// After the lots, which plant their gardens.
    void AddTerrain() {
        // Trees are at points of the plan, but the terrain starts at the corner of the margin:
        // with a margin of 100, a tree at (10, 20) moves to (110, 120). This must run only once,
        // and the trunks have to be added before the list is moved away below.
        for (TerrainTree& tree : trees) tree.position += plan.margin;
        const Asset<HeightMap> heights(layout, &layout->heights);
        Object& ground = root->AddChild("Terrain", {Raised(layout->Land().min)}).SetLayer(Layers::SHOOTABLE);
        ground.Add<HeightMapCollider>(heights);
        AddTrunks(ground, *heights, trees);
        ground.Add<Terrain>(MakeAsset(
            TerrainData{heights, layout->colors, MeadowMaterial(), layout->grass, LoadTreeKinds(), std::move(trees)}));
    }

    /// They stop walkers and whatever is thrown or falls, but neither shots nor the camera. Not on the default layer:
    /// survivors pass through that, so that what they throw can start inside them.
    void AddBounds() {
        constexpr float THICKNESS = 10;
        Object& walls = root->AddChild("Bounds", {Raised(Playable().Center())}).SetLayer(Layers::IGNORE_RAYCAST);
        // One width serves all four walls, as the playable area is a square.
        const float width = Playable().Size().x;
        for (const float heading : {NORTH, EAST, SOUTH, WEST}) {
            const Quat turn = Euler(0, heading, 0);
            // The inner faces lie on the edge of the playable area, and the extra length closes
            // the corners. For a width of 180, each wall is 200 long and its middle is 95 from the
            // centre, so it begins at 90.
            walls.Add<BoxCollider>(Vec3{width + 2 * THICKNESS, HIGHEST - LOWEST, THICKNESS},
                                   turn * Vec3{0, (HIGHEST + LOWEST) / 2, (width + THICKNESS) / 2}, turn);
        }
    }

    void AddGameplay() {
        Object& spots = root->AddChild("Gameplay");
        for (const Start& start : plan.starts) AddRespawnPoint(spots, start.list, Standing(start.at), start.heading);
        for (const Vec2& exit : plan.exits) AddExit(spots, layout->Ground(exit));
        for (const Vec2& drop : plan.airDrops) AddAirDropPoint(spots, Standing(drop));
        for (const Vec2& spawn : plan.hordeSpawns) AddHordeSpawn(spots, Standing(spawn));
        for (const Nest& nest : plan.nests) AddNest(spots, nest);
        // Only the radiation path may follow this, since maps without a cloud leave here.
        if (!plan.cloud) return;
        const std::array<Vec2, 3>& starts = plan.cloud->starts;
        AddRadiationPath(spots, {Raised(starts[0]), Raised(starts[1]), Raised(starts[2])}, Raised(plan.cloud->end));
    }

    void AddNavigation(SceneBuild& scene, const std::string& name) {
        // Stays 1 m clear of the walls, which are not on the layer asked for below. The plan needs
        // at least one start, as the first is read unchecked.
        const Rect area = Grown(Playable(), -1);
        root->Add<NavSurface>(NavSurfaceSettings{.name = name,
                                                 .layers = scene.world.LayerMaskOf({Layers::SHOOTABLE}),
                                                 .area = {Raised(area.min, LOWEST), Raised(area.max, HIGHEST)},
                                                 .start = layout->Ground(plan.starts.front().at)})
            .Build(scene);
    }

    const Ref<Object> root;

private:
    // The margin is not part of it: a size of 1000 with bounds of 40 gives 40 to 960 on both axes.
    Rect Playable() const { return Grown({Vec2{0}, Vec2{plan.size}}, -plan.bounds); }

    /// Clear of any road or paving there.
    Vec3 Standing(Vec2 point) const { return layout->Ground(point) + UP * buildings::STAIN_LIFT; }

    /// What stands in the river, or reaches out over it from the bank, is as high as the ground in front of it.
    float LevelOf(const Lot& lot) const {
        const Vec2 ahead = PlanOf(Euler(0, lot.heading, 0) * FORWARD) * (lot.Size().y / 2);
        // The centre and the back edge must both be above the water, which is at 0. A lot 10 m
        // deep at (50, 50) that faces north is tested there and at (50, 45); if either is in the
        // river, it takes the height at (50, 55).
        if (std::min(layout->HeightAt(lot.at), layout->HeightAt(lot.at - ahead)) > 0) return layout->HeightAt(lot.at);
        return layout->HeightAt(lot.at + ahead);
    }

    std::vector<Vec3> PolesAlong(const std::vector<Vec2>& corners) const {
        std::vector<Vec3> poles;
        for (size_t i = 1; i < corners.size(); ++i) {
            // The next stretch begins with the same corner, which would otherwise get two poles.
            if (!poles.empty()) poles.pop_back();
            const int spans = buildings::PiecesOf(Distance(corners[i - 1], corners[i]), POLE_SPACING);
            for (const Vec2& point : buildings::Spread(corners[i - 1], corners[i], spans))
                poles.push_back(layout->Ground(point));
        }
        return poles;
    }

    void AddNest(Object& parent, const Nest& nest) const {
        using enum InfectedType;
        const Vec3 at = layout->Ground(nest.at);
        // More danger means a longer list, of three, four or five kinds. Runners first appear at
        // Medium, brutes and sprinters at High.
        switch (nest.danger) {
            case Danger::Low: return AddInfected(parent, at, nest.family, {{Shambler, 1}, {Walker, 1}, {Lurcher, 1}});
            case Danger::Medium:
                return AddInfected(parent, at, nest.family, {{Shambler, 1}, {Walker, 1}, {Stalker, 1}, {Runner, 1}});
            case Danger::High:
                return AddInfected(parent, at, nest.family,
                                   {{Lurcher, 1}, {Stalker, 1}, {Brute, 1}, {Runner, 1}, {Sprinter, 1}});
        }
    }

    // Must be declared before `plan` and `trees`, which are initialised from it. Holding it also
    // keeps the plan alive for the reference.
    const Asset<MapLayout> layout;
    const MapPlan& plan;
    std::vector<TerrainTree> trees;
};

} // namespace

void BuildMap(SceneBuild& scene, Object& root, const Asset<MapLayout>& layout, const std::string& name) {
    const auto builder = std::make_shared<MapBuilder>(root, layout);
    // With 30 lots there are steps from 0, 12 and 24, and the last one builds six. Each step holds
    // the builder, which therefore lives until the last of them is gone.
    for (size_t first = 0; first < layout->plan.lots.size(); first += LOTS_PER_STEP)
        scene.Then([builder, first](SceneBuild&) { builder->AddLots(first); });
    scene.Then([builder](SceneBuild&) { builder->AddCountryside(); });
    scene.Then([builder](SceneBuild&) {
        builder->AddTerrain();
        builder->AddBounds();
        builder->AddGameplay();
    });
    scene.Then([builder](SceneBuild&) { BatchStaticMeshes(*builder->root, BATCH_CELL); });
    scene.Then([builder, name](SceneBuild& next) { builder->AddNavigation(next, name); });
}

} // namespace kelmar::content::maps
