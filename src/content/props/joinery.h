#pragma once

#include "content/kit/model.h"

// The pieces that many props share.

namespace kelmar::content {

/// One face, seen from the side that `outwards` points to.
Shape Facing(std::vector<Vec3> corners, Vec3 outwards);

// A rectangle between two corners, for what is painted on. It faces away from the origin along its axis.

/// Corners are (x, y).
Shape OnFront(Vec2 corner, Vec2 opposite, float z);
/// Corners are (z, y).
Shape OnSide(Vec2 corner, Vec2 opposite, float x);
/// Corners are (x, z).
Shape OnTop(Vec2 corner, Vec2 opposite, float y);
/// A round one about (x, y).
Shape DiscOnFront(Vec2 center, float radius, float z, int sides = 8);
/// The two bars of a medical cross about (x, y).
void AddCross(Model& model, Vec2 center, float size, float z, Color color);

/// A box on the ground, centred on x = z = 0.
Shape Standing(Vec3 size, float bevel = 0);
/// A square post from the ground up, without its underside.
Shape Post(float x, float z, float width, float height);
/// Four posts at (+-x, +-z).
void AddLegs(Model& model, float x, float z, float width, float height, Color color);
/// A thin three-sided bar without ends: wire, rope.
Shape Wire(Vec3 from, Vec3 to, float radius);
/// The points of a line that hangs `sag` metres low in its middle.
std::vector<Vec3> Hanging(Vec3 from, Vec3 to, float sag, int pieces);

/// A box that is open towards `mouth`, which is `UP` or `FORWARD`. Its lining goes into `inside`.
void AddHollow(Model& outside, Model& inside, Vec3 min, Vec3 max, Vec3 mouth, Color color, Color lining);

/// On an axle along x, with its hub towards +x.
void AddWheel(Model& model, Vec3 center, float radius, float width, Color hub);
/// A cut log with pale ends.
void AddLog(Model& model, Vec3 from, Vec3 to, float radius, int sides = 7);

/// Calls `each` with `count` evenly spread values, both ends included.
void Spread(float from, float to, int count, const std::function<void(float)>& each);

} // namespace kelmar::content
