#pragma once

namespace kelmar {
class CosmeticsPanel;
}

namespace kelmar::content {

/// Gives the panel its figure, its camera and the camera's positions. They stand in a round room far below the
/// shelter, and the figure shows to the right of the screen's middle, where the panel leaves room for it.
void SetUpFittingRoom(CosmeticsPanel& panel);

} // namespace kelmar::content
