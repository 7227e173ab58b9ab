#pragma once

#include <span>
#include <vector>

#include "platform/animation/pose_mixer.h"
#include "platform/core/object.h"

namespace kelmar {

/// The objects and components that one animator's slots stand for, looked up once, with the values they had then.
class PoseTargets {
public:
    PoseTargets(Object& root, const std::vector<PoseSlot>& slots);

    std::span<const PoseMixer::Mixed> Rest() const { return rest; }
    /// A slot that no clip moves any more goes back to rest once, and is then left to others.
    void Write(std::span<const PoseMixer::Mixed> pose);

private:
    struct Target {
        /// An `Object`, or the component that the channel names.
        Ref<Referable> holder;
        Channel channel;
        bool moved = false;
    };

    std::vector<Target> targets;
    std::vector<PoseMixer::Mixed> rest;
};

} // namespace kelmar
