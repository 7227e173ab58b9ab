/*
 * Widens the crosshair while there is movement or look input and narrows it again when all four
 * axes are zero.
 */
#include "survivor/camera/reticle.h"

#include <cmath>

#include "platform/core/door.h"
#include "platform/ui/rectangle.h"
#include "survivor/avatar/avatar_setup.h"
#include "survivor/camera/camera_controller.h"
#include "survivor/player/player_controller.h"

namespace kelmar {
namespace {

// Shares of the way a second.
constexpr float OPENING_RATE_PER_INPUT = 5.0f / 4;
constexpr float CLOSING_RATE = 8;

} // namespace

void Reticle::OnFrame() {
    // The local avatar may not exist yet, so the search repeats each frame until it succeeds.
    if (!playerController) {
        const Ref<AvatarSetup> avatar = AvatarSetup::Mine();
        if (!avatar) return;
        playerController = avatar->GetObject().Get<PlayerController>();
    }
    const Vec2 move = playerController->moveInput;
    const Vec2 look = playerController->CameraController->lookInput;
    const float unrest = std::abs(move.x) + std::abs(move.y) + std::abs(look.x) + std::abs(look.y);
    // With one axis at 1 and a frame of 0.02 s, opening covers 2.5% of the remaining gap and
    // closing covers 16%.
    if (unrest > 0)
        currentSize = Lerp(currentSize, maxSize, Time::Delta() * unrest * OPENING_RATE_PER_INPUT);
    else
        currentSize = Lerp(currentSize, restingSize, Time::Delta() * CLOSING_RATE);
    ui::Rectangle::Of(GetObject()).size = Vec2{currentSize};
}

} // namespace kelmar
