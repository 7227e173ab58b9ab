#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// Marks the local player's avatar.
class MyPlayer final : public Component {
public:
    /// Where the local player is: the avatar, and after death its ragdoll. Empty before there is an avatar.
    static inline Ref<Object> trans;
    static inline bool isDead = false;

    void OnCreate() override {
        trans = GetObject();
        isDead = false;
    }
};

} // namespace kelmar
