/*
 * Passes one physics event to the running listeners on a collider's object and on its body's,
 * guarding each call.
 */
#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/listeners.h"
#include "platform/physics/physics_body.h"

namespace kelmar {

/// Calls `tell` with each running `Listener` on the collider's object and on its body's.
template <class Listener, class Tell>
void TellListeners(const Collider& collider, const Tell& tell) {
    // Gathered before the first call, because a callback may change the objects. Whether a
    // listener still runs is checked just before its turn.
    std::vector<Ref<Listener>> listeners = collider.GetObject().GetAll<Listener>();
    // A body on the same object would have its listeners told twice.
    if (const Ref<PhysicsBody> body = collider.Body(); body && &body->GetObject() != &collider.GetObject())
        for (const Ref<Listener>& each : body->GetObject().GetAll<Listener>()) listeners.push_back(each);

    for (const Ref<Listener>& listener : listeners) {
        const Ref<Component> component = listener.template As<Component>();
        if (component->IsRunning() && !component->IsAwaitingDestruction())
            RunGuarded("a physics callback", [&] { tell(*listener); });
    }
}

} // namespace kelmar
