/*
 * Applies a consumable to the local survivor's health and forwards slot removal to the shared
 * inventory. A use passes its checks first, then heals, takes one unit by id and plays the sound,
 * so a refused use costs nothing.
 */
#include "survivor/items/item.h"

#include "common/audio/audio_manager.h"
#include "common/language/languages.h"
#include "common/messages/global_messages.h"
#include "platform/core/door.h"
#include "survivor/items/inventory.h"
#include "survivor/stats/player_stats.h"
#include "zone/game/tags.h"

namespace kelmar {
namespace {

constexpr int NOT_INJURED_SECONDS = 2;
constexpr std::pair<std::string_view, float> HEALING[] = {
    {"bandages", 10}, {"painkillers", 20}, {"adrenalineInjector", 50}};

} // namespace

void Item::Use() const {
    const Ref<Object> avatar = FindByName(Tags::MY_PLAYERAVATAR);
    if (type != Type::Consumable || !avatar) return;
    const Ref<PlayerStats> stats = avatar->Get<PlayerStats>();
    if (stats->IsHealthMaximum()) {
        GlobalMessages::instance->DisplayMessageTopPopup(Languages::Language->YouAreNotInjured, NOT_INJURED_SECONDS);
        return;
    }
    // An id without an entry restores nothing, yet the unit below is still taken; `bandages`
    // restores 10.
    for (const auto& [remedy, health] : HEALING)
        if (remedy == id) stats->RegenerateHealth(health);
    Inventory::instance->Consume(id, 1);
    AudioManager::instance->PlaySFX(AudioManager::CONSUME + id);
}

void Item::RemoveFromInventory(int index) {
    Inventory::instance->Remove(index);
}

} // namespace kelmar
