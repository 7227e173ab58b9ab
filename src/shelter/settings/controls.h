/*
 * Holds the camera and look settings as plain fields behind getters and setters, together with the
 * keys they are stored under. Construction fills the fields from the store, so the getters are
 * valid as soon as an object exists. The Y direction is the exception: it is static and shared,
 * and readable without an object.
 */
#pragma once

#include "platform/core/ref.h"

namespace kelmar {

class CameraController;

/// How the player looks round. Every setter stores all the keys and tells the local avatar's camera, if there is one.
class Controls {
public:
    // These texts are the storage keys. Changing one, even its spelling, cuts off the value
    // already stored under it, and the player falls back to the default.
    static constexpr char Y_AXIS_DIRECTION[] = "Y Axis Direction";
    static constexpr char STANDAR_SENSITIVITY[] = "Standar Sensitivity";
    static constexpr char FIRST_PERSON_SENSITIVITY[] = "First Person Sensitivity";
    static constexpr char CAMERA_DISTANCE[] = "Camera Distance";
    static constexpr char CAMERA_HEIGHT[] = "Camera Height";
    static constexpr char CAMERA_DAMPING[] = "Camera Damping";
    static constexpr char PLAYER_PERSPECTIVE[] = "Player Perspective";

    static constexpr int INVERTED_Y_AXIS_ENABLED = -1;
    static constexpr int INVERTED_Y_AXIS_DISABLED = 1;
    static constexpr int FIRST_PERSON = 0;
    static constexpr int THIRD_PERSON = 1;

    // Holds this default until a Controls is constructed, which replaces it with the stored
    // direction.
    static inline int yAxisDirection = INVERTED_Y_AXIS_DISABLED;

    /// The local avatar's; empty without one.
    static Ref<CameraController> GetCameraController();

    Controls();

    void SetYAxis(int direction);
    void SetStandardSensitivity(float value);
    void SetFirstPersonSensitivity(float value);
    void SetCameraDistance(float value);
    void SetCameraHeight(float value);
    void SetCameraDamping(float value);
    void SetPlayerPerspective(int value);

    int GetYAxis() const { return yAxisDirection; }
    float GetStandardSensitivity() const { return standardSensitivity; }
    float GetFirstPersonSensitivity() const { return firstPersonSensitivity; }
    float GetCameraDistance() const { return cameraDistance; }
    float GetCameraHeight() const { return cameraHeight; }
    float GetCameraDamping() const { return cameraDamping; }
    int GetPlayerPerspective() const { return playerPerspective; }

    void LoadState();
    void SaveState() const;

private:
    void SensitivityChanged() const;
    void CameraChanged() const;

    // The zeros last only until the constructor runs LoadState, which sets the real defaults.
    float standardSensitivity = 0;
    float firstPersonSensitivity = 0;
    float cameraDistance = 0;
    float cameraHeight = 0;
    float cameraDamping = 0;
    int playerPerspective = THIRD_PERSON;
};

} // namespace kelmar
