#pragma once

#include "platform/ui/text.h"

namespace kelmar {

/// Shows the frames per second. The graphics settings switch its object on and off.
class FrameCounter final : public Component {
public:
    void OnFrame() override;

    Ref<ui::Text> label;

private:
    int frames = 0;
    float seconds = 0;
};

} // namespace kelmar
