#pragma once

#include "survivor/stats/character_stats.h"

namespace kelmar {

class UIManager;

/// A survivor's stats, shown on the HUD's bars. Only the local survivor's are initialised and kept up.
class PlayerStats final : public CharacterStats {
public:
    void Init();
    void SetStats();

    void CheckHealth() override;
    void CheckStamina() override;
    void Die() override;
    void ConsumeStamina(float amount) override;
    void RegenerateStamina() override;
    void RegenerateHealth(float value) override;
    using CharacterStats::TakeDamage;
    /// Can kill.
    void TakeDamage(float damage, Vec3 direction, bool isHeadshot, bool explosion) override;

private:
    Ref<kelmar::UIManager> UIManager;
};

} // namespace kelmar
