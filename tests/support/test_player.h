#pragma once

#include <optional>
#include <string_view>

#include "platform/input/input.h"
#include "support/test_game.h"
#include "support/ui_player.h"

namespace kelmar {

class ActiveWeapon;
class PlayerController;
class WeaponShooting;

/// Plays the survivor of this process's game as a person at a desk does: through `Input`, while frames pass.
/// Without a living avatar, whatever needs one throws and so fails the test.
class TestPlayer {
public:
    explicit TestPlayer(PlayedGame& played);

    /// From a game that has not run yet to standing in the shelter as a signed-in guest, with no hint or panel open.
    void EnterShelter(std::string_view nickname = "Tester");
    /// Until the avatar obeys: the loading screen is gone and, in a zone, the countdown over.
    [[nodiscard]] bool WaitUntilInControl(double maxSeconds = 40);

    PlayerController& Controller() const;
    Object& Avatar() const;
    ActiveWeapon& Hands() const;
    /// The one in the hands, or last held.
    WeaponShooting& HeldWeapon() const;
    Vec3 Feet() const;
    /// From the camera that draws, through the middle of the screen.
    Ray LineOfSight() const;

    // A `control` is a `Key`, a `MouseButton` or a `PadButton`. These two let no frame pass.
    template <class Control>
    void Hold(Control control) const {
        Report(control, true);
    }
    template <class Control>
    void Release(Control control) const {
        Report(control, false);
    }
    /// Down for that long, and up for one frame.
    template <class Control>
    void Press(Control control, double seconds = FrameRunner::FRAME) const {
        Hold(control);
        game.RunFor(seconds);
        Release(control);
        game.RunFrames(1);
    }

    /// To the right and up. No frame passes.
    static void MoveMouse(Vec2 pixels);
    /// Moves the mouse part of the way for the coming frame, and returns by how many degrees the point is still off
    /// the crosshair. Call it every frame to follow something that moves.
    float TurnTowards(Vec3 point) const;
    /// Until the point is under the crosshair; false when the view cannot turn that far. Takes up to half a second.
    bool AimAt(Vec3 point) const;
    /// Until the weapon is up and can be fired, over the shoulder.
    void RaiseWeapon() const;
    /// Or through the scope.
    void LookDownSights() const;

    /// In a straight line, with the forward key, until within `reach` metres of the place, whatever its height.
    [[nodiscard]] bool WalkTo(Vec3 place, float reach = 0.5f, double maxSeconds = 20) const;
    /// The same along the walkable mesh. It opens no doors.
    [[nodiscard]] bool FindWayTo(Vec3 place, float reach = 1, double maxSeconds = 120) const;
    /// Presses the stance key until it is `PlayerAnimator::POSE_UP`, `POSE_CROUCH` or `POSE_PRONE`, and waits it out.
    void TakeStance(int pose) const;

    // To set a scene.

    /// With its soles there, standing still and looking level; `heading` is in degrees clockwise from +z.
    void PlaceAt(Vec3 ground, float heading = 0) const;
    /// Into the hands, fully loaded unless `rounds` says otherwise.
    WeaponShooting& GiveWeapon(std::string_view id, std::optional<int> rounds = {}) const;
    static void GiveItem(std::string_view id, int amount);

    UiPlayer ui;

private:
    static void Report(Key key, bool down);
    static void Report(MouseButton button, bool down);
    static void Report(PadButton button, bool down);

    void TurnBy(Vec2 degrees) const;
    bool Approach(Vec3 place, float reach, double maxSeconds) const;
    void Stop() const;

    PlayedGame& game;
};

/// A whole game whose player stands in the shelter.
class ShelterGame : public TestGame {
public:
    explicit ShelterGame(const TestGameOptions& chosen = {}) : TestGame(chosen) { player.EnterShelter(); }

    TestPlayer player{*this};
};

/// Degrees clockwise from +z, as `TestPlayer::PlaceAt` and the placing of infected take them, to face `to` from `from`.
float HeadingTo(Vec3 from, Vec3 to);

} // namespace kelmar
