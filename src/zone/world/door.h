#pragma once

#include "platform/core/resources.h"
#include "survivor/player/interactable.h"

namespace kelmar {

class NavObstacle;
class NetworkView;
struct SoundClip;

/// Swings its parent, the leaf, on every peer. For a minute after it was last moved a shut door stops the infected.
class Door final : public Interactable {
public:
    void OnCreate() override;
    void Interact() override { DoorInteract(); }

    /// Does nothing while the leaf moves.
    void DoorInteract();

    bool IsOpen() const { return isOpen; }
    bool IsInTransition() const { return isInTransition; }

    Ref<NetworkView> PV;
    /// Degrees about the vertical, in the space of the leaf's parent: 90 or -90, and 0.
    float openValue = 90;
    float closeValue = 0;
    Asset<SoundClip> openClip, slidingClip, closeClip;

private:
    void RCP_OpenClose();
    Routine Swing(bool opening);
    Routine SqueazeSound();
    void ActiveCarver();
    Routine Carver(Ref<NavObstacle> obstacle);
    void PlaySound(const Asset<SoundClip>& clip) const;

    Ref<Object> door;
    RoutineHandle carver;
    RoutineHandle swing;
    bool isOpen = false;
    bool isInTransition = false;
    /// Where the latest toggle sends the leaf.
    bool isOpening = false;
};

} // namespace kelmar
