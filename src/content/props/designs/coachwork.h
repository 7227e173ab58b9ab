#pragma once

#include "content/props/joinery.h"
#include "content/props/prop_design.h"

namespace kelmar::content {

inline constexpr Color WINDOW = Color::Hex(0x3f5662);

/// A car, or the cab of a lorry. Lengths are along z, with the nose at +z.
struct Coachwork {
    float width;
    float nose, tail;
    /// Heights of the underside, of the bonnet's front edge, of the windows' lower edge and of the roof.
    float sill, bonnet, waist, roof;
    /// Where the cabin begins and ends, at the waist and at the roof.
    float cabinFront, roofFront, roofBack, cabinBack;
    float wheelRadius;
    /// From the front.
    std::vector<float> axles;
    /// Where the front doors end.
    float doorBack;
    /// Side windows behind those doors.
    int rearWindows = 1;
    Color hub = palette::STEEL;
    /// Of the cabin; the body's own unless given.
    std::optional<Color> top;
};

/// The body with its glass, lamps and bumpers, its far look, its colliders, and two front doors that open.
void AddCoachwork(PropDraft& draft, const Coachwork& car);
/// A pair of wheels, near and far, with their outer faces at +-`halfWidth`.
void AddAxle(PropDraft& draft, float z, float halfWidth, float radius, Color hub);
/// The dark block between the wheels.
void AddChassis(PropDraft& draft, float halfWidth, float back, float front, float bottom, float top);

} // namespace kelmar::content
