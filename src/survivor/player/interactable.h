#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// A door, a container or a pickup.
class Interactable : public Component {
public:
    virtual void Interact() {}
};

} // namespace kelmar
