/*
 * Runs a world's animation step in four passes whose order matters. Constraints are taken back
 * first, animators then advance and write their poses, constraints are applied to the new poses,
 * and events come last, when handlers can see the finished frame. Animators with due events are
 * gathered during the second pass for the last one.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/constraints.h"
#include "platform/animation/pose_mixer.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace kelmar {
namespace {

/// Nearer than this, a figure may reach into the view from beside it.
constexpr float UNSEEN_DISTANCE = 6;
/// The cosine of an angle that is wider than half of any view.
constexpr float WIDEST_VIEW = 0.25f;

// Both sides are scaled by the distance, which spares a division. At 10 units straight to the side
// the dot product is 0, below 2.5, so the figure is unseen; at 5 units it counts as seen in any
// direction.
bool IsUnseen(Vec3 position, const Ray& view) {
    const Vec3 towards = position - view.origin;
    const float distance = Length(towards);
    return distance > UNSEEN_DISTANCE && Dot(towards, view.direction) < WIDEST_VIEW * distance;
}

} // namespace

AnimationSystem::AnimationSystem(World& owner) : world(owner), mixer(std::make_unique<PoseMixer>()) {
    world.At(Phase::Animation).Subscribe(this, [this] { Step(world.Time().delta); });
}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Step(float deltaTime) {
    TakeBackConstraints();
    RunAnimators(deltaTime);
    SolveConstraints();
    RaiseEvents();
}

void AnimationSystem::TakeBackConstraints() {
    for (auto* constraints : {&loose, &rigged}) {
        std::erase_if(*constraints, [](const Ref<Constraint>& each) { return !each; });
        // Backwards, and `loose` before `rigged`: the exact reverse of the order in which
        // `SolveConstraints` applies them, so stacked changes come off last one first.
        for (auto each = constraints->rbegin(); each != constraints->rend(); ++each) (*each)->TakeBack();
    }
}

void AnimationSystem::RunAnimators(float deltaTime) {
    std::optional<Ray> view;
    // Without a main camera `view` stays empty and no pose is skipped.
    if (const Ref<Camera> camera = Camera::Main(world))
        view = Ray{camera->GetObject().Position(), camera->GetObject().Forward()};

    for (Animator* const animator : animators) {
        animator->Advance(deltaTime);
        // Held as a `Ref`, since a handler may destroy an animator before its turn. Handlers run
        // after this loop, so enabling or disabling an animator there cannot upset the iteration
        // over `animators`.
        if (!animator->dueEvents.empty()) withEvents.emplace_back(animator);
        if (!(view && animator->skipsUnseenPose && IsUnseen(animator->GetObject().Position(), *view)))
            animator->ApplyPose(*mixer);
    }
}

void AnimationSystem::SolveConstraints() {
    for (const auto* constraints : {&rigged, &loose})
        for (const Ref<Constraint>& each : *constraints) each->Apply();
}

void AnimationSystem::RaiseEvents() {
    for (const Ref<Animator>& animator : withEvents)
        if (animator) animator->RaiseEvents();
    withEvents.clear();
}

} // namespace kelmar
