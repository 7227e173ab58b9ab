#pragma once

#include "zone/loot/generic_container.h"

namespace kelmar {

class PhysicsBody;

/// An air drop, or what a dead player leaves. Every peer plays its fall itself. Its object is a child of the crate.
class DynamicContainer final : public GenericContainer {
public:
    static constexpr char LANDING_MARKER[] = "AirDrops/DropLandingSpace";

    void EmptyState() override;
    void Throw(Vec3 startPos, Object& originTransform, DynamicLoot::DropType dropType) override;

    void OnDestroy() override;

private:
    Object& Crate() const { return *GetObject().Parent(); }

    void AirDrop(Vec3 targetPos);
    Routine InitReleaseAirDrop(Vec3 targetPos);
    void StartAirCraft() const;
    void Announce() const;
    Routine FallToGround(Vec3 targetPos);
    Routine Land();
    void PlayerDrop(Vec3 startPos, const Object& originTransform);
    PhysicsBody& ApplyFhysicFactors() const;
    static void ShowHideMeshes(const Object& parent, bool state);

    Ref<Object> dropLandingSpace;
};

} // namespace kelmar
