#pragma once

#include "platform/core/object.h"

namespace kelmar {

class Camera;

/// Keeps its object on the first shootable surface in the middle of the view.
class CrosshairTarget final : public Component {
public:
    static constexpr char OBJECT_NAME[] = "CrosshairTarget";

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Camera> mainCamera;
    Ref<Camera> firstPersonCamera;
};

} // namespace kelmar
