#pragma once

#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/control.h"

namespace kelmar::ui {

/// Follows each finger from landing to lifting, and tells the listeners that it meets.
class PointerRouter {
public:
    /// `hit` is the object under the touch, if any. A finger that has travelled `dragDistance` pixels is dragging.
    void Route(const Touch& touch, Ref<Object> hit, float dragDistance);
    /// Ends the presses whose objects were hidden, and those of the fingers that are not among `touches` any more.
    void DropStale(const std::vector<Touch>& touches);
    static void RouteWheel(Ref<Object> hit, float notches);

private:
    using Listeners = std::vector<Ref<PointerListener>>;

    struct Finger {
        Pointer pointer;
        /// All on one object.
        Listeners pressed;
        Listeners entered;
        bool dragging = false;
    };

    static void Press(Finger& finger, Listeners listeners);
    static void Release(Finger& finger);
    static void Enter(Finger& finger, Listeners listeners);
    static void OfferDrag(Finger& finger);

    std::map<int, Finger> fingers;
};

} // namespace kelmar::ui
