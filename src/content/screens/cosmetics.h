#pragma once

namespace kelmar {
class CosmeticsPanel;
class Object;
} // namespace kelmar

namespace kelmar::content {

/// Fills `tab`, the area of the shelter menu's cosmetics tab, and adds the panel to it. The figure is drawn by a camera
/// of its own behind the canvas, so nothing opaque may lie under the tab while it is open.
CosmeticsPanel& AddCosmeticsPanel(Object& tab);

} // namespace kelmar::content
