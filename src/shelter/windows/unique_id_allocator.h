#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// Says in the log how many containers the scene holds when it starts. It changes nothing: the containers are
/// numbered by the scene's builder.
class UniqueIDAllocator final : public Component {
public:
    void OnCreate() override;
};

} // namespace kelmar
