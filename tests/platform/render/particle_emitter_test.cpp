/*
 * Takes particle emitters through playing, emitting by count and drawing, with live particles
 * counted in a bare world and pixels read on a stage. Play and Emit show their effect as frames
 * run, so counts are read after at least one frame.
 */
#include "platform/render/particles/particle_emitter.h"

#include "platform/render/drawing_fixture.h"

namespace kelmar::drawing {
namespace {

TEST(ParticleEmitter, BurstsThenSendsAtItsRateAndAgesWithoutAWindow) {
    // Long and short frames must send the same number of particles.
    for (const double frame : {1.0 / 20, 1.0 / 144}) {
        TestWorld test;
        auto& emitter = test.world.Create("Smoke").Add<ParticleEmitter>(
            ParticleSettings{.burst = 5, .rate = 10.5f, .duration = 1, .lifetime = {2}});
        test.RunFor(0.5, frame);
        EXPECT_FALSE(emitter.IsPlaying());
        emitter.Play();
        test.RunFor(1.5, frame);
        // The burst of 5 and 10.5 a second for one second, where the last half makes no particle.
        // None has reached its 2 seconds yet.
        EXPECT_EQ(emitter.ParticleCount(), 15);
        test.RunFor(1.7, frame);
        EXPECT_FALSE(emitter.IsPlaying());
    }
}

TEST(ParticleEmitter, EmitsByCountWithinItsCapacityAndPlaysThoseBelow) {
    TestWorld test;
    Object& impact = test.world.Create("Impact");
    auto& dust = impact.Add<ParticleEmitter>(ParticleSettings{.burst = 3, .capacity = 4});
    auto& chips = impact.AddChild("Chips").Add<ParticleEmitter>(ParticleSettings{.burst = 6});
    // Emit skips the emitter's own burst of 3 but plays the emitter below it.
    dust.Emit(1);
    test.RunFrames(1);
    EXPECT_EQ(dust.ParticleCount(), 1);
    EXPECT_EQ(chips.ParticleCount(), 6);
    dust.Emit(1000);
    test.RunFrames(1);
    EXPECT_EQ(dust.ParticleCount(), 4);

    // Switching off ends both emitters, and a Play asked for meanwhile is not kept for later.
    impact.SetActive(false);
    dust.Play();
    impact.SetActive(true);
    EXPECT_FALSE(dust.IsPlaying() || chips.IsPlaying());
}

TEST(ParticleEmitter, ShowsEachShapeWhereItWasMovedAfterEmitting) {
    Stage stage;
    stage.AddSquare({0, 0, 10}, 100, Glowing(BLACK));
    for (const ParticleShape shape : {ParticleShape::Round, ParticleShape::Puff, ParticleShape::Star,
                                      ParticleShape::Streak, ParticleShape::Decal, ParticleShape::Mesh})
        for (const bool local : {false, true}) {
            Object& effect = stage.world.Create("Effect");
            effect
                .Add<ParticleEmitter>(
                    ParticleSettings{.shape = shape, .mesh = MakeAsset(Square(1)), .local = local, .size = {2}})
                .Emit(1);
            // A decal shows although it lies in the very plane of the wall.
            effect.SetPosition({-4, 0, shape == ParticleShape::Decal ? 10 : 9.5f});
            // The particle is born where the effect stands in this frame, not where Emit was
            // called. Afterwards only a local one follows the effect from x = -4 to x = 4.
            stage.RunFrames(1);
            EXPECT_GT(stage.Pixel(-20).r, 100) << static_cast<int>(shape);
            effect.SetPosition(effect.Position() + RIGHT * 8.0f);
            EXPECT_EQ(stage.Pixel(20).r > 100, local) << static_cast<int>(shape);
            // Otherwise this particle would still light the pixel read for the next effect.
            effect.SetActive(false);
        }
}

} // namespace
} // namespace kelmar::drawing
