#pragma once

#include <vector>

#include "platform/core/resources.h"
#include "platform/core/template.h"

namespace kelmar {

struct Enemy;

struct EnemyRespawn {
    Asset<Enemy> enemy;
    int amount = 0;
};

/// A place where infected appear.
class EnemyRespawnPoint final : public Component {
public:
    /// Used in turn.
    std::vector<Asset<Template>> templates;
    /// An expedition spawns each entry's amount. A horde rewrites the amounts: entry 0 is its base type, and entries
    /// 1 to 6 are the types that a round can ask for.
    std::vector<EnemyRespawn> enemyRespawn;
    /// Metres.
    int radius = 5;
};

} // namespace kelmar
