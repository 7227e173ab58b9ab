#pragma once

#include "content/props/prop_design.h"

// The containers that other props are made of.

namespace kelmar::content {

/// A ribbed case of `draft.color` with catches and handles, and a lid hinged at the back. Returns the lid.
Model& AddCase(PropDraft& draft, Vec3 size, Color fittings);
/// A shut crate of planks, standing at `placement`.
void AddCrate(Model& model, const Placement& placement, Vec3 size, Color wood);
/// A steel drum without its top.
void AddDrum(Model& model, Color color, Color band);

inline constexpr float DRUM_RADIUS = 0.3f, DRUM_HEIGHT = 0.9f;

} // namespace kelmar::content
