#pragma once

#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace kelmar {

class Animator;
class Constraint;
class PoseMixer;
class World;

/// Runs every `Animator` and `Constraint` of a world, once a frame: `world.Provide<AnimationSystem>(world)`.
class AnimationSystem final : public Referable {
public:
    explicit AnimationSystem(World& owner);
    ~AnimationSystem();

    /// Moves everything on by `deltaTime` seconds. The world calls it; a picture of a pose may call it too.
    void Step(float deltaTime);

private:
    friend class Animator;
    friend class Constraint;

    void TakeBackConstraints();
    void RunAnimators(float deltaTime);
    void SolveConstraints();
    void RaiseEvents();

    World& world;
    std::unique_ptr<PoseMixer> mixer;
    std::vector<Animator*> animators;
    std::vector<Ref<Animator>> withEvents;
    std::vector<Ref<Constraint>> rigged;
    std::vector<Ref<Constraint>> loose;
};

} // namespace kelmar
