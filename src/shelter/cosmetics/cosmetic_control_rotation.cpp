/*
 * Turns the target by the sideways movement of the first touch since the last one handled, and
 * does nothing without a target or outside the drag area.
 */
#include "shelter/cosmetics/cosmetic_control_rotation.h"

#include "platform/core/door.h"
#include "platform/input/input.h"
#include "platform/ui/rectangle.h"

namespace kelmar {

void CosmeticControlRotation::UpdateRotation() {
    const std::vector<Touch> touches = Use<Input>().Touches();
    if (!target || touches.empty()) return;
    const Touch& touch = touches.front();
    if (touch.stage != Touch::Stage::Began && touch.stage != Touch::Stage::Moved) return;
    if (!ui::Rectangle::Of(*touchPanel).ContainsTouch(touch.position)) return;

    // A move of 20 pixels to the right at 0.5 degrees each turns the target by -10 degrees about
    // UP.
    if (touch.stage == Touch::Stage::Moved)
        target->SetRotation(AngleAxis(-(touch.position.x - touchStartPos.x) * sensitivity, UP) * target->Rotation());
    // Kept on Began too, so the first move is measured from where the finger landed.
    touchStartPos = touch.position;
}

} // namespace kelmar
