/*
 * Plays small clips on a figure with hips and an arm, and checks the resulting positions and the
 * events heard. Each test hands its layers to Animate, which builds a controller around one shared
 * set of parameters, and then advances the test world. Clips slide an object along x or hold it in
 * place, so an expected position can be worked out as a mix of known numbers. Events add their
 * text to one string, which records both their count and their order.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/animation/animation_system.h"
#include "platform/core/fatal_error.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rectangle.h"
#include "support/log_capture.h"
#include "support/test_world.h"

namespace kelmar {
namespace {

/// Moves each of the objects along x, from one value to the other.
Asset<AnimationClip> Slide(float from, float to, AnimationClip clip = {},
                           const std::vector<std::string>& paths = {"Hips"}) {
    // The clip passed in supplies length, looping and events, and each path adds a track with two
    // samples. Without a length, a pass takes one second.
    for (const std::string& path : paths)
        clip.tracks.push_back({path, Channel::Position, {ToSample(from), ToSample(to)}});
    return MakeAsset(std::move(clip));
}

Asset<AnimationClip> HoldAt(float x) {
    // Both samples are equal, so the pose does not depend on time and only the blending decides
    // the result. The arm is included for the test of layers.
    return Slide(x, x, {.loops = true}, {"Hips", "Hips/Arm"});
}

class Animators : public testing::Test, public TestWorld, public Referable {
protected:
    // The system has to be in the world before a test adds its animator.
    Animators() { world.Provide<AnimationSystem>(world); }

    Animator& Animate(std::vector<AnimatorLayer> layers) {
        const std::vector<AnimatorParameter> parameters{{"X"},
                                                        {"Y"},
                                                        {"Pace", ParameterKind::Float, 1},
                                                        {"Pose", ParameterKind::Int},
                                                        {"Go", ParameterKind::Trigger}};
        Animator& animator = figure.Add<Animator>(MakeAsset(AnimatorController(parameters, std::move(layers))));
        animator.On("Say").Subscribe(this, [this](const std::string& text) { heard += text; });
        return animator;
    }

    float HipsX() const { return hips.LocalPosition().x; }

    // Each object is made as a child of the one before it, so the order of these members matters.
    Object& figure = world.Create("Figure");
    Object& hips = figure.AddChild("Hips");
    Object& arm = hips.AddChild("Arm");
    std::string heard;
};

TEST_F(Animators, RaiseEachEventOnceAPassAtAnyFrameRate) {
    const auto say = [](float time, const char* text) { return ClipEvent{time, "Say", text}; };
    Animator& animator = Animate({{
        .states = {{"Rest"},
                   {"Open", Slide(0, 1, {.length = 0.21f, .events = {say(0, "<"), say(0.21f, "-")}})},
                   {"Load", Slide(0, 1, {.length = 0.04f, .loops = true, .events = {say(0, "a"), say(0.04f, "b")}})},
                   {"Close", Slide(0, 1, {.length = 0.3f, .events = {say(0.3f, ">")}})}},
        .transitions = {{.from = {"Open"}, .to = "Load", .afterPasses = 1, .fade = 0.1f},
                        {.from = {"Load"}, .to = "Close", .afterPasses = 3, .fade = 0.1f}},
    }});
    // At 5 frames a second one frame lasts 0.2 s, as long as five passes of "Load", yet exactly
    // three may be heard before "Close". Events at the very start or end of a clip must be neither
    // lost nor doubled.
    for (const double rate : {5, 20, 60, 144}) {
        heard.clear();
        animator.Play("Open");
        RunFor(2, 1 / rate);
        EXPECT_EQ(heard, "<-ababab>") << rate;
    }
}

TEST_F(Animators, CrossFadeWhenConditionsHoldAndForgetUnansweredTriggers) {
    Animator& animator = Animate({{
        .states = {{"Up", HoldAt(0)}, {"Down", HoldAt(2)}, {"Jump", Slide(5, 6)}},
        .transitions = {{.from = {"Up"}, .to = "Down", .when = {{"Pose", 1}}, .fade = 0.5f},
                        {.from = {"Down", "Jump"}, .to = "Jump", .when = {{"Go"}}}},
    }});
    // No transition out of "Up" asks for this trigger, so it lapses. If it were kept, "Down" would
    // move on to "Jump" by itself.
    animator.SetTrigger("Go");
    RunFrames(1);
    animator.SetInt("Pose", 1);
    RunFor(0.25);
    // Halfway through the fade of 0.5 s, the mix of 0 and 2 is 1.
    EXPECT_NEAR(HipsX(), 1, 0.01f);
    RunFor(0.5);
    EXPECT_EQ(animator.CurrentState(), "Down");
    EXPECT_FLOAT_EQ(HipsX(), 2);

    // The second round starts "Jump" again from within itself. Half a second into the slide from 5
    // to 6 gives 5.5 each time, whereas a clip that simply played on would have reached 6.
    for (int again = 0; again < 2; ++again) {
        animator.SetTrigger("Go");
        RunFor(0.5);
        EXPECT_NEAR(HipsX(), 5.5f, 0.01f);
    }
}

TEST_F(Animators, BlendAlongAndBetweenSpokes) {
    Animator& animator = Animate(
        {{.states = {
              {.name = "Move",
               .clip = HoldAt(0),
               .blendX = "X",
               .blendY = "Y",
               .blend = {
                   {{0, 2}, HoldAt(30)}, {{0, 1}, HoldAt(10)}, {{1, 0}, HoldAt(100)}, {{-1, 0}, HoldAt(-100)}}}}}});
    struct Case {
        float x, y, expected;
    };
    const float diagonal = std::sqrt(0.5f);
    // Along a spoke the two nearest clips mix: 1.5 lies midway between 10 and 30 and gives 20.
    // Between spokes the neighbours mix by angle: the diagonal gives the mean of 10 and 100, which
    // is 55. Points beyond the last clip keep its value, even 1e30, whose square overflows a
    // float.
    for (const Case& each : {Case{0, 0, 0},
                             {0, 0.5f, 5},
                             {0, 1.5f, 20},
                             {0, 9, 30},
                             {0.5f, 0, 50},
                             {diagonal, diagonal, 55},
                             {-diagonal, diagonal, -45},
                             {1e30f, 0, 100}}) {
        animator.SetFloat("X", each.x);
        animator.SetFloat("Y", each.y);
        RunFrames(1);
        EXPECT_NEAR(HipsX(), each.expected, 0.01f) << each.x << ", " << each.y;
    }
}

TEST_F(Animators, StepOnceAStrideWhateverTheBlend) {
    const auto gait = [](float length) {
        return Slide(0, 1, {.length = length, .loops = true, .events = {{length / 2, "Say", "."}}});
    };
    Animator& animator =
        Animate({{.states = {{.name = "Move", .blendY = "Y", .blend = {{{0, 1}, gait(1)}, {{0, 2}, gait(0.5f)}}}}}});
    struct Case {
        float speed;
        size_t steps;
    };
    // At 1.5 the two gaits share one stride, so four seconds give 6 steps and not the sum of both
    // clips. At 3, beyond the last clip, the stride quickens to give 12. At 0.1 the gait has too
    // little weight to be heard.
    for (const Case& each : {Case{0.1f, 0}, {1, 4}, {1.5f, 6}, {2, 8}, {3, 12}}) {
        heard.clear();
        animator.SetFloat("Y", each.speed);
        RunFor(4);
        EXPECT_EQ(heard.size(), each.steps) << each.speed;
    }
}

TEST_F(Animators, LayersOverrideWhatTheirMaskAllowsByTheirWeight) {
    Animator& animator = Animate({{.states = {{"Base", HoldAt(1)}}},
                                  {.states = {{"Over", HoldAt(3)}, {"Empty"}}, .mask = {"Hips/Arm"}, .weight = 0}});
    // The arm goes from 1 towards 3: a weight of 0.25 gives 1.5, and 7 is clamped to 1 and gives
    // 3. The hips are outside the mask and stay at 1.
    for (const float weight : {0.0f, 0.25f, 7.0f}) {
        animator.SetLayerWeight(1, weight);
        RunFrames(1);
        EXPECT_FLOAT_EQ(HipsX(), 1);
        EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1 + 2 * Clamp01(weight));
    }
    // A state without a clip lets the layer below show through, even at full weight.
    animator.Play("Empty", 1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
}

TEST_F(Animators, BlendRotationsTheShortWayRound) {
    const auto turned = [](Quat rotation) {
        return MakeAsset(AnimationClip{.tracks = {{"Hips", Channel::Rotation, {ToSample(rotation)}}}});
    };
    // A negated quaternion is the same rotation, so halfway from 20 to 60 degrees must be 40.
    // Mixing without regard to the sign would turn the hips the long way round.
    Animate(
        {{.states = {{"A", turned(Euler(0, 20, 0))}}}, {.states = {{"B", turned(-Euler(0, 60, 0))}}, .weight = 0.5f}});
    RunFrames(1);
    EXPECT_NEAR(EulerAngles(hips.LocalRotation()).y, 40, 0.1f);
}

TEST_F(Animators, RaiseAwaitedEventsOfAStateCutShortButNoneAfterRebinding) {
    // Set before the animator is added, as the pose that Rebind has to restore.
    hips.SetLocalPosition({7, 0, 0});
    // The flag on the last event marks it as awaited: it is raised when the state is left at 0.5
    // s, although its time of 0.9 s was never reached.
    const std::vector<ClipEvent> events{{0.1f, "Say", "a"}, {0.1f, "Say", "b"}, {0.9f, "Say", "!", true}};
    Animator& animator = Animate({{.states = {{"Rest"}, {"Strike", Slide(0, 1, {.events = events})}}}});
    animator.Play("Strike");
    RunFor(0.5);
    animator.Play("Rest");
    RunFrames(1);
    EXPECT_EQ(heard, "ab!");

    heard.clear();
    // Rebinding happens while "a" is being raised, so "b", due at the same moment, must be dropped
    // along with the rest.
    animator.On("Say").Subscribe(this, [&] { animator.Rebind(); });
    animator.Play("Strike");
    RunFor(2);
    EXPECT_EQ(heard, "a");
    EXPECT_FLOAT_EQ(HipsX(), 7);
    hips.SetLocalPosition({8, 0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(HipsX(), 8);
}

TEST_F(Animators, FollowTheirSpeedsAndStandStillWhileDisabled) {
    Animator& animator = Animate({{.states = {{.name = "Go", .clip = Slide(0, 1), .speedParameter = "Pace"}}}});
    animator.SetFloat("Pace", 0.5f);
    animator.SetSpeed(0.5f);
    RunFor(1);
    animator.SetEnabled(false);
    RunFor(1);
    // A state speed of 0.5 times an animator speed of 0.5 gives 0.25 after one second, and the
    // disabled second adds nothing.
    EXPECT_NEAR(HipsX(), 0.25f, 0.01f);

    // Twenty steps of 0.01 s add up to the damping time of 0.2 s, which covers 1 - 1/e of the way,
    // about 0.632.
    for (int i = 0; i < 20; ++i) animator.SetFloat("X", 1, 0.2f, 0.01f);
    EXPECT_NEAR(animator.GetFloat("X"), 0.632f, 0.01f);
}

TEST_F(Animators, SlideAndFadeAPanelOnlyWhileAClipSaysSo) {
    ui::CanvasGroup& group = hips.Add<ui::CanvasGroup>();
    const AnimationClip appear{.tracks = {{"Hips", Channel::Opacity, {ToSample(0.0f), ToSample(1.0f)}},
                                          {"Hips", Channel::RectPosition, {ToSample(Vec2{0, 80}), ToSample(Vec2{0})}}}};
    Animator& animator = Animate({{.states = {{"Idle"}, {"In", MakeAsset(appear)}}}});
    RunFrames(1);
    // "Idle" has no opacity track, so a value set by hand must survive the next frame.
    group.alpha = 0;
    RunFrames(1);
    EXPECT_EQ(group.alpha, 0);

    animator.Play("In");
    RunFor(0.75);
    EXPECT_NEAR(group.alpha, 0.75f, 0.01f);
    // After three quarters of the slide from 80 to 0, a quarter of the way is left, which is 20.
    EXPECT_NEAR(ui::Rectangle::Of(hips).position.y, 20, 0.1f);
}

TEST_F(Animators, SkipOnlyThePoseOfAFigureFarBehindTheCamera) {
    world.Create("Camera").SetTag(Camera::MAIN_TAG).Add<Camera>();
    const auto clip = Slide(1, 2, {.loops = true, .events = {{0.5f, "Say", "."}}});
    Animator& animator = Animate({{.states = {{"Go", clip}}}});
    animator.SkipPoseWhileUnseen();
    // Far behind, just behind and in front of the camera. Events are heard in all three places,
    // and only the first goes without its pose until CatchUpPose applies it.
    for (const float z : {-100, -2, 100}) {
        heard.clear();
        figure.SetPosition({0, 0, z});
        // Put back to zero each round. The clip runs from 1 to 2, so any x above zero shows that
        // the pose was written.
        hips.SetLocalPosition({});
        RunFor(1);
        EXPECT_EQ(heard, ".");
        EXPECT_EQ(HipsX() > 0, z > -100) << z;
        animator.CatchUpPose();
        EXPECT_GT(HipsX(), 0) << z;
    }
}

TEST_F(Animators, SurviveBadNamesBadValuesAndDestructionFromAnEvent) {
    Animator& animator = Animate(
        {{.states = {{"Go", Slide(0, 1, {.events = {{0.1f, "Say", "a"}, {0.1f, "Say", "b"}}}, {"Hips", "Missing"})}}}});
    const LogCapture log;
    animator.SetFloat("X", INFINITE);
    animator.SetBool("Nothing", true);
    animator.Play("Nowhere");
    animator.SetLayerWeight(3, 1);
    EXPECT_EQ(animator.GetFloat("X"), 0);
    // One message each for the unknown parameter, state and layer. The value refused for "X"
    // leaves it at 0.
    EXPECT_EQ(log.Count("has no"), 3);
    // A transition to an unknown state is rejected when the controller is built, before anything
    // plays.
    EXPECT_THROW(AnimatorController({}, {{.states = {{"A"}}, .transitions = {{.to = "B"}}}}), FatalError);

    hips.Destroy();
    // The handler destroys the figure that carries the animator in the middle of raising events,
    // so "b" must not follow. The hips are already gone, and their track must not stop the clip.
    animator.On("Say").Subscribe(this, [&] { figure.Destroy(); });
    RunFor(1);
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace kelmar
