#include "platform/ui/pointer_router.h"

#include "platform/ui/canvas.h"

namespace kelmar::ui {
namespace {

using Listeners = std::vector<Ref<PointerListener>>;

Listeners ListenersOn(const Object& object) {
    Listeners listeners = object.GetAll<PointerListener>();
    std::erase_if(listeners, [](const Ref<PointerListener>& each) { return !each->IsRunning(); });
    return listeners;
}

Listeners NearestListeners(Ref<Object> object) {
    for (; object; object = object->Parent())
        if (Listeners listeners = ListenersOn(*object); !listeners.empty()) return listeners;
    return {};
}

/// From the object upwards.
Listeners AllListeners(Ref<Object> object) {
    Listeners all;
    for (; object; object = object->Parent())
        for (const Ref<PointerListener>& listener : ListenersOn(*object)) all.push_back(listener);
    return all;
}

void Tell(const Listeners& listeners, void (PointerListener::*news)(const Pointer&), const Pointer& pointer) {
    for (const Ref<PointerListener>& listener : listeners)
        if (listener) RunGuarded("a pointer listener", [&] { (listener.Get()->*news)(pointer); });
}

bool IsWithinReach(const Ref<PointerListener>& listener) {
    if (!listener || !listener->IsRunning()) return false;
    for (Ref<Object> each = listener->GetObject(); each; each = each->Parent()) {
        const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
        if (!group) continue;
        if (!group->blocksInput || group->alpha <= 0) return false;
        if (group->IgnoresParentGroups()) break;
    }
    return true;
}

Listeners Without(Listeners listeners, const Listeners& others) {
    for (const Ref<PointerListener>& other : others) std::erase(listeners, other);
    return listeners;
}

} // namespace

void PointerRouter::Route(const Touch& touch, Ref<Object> hit, float dragDistance) {
    const bool begins = touch.stage == Touch::Stage::Began;
    if (!begins && !fingers.contains(touch.fingerId)) return;
    Finger& finger = fingers[touch.fingerId];
    finger.pointer = {touch.fingerId, touch.position, begins ? Vec2{0} : touch.delta,
                      begins ? touch.position : finger.pointer.pressPosition};

    Enter(finger, AllListeners(hit));
    if (begins) {
        finger.dragging = false;
        Press(finger, NearestListeners(hit));
    } else if (touch.delta != Vec2{0}) {
        if (!finger.dragging && Distance(touch.position, finger.pointer.pressPosition) > dragDistance)
            OfferDrag(finger);
        Tell(finger.pressed, &PointerListener::OnPointerMove, finger.pointer);
    }
    if (touch.stage != Touch::Stage::Ended && touch.stage != Touch::Stage::Canceled) return;

    const Listeners pressed = finger.pressed;
    const bool clicks = touch.stage == Touch::Stage::Ended && !finger.dragging && pressed == NearestListeners(hit);
    Release(finger);
    if (clicks) Tell(pressed, &PointerListener::OnPointerClick, finger.pointer);
    Enter(finger, {});
    fingers.erase(touch.fingerId);
}

void PointerRouter::DropStale(const std::vector<Touch>& touches) {
    for (auto entry = fingers.begin(); entry != fingers.end();) {
        Finger& finger = entry->second;
        const bool down = std::any_of(touches.begin(), touches.end(),
                                      [&](const Touch& touch) { return touch.fingerId == finger.pointer.fingerId; });
        if (!down || (!finger.pressed.empty() && !IsWithinReach(finger.pressed[0]))) Release(finger);
        Listeners reachable = finger.entered;
        std::erase_if(reachable, [&](const Ref<PointerListener>& each) { return !down || !IsWithinReach(each); });
        Enter(finger, std::move(reachable));
        entry = down ? std::next(entry) : fingers.erase(entry);
    }
}

void PointerRouter::RouteWheel(Ref<Object> hit, float notches) {
    for (const Ref<PointerListener>& listener : AllListeners(hit))
        if (listener->TakesWheel(notches)) return;
}

void PointerRouter::Press(Finger& finger, Listeners listeners) {
    Release(finger);
    finger.pressed = std::move(listeners);
    Tell(finger.pressed, &PointerListener::OnPointerDown, finger.pointer);
}

void PointerRouter::Release(Finger& finger) {
    Tell(std::exchange(finger.pressed, {}), &PointerListener::OnPointerUp, finger.pointer);
}

void PointerRouter::Enter(Finger& finger, Listeners listeners) {
    if (listeners == finger.entered) return;
    const Listeners before = std::exchange(finger.entered, std::move(listeners));
    Tell(Without(before, finger.entered), &PointerListener::OnPointerExit, finger.pointer);
    Tell(Without(finger.entered, before), &PointerListener::OnPointerEnter, finger.pointer);
}

void PointerRouter::OfferDrag(Finger& finger) {
    if (finger.pressed.empty() || !finger.pressed[0]) return;
    Object& pressed = finger.pressed[0]->GetObject();
    for (const Ref<PointerListener>& listener : AllListeners(pressed)) {
        if (!listener->TakesDrag(finger.pointer)) continue;
        finger.dragging = true;
        if (&listener->GetObject() != &pressed) Press(finger, ListenersOn(listener->GetObject()));
        return;
    }
}

} // namespace kelmar::ui
