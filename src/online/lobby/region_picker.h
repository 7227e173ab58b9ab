#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// Keeps the drop-down on its object and the selected region in step.
class RegionPicker final : public Component {
public:
    void OnFirstFrame() override;
};

} // namespace kelmar
