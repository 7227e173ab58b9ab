#include "platform/navigation/walker.h"

#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_mesh.h"

namespace kelmar {
namespace {

/// It walks this far into its stopping distance, so that it is clearly within it.
constexpr float STOPPING_MARGIN = 0.1f;
constexpr float TOP_SPEED = 30;
constexpr float NEGLIGIBLE = 0.002f;
/// Agents farther apart in height are on different floors.
constexpr float SAME_FLOOR = 1.5f;
/// As parts of the distance at which two agents touch: where one begins to give way, and where it comes no nearer.
constexpr float GIVING_WAY_FROM = 1.2f;
constexpr float GIVING_WAY_TO = 0.85f;
/// Pressed this close to someone ahead it stands still, or the back of a horde would squeeze the front into a heap.
constexpr float JAMMED_AT = 0.6f;
constexpr float SLOWED_FROM = 0.85f;
/// The part of the speed lost to a neighbour that goes into stepping round it.
constexpr float SIDESTEP = 0.5f;
/// The parts of an overlap that an agent makes up for in one stride, by its priority against the other's.
constexpr float PUSH_AMONG_EQUALS = 0.3f;
constexpr float PUSH_WHEN_LESSER = 0.55f;
constexpr float PUSH_WHEN_GREATER = 0.05f;
constexpr float LONGEST_PUSH = 0.1f;

Vec3 AtMost(Vec3 vector, float length) {
    return MoveTowards(Vec3{0}, vector, length);
}

/// Also makes 0 of what is no number.
float Within(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

void Walker::Join(float firstStride) {
    path.LeaveMesh();
    secondsLeft = firstStride * STRIDE_SECONDS;
    strideVelocity = velocity = heading = Vec3{0};
}

void Walker::Sense() {
    const Vec3 actual = agent.GetObject().Position();
    displaced = displaced || actual != position;
    position = actual;
}

void Walker::Advance(NavMesh& mesh, const Crowd& crowd, float deltaTime) {
    const Vec3 before = position;
    for (float time = deltaTime; time > 0;) {
        if (secondsLeft <= 0) PlanStride(mesh, crowd);
        const float spent = std::min(time, secondsLeft);
        position += strideVelocity * spent;
        secondsLeft -= spent;
        time -= spent;
    }
    if (position == before) return;

    Object& object = agent.GetObject();
    Quat rotation = object.Rotation();
    if (heading != Vec3{0}) rotation = RotateTowards(rotation, LookRotation(heading), agent.turnSpeed * deltaTime);
    object.SetPositionAndRotation(position, rotation);
    // Under a parent the position may come back rounded, which is not the game's doing.
    position = object.Position();
}

void Walker::PlanStride(NavMesh& mesh, const Crowd& crowd) {
    secondsLeft = STRIDE_SECONDS;
    strideVelocity = Vec3{0};
    const bool relocated = std::exchange(displaced, false) || !path.IsOnMesh();
    if (relocated) path.Locate(mesh, position);
    if (!path.IsOnMesh()) return;

    const Vec3 direction = path.Steer(mesh, STRIDE_SECONDS);
    if (!path.IsOnMesh()) return;
    const float distanceToGo = path.Remaining() - std::max(agent.stoppingDistance - STOPPING_MARGIN, 0.0f);
    heading = distanceToGo > NEGLIGIBLE && agent.speed > 0 ? direction : Vec3{0};
    velocity =
        MoveTowards(velocity, WantedVelocity(distanceToGo), Within(agent.acceleration, INFINITE) * STRIDE_SECONDS);
    velocity = AtMost(velocity, Within(distanceToGo / STRIDE_SECONDS, TOP_SPEED));

    Vec3 push = Avoid(crowd);
    // Those behind must not press it into what it has stopped short of.
    if (distanceToGo <= STOPPING_MARGIN) push -= direction * std::max(Dot(push, direction), 0.0f);

    const Vec3 stride = velocity * STRIDE_SECONDS + push;
    if (!relocated && Length(stride) < NEGLIGIBLE && Length(Horizontal(path.Position() - position)) < NEGLIGIBLE)
        return;
    strideVelocity = (mesh.OnGround(path.MoveTo(mesh, path.Position() + stride)) - position) / STRIDE_SECONDS;
}

Vec3 Walker::WantedVelocity(float distanceToGo) const {
    const float canStopFrom = std::sqrt(2 * Within(agent.acceleration * distanceToGo, INFINITE));
    return heading * std::min(Within(agent.speed, TOP_SPEED), canStopFrom);
}

/// Nobody walks into the back of another, whatever its priority. Of two that come at each other the lesser gives way,
/// and among equals the one with farther to go, so that two never wait for each other in a doorway.
bool Walker::GivesWayTo(const Walker& other) const {
    if (Dot(other.heading, position - other.position) <= 0) return true;
    if (agent.avoidancePriority != other.agent.avoidancePriority)
        return agent.avoidancePriority > other.agent.avoidancePriority;
    return path.Remaining() >= other.path.Remaining();
}

Vec3 Walker::Avoid(const Crowd& crowd) {
    const float speed = Length(velocity);
    float freedom = 1;
    Vec3 push{0};
    crowd.VisitNear(position, [&](const Walker& other) {
        const Vec3 offset = other.position - position;
        const float touching = Within(agent.radius + other.agent.radius, 1);
        const float distance = Length(Horizontal(offset));
        if (&other == this || distance >= touching * GIVING_WAY_FROM || std::abs(offset.y) > SAME_FLOOR) return;
        // Two on the very same spot part in a direction that depends on when each of them thinks.
        const Vec3 towards =
            distance > NEGLIGIBLE ? Horizontal(offset) / distance : AngleAxis(other.secondsLeft * 1e5f, UP) * FORWARD;
        const auto rank = agent.avoidancePriority <=> other.agent.avoidancePriority;
        const float share = rank == 0 ? PUSH_AMONG_EQUALS : rank > 0 ? PUSH_WHEN_LESSER : PUSH_WHEN_GREATER;
        push -= towards * (std::max(touching - distance, 0.0f) * share);

        if (!GivesWayTo(other)) return;
        if (Dot(heading, towards) > 0)
            freedom = std::min(freedom, InverseLerp(JAMMED_AT, SLOWED_FROM, distance / touching));

        const float closing = Dot(velocity, towards) - std::max(Dot(other.velocity, towards), 0.0f);
        if (closing <= 0) return;
        const float lost = closing * InverseLerp(GIVING_WAY_FROM, GIVING_WAY_TO, distance / touching);
        const Vec3 side = Cross(UP, towards);
        velocity += (side * (Dot(side, heading) >= 0 ? SIDESTEP : -SIDESTEP) - towards) * lost;
    });
    velocity = AtMost(velocity, speed * freedom);
    return AtMost(push, LONGEST_PUSH);
}

} // namespace kelmar
