/*
 * Declares the component that a throwable adds to itself before its throw, so that the first
 * landing is already heard.
 */
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/physics/listeners.h"

namespace kelmar {

/// Sounds when its object lands hard.
class ImpactEffect final : public Component, public CollisionListener {
public:
    explicit ImpactEffect(std::string soundName) : clipName(std::move(soundName)) {}

    void OnCollisionEnter(const Collision& collision) override;

private:
    std::string clipName;
};

} // namespace kelmar
