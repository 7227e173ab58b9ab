#pragma once

#include <functional>

#include "platform/core/height_map.h"
#include "platform/physics/physics.h"
#include "support/test_world.h"

namespace kelmar {

/// A test world with physics, and quick ways to furnish it.
class PhysicsWorld : public TestWorld {
public:
    /// A box between two corners, below `scenery`.
    Object& AddBlock(Vec3 min, Vec3 max, std::string name = "Block") {
        Object& block = scenery.AddChild(std::move(name), {(min + max) * 0.5f});
        block.Add<BoxCollider>(max - min);
        return block;
    }

    /// Its top is at height 0, round the origin.
    Object& AddFloor(float size = 40) { return AddBlock({-size / 2, -1, -size / 2}, {size / 2, 0, size / 2}, "Floor"); }

    /// A slab whose top rises along +z from `foot`.
    Object& AddRamp(Vec3 foot, float degrees, float length, float width = 4) {
        Object& ramp = scenery.AddChild("Ramp", {foot, Euler(-degrees, 0, 0)});
        ramp.Add<BoxCollider>(Vec3{width, 0.4f, length}, Vec3{0, -0.2f, length / 2});
        return ramp;
    }

    /// From the origin along +x and +z, with a sample every 2 m.
    Asset<HeightMap> AddGround(int size, const std::function<float(float x, float z)>& heightAt) {
        HeightMap map(size / 2 + 1, 2);
        for (int z = 0; z < map.samples; ++z)
            for (int x = 0; x < map.samples; ++x)
                map.Sample(x, z) = heightAt(static_cast<float>(x) * 2, static_cast<float>(z) * 2);
        Asset<HeightMap> ground = MakeAsset(std::move(map));
        scenery.AddChild("Ground").Add<HeightMapCollider>(ground);
        return ground;
    }

    /// Rolling ground with slopes of up to about 25 degrees.
    static float Hills(float x, float z) { return 6 * Noise({x / 40, z / 40}) + 0.5f * Noise({x / 7, z / 7}, 1); }

    Physics& physics = world.Provide<Physics>(world);
    Object& scenery = world.Create("Scenery");
};

} // namespace kelmar
