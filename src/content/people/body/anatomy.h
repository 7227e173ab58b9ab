#pragma once

#include "content/kit/model.h"
#include "content/people/body/form.h"
#include "content/people/skeleton.h"

// The one body that survivors and infected are modelled on, at rest. Limbs are the right ones: add them within
// `Model::Mirrored`. Levels are heights above the ground, except on the arm and the hand.

namespace kelmar::content {

/// From the hips at 0.9 to the root of the neck at 1.54.
const Form& TrunkForm();
/// Fills the gap between the legs, from 0.83 to 1.02.
const Form& PelvisForm();
/// From 1.49 to 1.64.
const Form& NeckForm();
/// From the chin at 1.56 to the crown at 1.795. The mouth is at 1.612, the eyes at 1.68 and 24 degrees.
const Form& HeadForm();
/// Level 0 is the shoulder joint; the elbow is at -0.3 and the wrist at -0.57.
const Form& ArmForm();
/// Without the fingers. Level 0 is the wrist and -0.09 the knuckles; its back is at 90 degrees.
const Form& HandForm();
/// From the ankle at 0.1 to 1.02, with the knee at 0.5.
const Form& LegForm();
/// From the sole up to 0.22.
const Form& FootForm();

/// From a hand that hangs from the origin, with its back towards +x and its thumb towards +z, to the right one.
Placement HandAtRest();
Binding OnlyOn(Bone bone);

/// Takes the material's colour, lighter or darker by `shade`.
constexpr Color Dyed(float shade = 1) {
    return Color{}.Shaded(0.88f * shade);
}
/// Keeps its colour whatever the material's.
constexpr Color Undyed(Color color) {
    return color.WithAlpha(0);
}

/// `Model::Mirrored` for limbs that differ: `parts` models a right one both times.
void OnEachSide(Model& model, const std::function<void(Side)>& parts);
/// With the shade between the limbs, the dirt of the road, and texture coordinates for a patterned material.
Mesh BakeFigure(const Model& model, float grime);

} // namespace kelmar::content
