#pragma once

#include "platform/core/object.h"
#include "platform/physics/listeners.h"

namespace kelmar {

/// An extraction point: the local survivor who stays in its trigger through a countdown leaves with what he carries.
class ExitEncounter final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void SaveAndLeave();

private:
    RoutineHandle countdown;
};

} // namespace kelmar
