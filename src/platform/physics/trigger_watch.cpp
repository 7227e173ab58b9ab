/*
 * Turns overlaps into enter and exit events, once for each call of `Step`. A watched trigger keeps
 * the visitors that the last step found, and the next step compares them with a fresh list and
 * gathers the differences as crossings. Listeners are told only after all the triggers have been
 * compared, since their code may watch further triggers and so change the list that the comparison
 * runs through.
 */
#include "platform/physics/trigger_watch.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/listeners_of.h"

namespace kelmar {
namespace {

bool IsPresent(const Ref<Collider>& collider) {
    return collider && collider->IsRunning() && !collider->IsAwaitingDestruction();
}

bool Holds(const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
    return std::find(list.begin(), list.end(), collider) != list.end();
}

} // namespace

void TriggerWatch::Watch(Collider& trigger) {
    // A trigger that is watched again starts with no visitors, so whoever is still inside counts
    // as entering once more.
    std::erase_if(watched, [&](const Watched& each) { return each.trigger.Get() == &trigger; });
    watched.push_back({trigger, {}});
}

std::vector<Ref<Collider>> TriggerWatch::VisitorsOf(const Collider& trigger) const {
    // A river is made of triggers that nobody listens to, and they must not have every wader posed.
    if (!trigger.GetObject().GetInParents<TriggerListener>()) return {};

    const ColliderShape shape = trigger.WorldShape();
    std::vector<Collider*> near;
    // The index only narrows the choice by bounds and layers. The shape test below decides.
    physics.Index().GatherMoving(BoundsOf(shape), physics.LayersCollidingWith(trigger.GetObject().Layer()), near);
    std::vector<Ref<Collider>> visitors;
    for (Collider* each : near)
        if (!each->IsTrigger() && &each->GetObject() != &trigger.GetObject() &&
            geometry::Intersect(shape, each->WorldShape()))
            visitors.emplace_back(each);
    return visitors;
}

void TriggerWatch::Step() {
    std::erase_if(watched, [](const Watched& each) { return !IsPresent(each.trigger) || !each.trigger->IsTrigger(); });

    std::vector<Crossing> crossings;
    for (Watched& each : watched) {
        std::vector<Ref<Collider>> visitors = VisitorsOf(*each.trigger);
        // If A and B were inside and now B and C are, this notes that A left and then that C
        // entered. B is in both lists and gives nothing.
        for (const Ref<Collider>& earlier : each.visitors)
            if (!Holds(visitors, earlier)) crossings.push_back({each.trigger, earlier, false});
        for (const Ref<Collider>& visitor : visitors)
            if (!Holds(each.visitors, visitor)) crossings.push_back({each.trigger, visitor, true});
        each.visitors = std::move(visitors);
    }

    for (const Crossing& crossing : crossings) {
        // Tested again for each crossing, since a listener told earlier in this loop may have
        // destroyed either collider. A visitor that is gone therefore causes no exit event.
        if (!IsPresent(crossing.trigger) || !IsPresent(crossing.visitor)) continue;
        TellListeners<TriggerListener>(*crossing.trigger, [&](TriggerListener& listener) {
            if (crossing.entered)
                listener.OnTriggerEnter(*crossing.visitor);
            else
                listener.OnTriggerExit(*crossing.visitor);
        });
    }
}

} // namespace kelmar
