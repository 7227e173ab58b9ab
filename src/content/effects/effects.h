#pragma once

#include "platform/core/color.h"
#include "platform/core/resources.h"
#include "platform/core/scene_director.h"

namespace kelmar {
class ObjectsPool;
class ParticleEmitter;
} // namespace kelmar

namespace kelmar::content {

/// Registers the impacts, the explosions and the meshes that effects throw.
void AddEffects(Resources& resources);

/// A scene's pools, for `GameManager::Pool`.
ObjectsPool& AddEffectPools(Object& object);

/// Makes `object`, at the muzzle and pointing along the barrel, a flash for `Emit(1)`. `size` is 1 for a rifle.
ParticleEmitter& AddMuzzleFlash(Object& object, float size = 1);

enum class Casing { Pistol, Rifle, Shell };

/// Makes `object` throw one spent case along its forward axis for each `Play()`.
ParticleEmitter& AddCartridgeEject(Object& object, Casing casing);

// Each of these is a new child that plays for as long as it is active.

/// A column of coloured smoke, about `height` metres tall.
Object& AddSignalSmoke(Object& parent, Vec3 position, Color color, float height = 10);
/// A thin grey one, for a chimney or a wreck.
Object& AddChimneySmoke(Object& parent, Vec3 position);
/// Flames, sparks and smoke. `size` is 1 for a camp fire.
Object& AddFire(Object& parent, Vec3 position, float size = 1);
/// For the root of the radioactive cloud: a bank of sickly haze that reaches some 500 m round it, and the dust that
/// drifts past whoever is inside.
Object& AddRadiationCloud(Object& parent);

} // namespace kelmar::content
