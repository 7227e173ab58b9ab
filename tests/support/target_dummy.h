/*
 * Offers weapons something to hit and records what arrives. At builds the object with separately
 * tagged body and head colliders, and TakeDamage appends to blows without ever reducing any
 * health, so a dummy can be hit without end.
 */
#pragma once

#include <vector>

#include "platform/core/door.h"
#include "platform/physics/collider.h"
#include "survivor/player/damageable.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar {

/// Has an infected's head and body, stands still, and notes every blow.
class TargetDummy final : public Component, public IDamageable {
public:
    struct Blow {
        float damage;
        bool isHeadshot;
        bool isExplosion;
    };

    static TargetDummy& At(Vec3 ground) {
        Object& root = TheWorld().Create("Dummy", {ground}).SetLayer(Layers::SHOOTABLE);
        // The body spans heights 0 to 1.5 and the head 1.51 to 1.79, so they do not overlap and a
        // height belongs to one of them at most.
        root.AddChild("Body").SetTag(Tags::ENEMY_BODY_COLLIDER).Add<CapsuleCollider>(UP * 0.25f, UP * 1.25f, 0.25f);
        root.AddChild("Head").SetTag(Tags::ENEMY_HEAD_COLLIDER).Add<SphereCollider>(0.14f, HEAD);
        return root.Add<TargetDummy>();
    }

    Vec3 Head() const { return GetObject().Position() + HEAD; }
    Vec3 Chest() const { return GetObject().Position() + UP * 1.1f; }

    void TakeDamage(float damage, Vec3 /*direction*/, bool isHeadshot, bool /*fromPlayer*/, bool isExplosion) override {
        blows.push_back({damage, isHeadshot, isExplosion});
    }

    std::vector<Blow> blows;

private:
    static constexpr Vec3 HEAD{0, 1.65f, 0};
};

} // namespace kelmar
