/*
 * Shows a vehicle as closed or opened and runs its alarm. InitAlarm may arm it, HandleAlarm then
 * either takes a lock pick or sets the alarm off, and in multiplayer both go through ItemLootSync,
 * which needs the container's refNumber.
 */
#include "zone/loot/car_container.h"

#include "common/audio/audio_manager.h"
#include "common/settings/global_settings.h"
#include "platform/core/door.h"
#include "survivor/items/inventory.h"
#include "zone/loot/item_loot_sync.h"

namespace kelmar {
namespace {

constexpr int ONE_ALARM_IN = 3;
constexpr int ALARM_SECONDS = 20;
constexpr char LOCK_PICKS[] = "lockPicks";

} // namespace

void CarContainer::ShowLook(bool opened) const {
    // Both levels change together, or the look would depend on the viewer's distance.
    for (const Ref<Object>& level : {carLOD0, carLOD1}) {
        level->Child(0)->SetActive(!opened);
        level->Child(1)->SetActive(opened);
    }
}

void CarContainer::InitAlarm() {
    // Only a roll of 0 arms the car. The outcome is passed on rather than rolled by each peer,
    // since separate rolls could differ.
    if (Random::Range(0, ONE_ALARM_IN) != 0) return;
    if (GlobalSettings::isMultiplayer)
        Find<ItemLootSync>()->ActivateCarAlarm(refNumber);
    else
        ActivateAlarm();
}

void CarContainer::HandleAlarm() {
    if (!alarmActive) return;
    if (Inventory::instance->IsItemAvailable(LOCK_PICKS)) {
        Inventory::instance->Consume(LOCK_PICKS, 1);
        AudioManager::instance->PlaySfxUI(AudioManager::REMOVE_ITEM);
    } else if (GlobalSettings::isMultiplayer) {
        Find<ItemLootSync>()->StartCarAlarm(refNumber);
    } else {
        StartAlarm();
    }
}

void CarContainer::StartAlarm() {
    AudioManager::instance->PlaySoundLoop(carAlarmClip, GetObject().Position(), ALARM_SECONDS);
    // Disarmed once it has sounded, so that a later opening stays quiet.
    alarmActive = false;
}

} // namespace kelmar
