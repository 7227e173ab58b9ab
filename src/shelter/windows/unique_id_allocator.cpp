/*
 * Counts the scene's `Lootable` components, inactive ones included, and logs the number on
 * creation.
 */
#include "shelter/windows/unique_id_allocator.h"

#include "platform/core/door.h"
#include "platform/core/log.h"
#include "zone/loot/lootable.h"

namespace kelmar {

void UniqueIDAllocator::OnCreate() {
    Log::Info("Containers in the scene: {}", FindAll<Lootable>(Search::IncludeInactive).size());
}

} // namespace kelmar
