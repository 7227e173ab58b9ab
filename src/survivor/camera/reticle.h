#pragma once

#include "platform/core/object.h"

namespace kelmar {

class PlayerController;

/// Opens the crosshair on its object while the survivor moves or turns.
class Reticle final : public Component {
public:
    void OnFrame() override;

    // Set by the template, in UI units.
    float restingSize = 0;
    float maxSize = 0;

private:
    Ref<PlayerController> playerController;
    float currentSize = 0;
};

} // namespace kelmar
