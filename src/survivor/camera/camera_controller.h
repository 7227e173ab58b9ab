#pragma once

#include <vector>

#include "platform/core/object.h"

namespace kelmar {

class AvatarSetup;
class FirstPersonAimCamera;
class PlayerController;
class PlayerStateManager;
class SkinnedMeshRenderer;
class UIManager;
class VirtualCamera;
struct Touch;

/// Turns the local survivor and its view, switches between the camera over the shoulder and the one behind the sights,
/// and applies the settings that concern them. A remote copy loses it at the end of the frame in which it is made.
class CameraController final : public Component {
public:
    /// Of the follow point over the shoulder, apart from its height.
    static constexpr Vec3 FOLLOW_OFFSET{0.123f, 0, -0.067f};

    /// The main camera's object.
    static inline Ref<Object> thirdPersonCameraTransform;

    // Aiming down the sights.

    /// Ignored during a reload. While the bolt is worked, it leaves the sights and plays the bolt's animation.
    void EnableDisableFirstPerson(bool active, bool instant, bool isBolting);
    /// Does nothing unless the player is aiming down the sights, or on the way there.
    void DisableFirstPerson();
    /// Adds metres to the camera's distance from the shoulder, which stays within 0.5..1.
    void Zoom(float value);
    void ScopeOverlayState(bool state);
    void EnableDisableHead(bool state);

    // For the settings, when one of them changes.

    void UpdateSensitivitySettings();
    void UpdateCameraSettings();
    /// Degrees.
    void UpdateFOV(int value);
    /// Metres.
    void UpdateViewDistance(int value);
    void UpdateFlareState();
    /// Pixels.
    void UpdateTouchScreen(int newWidth);

    void SetSensitivity(float value);
    static bool IsUsingJoystick();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Set by the template.
    /// Carries a `PositionConstraint`, which ties it to the neck in the first-person perspective.
    Ref<Object> followTransform;
    // Heights of `followTransform` above the avatar's origin, each lower than the one before.
    float upPosePosition = 0;
    float crouchPosePosition = 0;
    float pronePosePosition = 0;
    /// Metres a frame.
    float transitionSpeed = 0.02f;

    // Set by `AvatarSetup`.
    /// The head and all that is worn on it.
    std::vector<Ref<SkinnedMeshRenderer>> headMeshRenders;
    Ref<SkinnedMeshRenderer> handsMeshRender;

    Ref<PlayerStateManager> PSM;
    Ref<Object> firstPersonCamera;
    Ref<Object> thirdPersonCamera;
    Ref<kelmar::FirstPersonAimCamera> FirstPersonAimCamera;
    Ref<VirtualCamera> virtualCamera;

    /// What turns the view in this frame; recoil adds to it. x is to the right, y upwards.
    Vec2 lookInput{0};
    float lookSensitivity = 1;
    /// 1..2.
    float smoothing = 1;
    /// The yaw and the pitch, in degrees; a positive pitch looks up.
    Vec2 currentLookingPos{0};
    /// The camera is on its way to the sights.
    bool isSwitchingCam = false;
    bool isPoseInTransition = false;
    /// The first-person perspective is set, which is not the same as aiming down the sights.
    bool isFirstPersonMode = false;

private:
    static constexpr int NO_FINGER = -1;
    // Metres from the shoulder.
    static constexpr float AIMING_DISTANCE = 0.5f;
    static constexpr float RESTING_DISTANCE = 1;

    PlayerController& Controller() const;
    AvatarSetup& Avatar() const;
    UIManager& Hud() const;
    void CheckForControllerConnected();

    // In camera_controller_look.cpp.
    void GetTouchInput();
    void FollowLookFinger(const Touch& touch);
    void LookAround();
    void TurnSurvivor();
    void SetFreeView();
    void ResetLook();
    Routine ResetAimLayerPose();

    // In camera_controller_sights.cpp.
    Routine EnableFirstPerson(bool instant);
    void AttachFirstPersonCamera(Ref<Object> mount);
    void UseFirstPersonCamera(bool state);

    // In camera_controller_settings.cpp.
    Routine UpdateSettings();
    void UseThirdPersonPerspective();
    void UseFirstPersonPerspective();

    float standardSensitivity = 1;
    float firstPersonSensitivity = 1;
    /// Degrees a frame.
    Vec2 smoothedVelocity{0};
    /// The yaw from the survivor's heading and the pitch, in degrees.
    Vec2 freeViewCurrentLookingPos{0};
    bool wasFreeViewHeld = false;
    RoutineHandle switchRoutine;
    /// Of the weapon that was last aimed down the sights.
    int scopeZoom = 0;

    int rightFingerId = NO_FINGER;
    int currentWidth = 1;
    float screenScale = 1;
    /// Seconds of the slow start after the look finger has rested.
    float smoothTimer = 0;
    /// Seconds for which the look finger has rested while aiming; negative once it has moved.
    float stationaryTimer = 0;
    float lastUpdateCheckControllersTime = 0;
};

} // namespace kelmar
