#pragma once

#include "survivor/stats/character_stats.h"

namespace kelmar {

class NetworkView;

/// Every peer applies every hit to its own copy, so the copies die together.
class EnemyHealth final : public CharacterStats {
public:
    using CharacterStats::TakeDamage;

    void Init();

    void TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool byExplosion) override;
    /// To all peers. `actorNumber` is the local player's, or -1 for damage that is no player's.
    void TakeDamage_Relay(float damage, Vec3 direction, bool isHeadshot, int actorNumber, bool byExplosion);
    void Die() override;

private:
    void RPC_TakeDamage(float damage, Vec3 direction, bool isHeadshot, int actorNumber, bool byExplosion);
    void UseRagdoll() const;

    Ref<NetworkView> PV;
};

} // namespace kelmar
