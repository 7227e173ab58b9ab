#pragma once

#include "content/zone/zone.h"

/// A flat zone of 100 x 100 m with one of everything, for testing the rules without a real map.
namespace kelmar::arena {

/// Where the lone player starts, facing +z. The other places in a room follow every 3 m along +x.
inline constexpr Vec3 START{50, 0, 50};
/// The middle of a wall that runs along x for 10 m.
inline constexpr Vec3 WALL{80, 0, 50};
inline constexpr Vec3 EXIT{90, 0, 90};
/// They stand in a row along the southern edge: the cars first, and then the chests, each with a lid that turns and a
/// drawer that slides. Every fourth chest goes once it is empty.
inline constexpr int CARS = 20;
inline constexpr int CHESTS = 40;
/// In an expedition. They stay in the north-western corner.
inline constexpr int INFECTED = 5;
/// Every path of the cloud runs along +z through `START`, from 820 m before it to 20 m past it.
inline constexpr float CLOUD_START = -820;

/// Takes the place of the maps of the two first zone scenes.
void Install(SceneDirector& scenes);

} // namespace kelmar::arena
