/*
 * Writes this peer's containers, doors and infected as plain text, so that comparing worlds is
 * comparing strings; the order in which objects are found is part of the result.
 */
#include "play/together/room_state.h"

#include "platform/core/door.h"
#include "support/zone_game.h"
#include "zone/infected/enemy.h"
#include "zone/infected/enemy_controller.h"
#include "zone/infected/enemy_health.h"
#include "zone/loot/lootable.h"
#include "zone/world/door.h"

namespace kelmar {

Json ContainersHere() {
    std::string text;
    for (const Ref<Lootable>& container : FindAll<Lootable>())
        if (!container->itemsInContainer.empty())
            text += fmt::format("{}:{}", container->refNumber, container->itemsInContainer);
    return text;
}

Json DoorsHere() {
    std::string text;
    // Doors carry no number here, so position alone identifies them: "-o-" means that the second
    // of three is open.
    for (const Ref<Door>& door : FindAll<Door>()) text += door->IsOpen() ? 'o' : '-';
    return text;
}

Json InfectedHere() {
    std::string text;
    for (const Ref<EnemyController>& infected : LivingInfected())
        text += fmt::format("{}:{} ", infected->enemy->name, infected->EnemyHealth->currentHealth);
    return text;
}

} // namespace kelmar
