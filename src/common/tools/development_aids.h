#pragma once

#include <string>

#include "platform/core/object.h"

// For the people who build the game. They act only when placed in a scene, and no shipped scene holds one.

namespace kelmar {

/// Saves the screen when C is pressed, which is also the crouch key.
class ScreenShotCapture final : public Component {
public:
    void OnFrame() override;

    std::string screenshotPath = "Assets/Scenes/Screenshots/";
};

/// Keeps its camera behind a target.
class CameraFollow final : public Component {
public:
    void OnLateFrame() override;

    Ref<Object> target;
};

/// Takes over the main camera to save a model's flat picture, on a transparent background, in the billboard folder.
class SimpleBillboard final : public Component {
public:
    void OnFirstFrame() override;

    Ref<Object> objectToRender;
    int imageWidth = 512;
    int imageHeight = 512;
    /// How far the camera is lowered.
    float offset = 0;

private:
    Routine ConvertToImage(Ref<Object> model);
};

} // namespace kelmar
