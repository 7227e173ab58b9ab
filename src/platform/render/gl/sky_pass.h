#pragma once

#include "platform/render/gl/flat_pass.h"

namespace kelmar::gl {

/// The sky, which fills only what nothing solid has covered, and the sun with its flare.
class SkyPass {
public:
    SkyPass(Device& shared, FlatPass& flatPass);

    void DrawSky(const Viewpoint& view, const Lighting& lighting, double seconds);
    /// Over the finished view, while its depths are still there. Whether the sun is hidden is known a frame late and
    /// followed smoothly over `deltaTime`; with `exact`, the driver is waited for instead.
    void DrawFlare(const Viewpoint& view, const Lighting& lighting, float deltaTime, bool exact);

private:
    /// Draws `sprites`, whose units are tangents of the angle from the sun, behind everything solid.
    void DrawAtSun(const Viewpoint& view, const Lighting& lighting);
    void ProbeSun(const Viewpoint& view, const Lighting& lighting, bool exact);

    Device& device;
    FlatPass& flat;
    Program program;
    Asset<Mesh> dome;
    DrawList sprites;
    Query sunProbe;
    bool probeUnderWay = false;
    bool sunSeen = false;
    float flareStrength = 0;
};

} // namespace kelmar::gl
