#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace kelmar {

/// Notices, once a physics step, what has entered and left each trigger.
class TriggerWatch {
public:
    explicit TriggerWatch(const Physics& owner) : physics(owner) {}

    /// Until it is no running trigger any more.
    void Watch(Collider& trigger);
    void Step();

private:
    struct Watched {
        Ref<Collider> trigger;
        std::vector<Ref<Collider>> visitors;
    };
    struct Crossing {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        bool entered;
    };

    std::vector<Ref<Collider>> VisitorsOf(const Collider& trigger) const;

    const Physics& physics;
    std::vector<Watched> watched;
};

} // namespace kelmar
