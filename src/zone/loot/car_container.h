#pragma once

#include "zone/loot/lootable.h"

namespace kelmar {

/// A parked vehicle. One in three has an alarm, which a lock pick keeps quiet.
class CarContainer final : public Lootable {
public:
    CarContainer() { containerType = ContainerType::vehicle; }

    void EmptyState() override { OpenState(); }
    void OpenState() override { ShowLook(true); }
    void CloseState() override { ShowLook(false); }

    /// Arms it by chance, on every peer.
    void InitAlarm();
    void ActivateAlarm() { alarmActive = true; }
    /// When the local player has opened it.
    void HandleAlarm();
    void StartAlarm();

    /// Its levels of detail. Child 0 of each is the closed look, child 1 the opened one.
    Ref<Object> carLOD0, carLOD1;
    Asset<SoundClip> carAlarmClip;
    bool alarmActive = false;

private:
    void ShowLook(bool opened) const;
};

} // namespace kelmar
