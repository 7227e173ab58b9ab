#pragma once

#include <vector>

#include "content/people/infected_figure.h"
#include "platform/core/resources.h"

namespace kelmar {
class EnemyRespawnManager;
struct Enemy;
struct Template;
} // namespace kelmar

namespace kelmar::content {

/// The records of assets/infected.json, from the slowest to the fastest. The later ones also see further.
enum class InfectedType { Shambler, Walker, Lurcher, Stalker, Brute, Runner, Sprinter };

Asset<Enemy> LoadInfectedRecord(InfectedType type);
std::vector<Asset<Template>> LoadInfectedTemplates(InfectedFamily family);

/// A zone's spawner, with each family's colours.
EnemyRespawnManager& AddInfectedSpawner(Object& object);

/// Registers the records and the templates.
void AddInfectedContent(Resources& resources);

} // namespace kelmar::content
