#pragma once

#include "platform/core/object.h"

namespace kelmar {

class WorldText;

/// Keeps the name on its own object, above a friend's avatar, turned to the camera and large enough to read.
class PlayerNameTag final : public Component {
public:
    static constexpr char PATH[] = "UI/Player/PlayerNameTag";

    void OnCreate() override;
    void OnFrame() override;

    /// Shown literally.
    void SetName(std::string_view name);

    float updateInterval = 0.3f;

private:
    Ref<WorldText> label;
    float lastUpdateTime = 0;
};

} // namespace kelmar
