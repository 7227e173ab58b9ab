#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

// What bullets, blades and blasts share.

namespace kelmar {

class Collider;

/// By a collider's tag, of a survivor or an infected.
bool IsHead(std::string_view tag);
bool IsHeadOrBody(std::string_view tag);

/// Damage from the local player to whoever the limb belongs to.
void Wound(const Collider& limb, float damage, Vec3 direction, bool isHeadshot, bool isExplosion);
/// A pooled effect of the local player's, which nearby peers see too.
void ShowOwnEffect(Vec3 point, Vec3 normal, const std::string& effect);

} // namespace kelmar
