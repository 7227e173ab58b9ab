#pragma once

#include "platform/core/object.h"

namespace kelmar {

/// The player's ears. Of those that are running, the last one enabled hears; with none, every sound is centred.
class SoundListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace kelmar
