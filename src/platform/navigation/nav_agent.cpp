/*
 * Hands an agent's calls to its walker and to the path that the walker keeps, and enters the
 * walker in the world's crowd while the component is enabled. The crowd holds a plain pointer to
 * it, so `OnDisable` has to run before the walker is destroyed.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/navigation/crowd.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/walker.h"

namespace kelmar {

NavAgent::NavAgent() : walker(std::make_unique<Walker>(*this)) {}
NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 point) {
    if (IsFinite(point))
        walker->Path().SetDestination(point);
    else
        Log::Warning("A destination for '{}' that is not finite was refused", GetObject().Name());
}

float NavAgent::RemainingDistance() const {
    return walker->Path().RemainingFrom(GetObject().Position());
}

PathStatus NavAgent::Status() const {
    return walker->Path().Status();
}

Vec3 NavAgent::Velocity() const {
    // The crowd does not advance stopped walkers, so theirs would be out of date.
    return stopped || !IsRunning() ? Vec3{0} : walker->Velocity();
}

void NavAgent::OnEnable() {
    GetWorld().Use<Navigation>().GetCrowd().Add(*walker);
}

void NavAgent::OnDisable() {
    GetWorld().Use<Navigation>().GetCrowd().Remove(*walker);
}

} // namespace kelmar
