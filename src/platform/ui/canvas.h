#pragma once

#include "platform/ui/rectangle.h"

namespace kelmar::ui {

/// The root of a tree of UI, which covers the window. It is scaled so that `REFERENCE_SIZE` just fits: a wider window
/// gives it more units across, a taller one more units up. Canvases do not nest.
class Canvas final : public Element {
public:
    static constexpr Vec2 REFERENCE_SIZE{1280, 720};

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Higher ones are drawn later and pointed at first; among equals, the one enabled last.
    int sortOrder;

    float PixelsPerUnit() const;
    Vec2 SizeInUnits() const;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades its object and all below it, and lets the pointer through. At alpha 0 they cost nothing and take no input.
class CanvasGroup final : public Element {
public:
    float alpha = 1;
    /// Off lets the pointer pass through everything in the group.
    bool blocksInput = true;

    /// The groups above this one then neither fade it nor keep the pointer from it.
    void SetIgnoresParentGroups(bool state);
    bool IgnoresParentGroups() const { return independent; }

    void OnAttach() override;

private:
    bool independent = false;
};

/// Declares that the mouse must be free while this object is shown.
class NeedsPointer final : public Element {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Declares that the scene is played with a captured mouse while this object is shown and nothing needs the pointer.
class PlayedWithMouse final : public Element {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace kelmar::ui
