#include "platform/physics/character_mover.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider_index.h"

namespace kelmar {
namespace {

using geometry::Piece;
using geometry::Touch;

constexpr int MAX_DEFLECTIONS = 6;
constexpr float LONGEST_MOVE = 100;
constexpr float SHORTEST_MOVE = 1e-5f;
/// An overlap less deep than this is rounding.
constexpr float HARMLESS_OVERLAP = 0.002f;
/// A step of exactly the step height must still be climbed.
constexpr float STEP_TOLERANCE = 0.02f;
/// Metres a second at which a figure that presses in shoves the mover away.
constexpr float SHOVE_SPEED = 1;
/// An edge is tested for a top that can be stood on this far in from it, from this far above.
constexpr float EDGE_INSET = 0.03f;
constexpr float EDGE_PROBE_HEIGHT = 0.08f;

/// One move of a capsule, whose radius includes the contact offset, among the pieces near it.
class Walk {
public:
    Walk(const Capsule& start, const MoverSettings& settings, std::optional<float> startFooting)
        : capsule(start),
          footing(startFooting),
          stepHeight(settings.stepHeight + STEP_TOLERANCE),
          flatEnough(std::cos(Radians(settings.slopeLimit))) {}

    void Meet(const Collider& collider, const Bounds& reach, ShapeCutter& cutter) {
        const ColliderShape shape = collider.WorldShape();
        cutter.AppendPieces(shape, reach, collider.IsPartOfFigure() ? figures : obstacles);
    }

    /// Gets out of what has moved into it, or what it was placed in.
    void GetClear(float longestShove) {
        for (int attempt = 0; attempt < MAX_DEFLECTIONS; ++attempt) {
            const Vec3 way = WayOutOf(obstacles);
            if (way == Vec3{0}) break;
            Push(way);
        }
        Push(MoveTowards(Vec3{0}, Horizontal(WayOutOf(figures)), longestShove));
    }

    void Rise(float height) {
        Advance(UP * height);
        footing.reset();
    }

    void Stride(Vec3 wish) {
        const Capsule start = capsule;
        if (Slide(wish) || !footing) return;

        // Something is in the way: try again one step higher, and keep whichever got farther.
        const Capsule onTheLevel = std::exchange(capsule, start);
        Advance(UP * stepHeight);
        const float lift = capsule.from.y - start.from.y;
        Slide(wish);
        const std::optional<Touch> landing = Advance(-UP * lift);
        const float highestFoothold = start.from.y - start.radius + *footing + stepHeight;
        const bool farther = Dot(capsule.from - onTheLevel.from, Normalized(wish)) > SHORTEST_MOVE * 10;
        if (!farther || (landing && (landing->point.y > highestFoothold || !Supports(*landing))))
            capsule = onTheLevel;
        else if (landing)
            StandOn(*landing);
    }

    void Sink(float depth) {
        const bool stood = std::exchange(footing, std::nullopt).has_value();
        Vec3 motion = -UP * depth;
        for (int attempt = 0; attempt < MAX_DEFLECTIONS; ++attempt) {
            const Vec3 before = capsule.from;
            const std::optional<Touch> touch = Advance(motion);
            if (!touch) break;
            if (Supports(*touch)) return StandOn(*touch);
            motion -= capsule.from - before;
            motion -= touch->normal * Dot(motion, touch->normal);
            if (motion.y >= 0) break;
        }
        if (!stood) return;

        // Down a slope or a stair the feet stay on the ground instead of skipping over it.
        const Capsule inTheAir = capsule;
        if (const std::optional<Touch> below = Advance(-UP * stepHeight); below && Supports(*below))
            StandOn(*below);
        else
            capsule = inTheAir;
    }

    Capsule capsule;
    std::optional<float> footing;

private:
    Vec3 WayOutOf(const std::vector<Piece>& pieces) const {
        geometry::Separation deepest{{}, Vec3{0}, -HARMLESS_OVERLAP};
        for (const Piece& piece : pieces)
            if (const auto each = geometry::Separate(capsule, piece); each.gap < deepest.gap) deepest = each;
        return deepest.normal * -deepest.gap;
    }

    /// Is stopped only by obstacles that it is not in yet, so that nothing pushes it through a wall.
    void Push(Vec3 way) {
        float distance = Length(way);
        if (distance < SHORTEST_MOVE) return;
        const Vec3 direction = way / distance;
        for (const Piece& piece : obstacles)
            if (geometry::Separate(capsule, piece).gap >= -HARMLESS_OVERLAP)
                if (const auto touch = geometry::Sweep(capsule, direction, distance, piece)) distance = touch->distance;
        capsule = capsule.Moved(direction * distance);
    }

    /// Straight on, up to the first thing in the way.
    std::optional<Touch> Advance(Vec3 motion) {
        float distance = Length(motion);
        if (distance < SHORTEST_MOVE) return {};
        const Vec3 direction = motion / distance;
        std::optional<Touch> first;
        const auto sweepAgainst = [&](const std::vector<Piece>& pieces) {
            for (const Piece& piece : pieces) {
                if (const auto touch = geometry::Sweep(capsule, direction, distance, piece)) {
                    first = touch;
                    distance = touch->distance;
                }
            }
        };
        // Figures bar the way, but nobody is left standing on an arm.
        if (Horizontal(motion) != Vec3{0}) sweepAgainst(figures);
        if (first) first->normal = Normalized(Horizontal(first->normal));
        sweepAgainst(obstacles);
        capsule = capsule.Moved(direction * distance);
        return first;
    }

    /// Up slopes at full pace and along walls; whether no wall was met.
    bool Slide(Vec3 wish) {
        const Vec3 heading = wish;
        Vec3 motion = wish;
        Vec3 lastWall{0};
        bool free = true;
        for (int attempt = 0; attempt < MAX_DEFLECTIONS; ++attempt) {
            const std::optional<Touch> touch = Advance(motion);
            if (!touch) break;
            wish *= 1 - touch->distance / Length(motion);
            if (touch->normal.y >= flatEnough) {
                motion = wish - UP * (Dot(wish, touch->normal) / touch->normal.y);
                continue;
            }
            free = false;
            const Vec3 wall = Normalized(Horizontal(touch->normal));
            wish -= wall * std::min(Dot(wish, wall), 0.0f);
            const bool cornered = Dot(wish, lastWall) < -SHORTEST_MOVE || Dot(wish, heading) <= 0;
            if (cornered) break;
            lastWall = wall;
            motion = wish;
        }
        return free;
    }

    bool Supports(const Touch& touch) const {
        if (touch.normal.y >= flatEnough) return true;
        // On an edge the normal only tells where the round foot touches it.
        const Vec3 inwards = -Normalized(Horizontal(touch.normal));
        const Ray probe{touch.point + inwards * EDGE_INSET + UP * EDGE_PROBE_HEIGHT, -UP};
        return std::any_of(obstacles.begin(), obstacles.end(), [&](const Piece& piece) {
            const auto top = geometry::Cast(probe, 0, EDGE_PROBE_HEIGHT + EDGE_INSET, piece);
            return top && top->normal.y >= flatEnough;
        });
    }

    void StandOn(const Touch& touch) { footing = touch.point.y - (capsule.from.y - capsule.radius); }

    float stepHeight;
    /// The least y of a normal that can be walked on.
    float flatEnough;
    std::vector<Piece> obstacles;
    std::vector<Piece> figures;
};

/// How far a capsule that was placed in or under the ground must come up.
float DepthUnderGround(const Capsule& capsule, const std::vector<Collider*>& colliders) {
    float depth = 0;
    for (const Collider* collider : colliders)
        if (const ColliderShape shape = collider->WorldShape(); const auto* ground = std::get_if<GroundShape>(&shape))
            depth = std::max(depth, ground->DepthOf(capsule.from - UP * (capsule.radius - Physics::CONTACT_OFFSET)));
    return depth;
}

} // namespace

Capsule CharacterMover::WorldCapsule() const {
    const Vec3 center = GetObject().Position() + settings.center;
    const Vec3 toEnd = UP * std::max(settings.height / 2 - settings.radius, 0.0f);
    return {center - toEnd, center + toEnd, settings.radius};
}

ColliderShape CharacterMover::WorldShape() const {
    return WorldCapsule();
}

void CharacterMover::Move(Vec3 displacement) {
    if (!IsFinite(displacement)) {
        Log::Warning("A move of '{}' that is not finite was refused", GetObject().Name());
        return;
    }
    if (!IsRunning()) return;
    displacement = glm::clamp(displacement, -LONGEST_MOVE, LONGEST_MOVE);
    Object& self = GetObject();
    const Physics& physics = GetPhysics();
    const float deltaTime = GetWorld().Time().delta;

    Capsule start = WorldCapsule();
    start.radius += Physics::CONTACT_OFFSET;
    const Vec3 leeway = Vec3{Length(displacement) + settings.radius} + UP * settings.stepHeight;
    std::vector<Collider*> near;
    physics.Index().Gather(Grown(BoundsOf(start), leeway), physics.LayersCollidingWith(self.Layer()), Among::All, near);
    std::erase_if(near, [&](const Collider* each) { return each->IsTrigger() || each->GetObject().IsWithin(self); });

    Walk walk(start.Moved(UP * DepthUnderGround(start, near)), settings, footing);
    const Bounds reach = Grown(BoundsOf(walk.capsule), leeway);
    for (const Collider* each : near) walk.Meet(*each, reach, physics.Index().Cutter());
    walk.GetClear(SHOVE_SPEED * deltaTime);

    const Vec3 clear = walk.capsule.from;
    if (displacement.y > 0) walk.Rise(displacement.y);
    walk.Stride(Horizontal(displacement));
    if (displacement.y < 0) walk.Sink(-displacement.y);

    footing = walk.footing;
    velocity = deltaTime > 0 ? (walk.capsule.from - clear) / deltaTime : Vec3{0};
    if (walk.capsule.from != start.from) self.SetPosition(self.Position() + (walk.capsule.from - start.from));
}

} // namespace kelmar
