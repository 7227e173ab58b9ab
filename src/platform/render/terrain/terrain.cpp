/*
 * Draws a terrain by handing its ground, grass and trees to the render queue in turn, and answers
 * height and normal queries straight from the height map. The drawing parts are built on the first
 * Submit, so queries work before anything was drawn. Queries and drawing both start from the
 * object's current position.
 */
#include "platform/render/terrain/terrain.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/render/terrain/forest.h"
#include "platform/render/terrain/grass.h"
#include "platform/render/terrain/ground.h"

namespace kelmar {

struct Terrain::Parts {
    explicit Parts(const TerrainData& data) : ground(data), grass(data, ground), forest(data) {}

    // Members are built in the order of their declaration, so the ground must stand before the
    // grass, whose constructor takes it.
    TerrainGround ground;
    TerrainGrass grass;
    TerrainForest forest;
};

Terrain::Terrain(Asset<TerrainData> terrainData) : data(std::move(terrainData)) {}

// Defaulted here, where Parts is complete, because unique_ptr needs the whole type to delete it.
Terrain::~Terrain() = default;

float Terrain::HeightAt(Vec3 point) const {
    const Vec3 origin = GetObject().Position();
    // The map counts from the terrain's corner: with the object at x = 100, a point at x = 130
    // asks for 30.
    return origin.y + data->heights->HeightAt(point.x - origin.x, point.z - origin.z);
}

Vec3 Terrain::NormalAt(Vec3 point) const {
    const Vec3 origin = GetObject().Position();
    return data->heights->NormalAt(point.x - origin.x, point.z - origin.z);
}

void Terrain::RefreshPrototypes() {
    if (parts) parts->forest.ForgetPhotographs();
}

void Terrain::OnEnable() {
    Drawable::OnEnable();
    if (auto* renderer = GetWorld().TryUse<Renderer>()) renderer->terrain = this;
}

void Terrain::Submit(RenderQueue& queue) {
    if (!parts) parts = std::make_unique<Parts>(*data);
    const Vec3 origin = GetObject().Position();
    parts->ground.Submit(queue, origin, *this);
    parts->grass.Submit(queue, origin, *this, GetWorld().Time().now);
    parts->forest.Submit(queue, origin, *this);
}

} // namespace kelmar
