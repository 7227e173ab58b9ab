#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelmar {

enum class ParticleShape {
    /// A soft round spot that faces the camera: glow, mist, drops.
    Round,
    /// A ragged one: smoke, dust, flame.
    Puff,
    /// A spiked one: a muzzle flash.
    Star,
    /// Drawn out along its motion: sparks, splashes.
    Streak,
    /// A ragged mark that lies in the emitter's xy plane, on the surface there: a bullet hole, a stain.
    Decal,
    /// `ParticleSettings::mesh`, tumbling, opaque and scaled by the size: cartridges, splinters.
    Mesh
};

struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Span {
        float min = 0;
        float max = min;
    };

    ParticleShape shape = ParticleShape::Round;
    /// Adds its colour to what is behind, and takes no light.
    bool glowing = false;
    /// Replaces the shape's own picture.
    Asset<Picture> picture;
    Asset<Mesh> mesh;

    /// Particles at once when it is played.
    int burst = 0;
    /// Particles a second, for `duration` seconds after it is played.
    float rate = 0;
    float duration = INFINITE;
    bool playsWhenEnabled = false;
    /// With this many alive, a new one replaces an old one.
    int capacity = 32;
    /// Particles move along with the emitter instead of staying behind in the world.
    bool local = false;

    /// Half the size of the ellipsoid round the emitter in which they start.
    Vec3 startArea{0};
    /// Degrees by which they may stray from the emitter's forward axis; 180 is any direction.
    float spread = 25;
    Span speed{1};
    Span lifetime{1};
    /// Metres across.
    Span size{0.2f};
    /// The size at the end of life, as a multiple of that at the start.
    float growth = 1;
    /// Degrees a second, either way.
    float spin = 0;
    /// Metres a second squared, in the world: gravity, buoyancy, wind.
    Vec3 acceleration{0};
    /// The rate, per second, at which speed decays.
    float drag = 0;
    /// A streak is as long as the way it goes in this many seconds.
    float streakSeconds = 0.04f;

    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// The share of its life over which it first appears.
    float fadeIn = 0;
};

/// Sends out particles along its object's forward axis. They are born late in the frame, so an effect may be started
/// first and moved afterwards, and age whether or not anything is drawn. Nothing is allocated after it is made.
/// Disabling it removes its particles, and until it is enabled it does not play.
class ParticleEmitter final : public Drawable {
public:
    explicit ParticleEmitter(ParticleSettings particleSettings);

    /// Starts it anew, and the emitters below it. Particles that are alive go on.
    void Play();
    /// Sends out `count` particles, and plays the emitters below it.
    void Emit(int count);

    /// It has particles, or is going to send some.
    bool IsPlaying() const;
    /// Those alive and those that are about to be born.
    int ParticleCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(RenderQueue& queue) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        /// At birth.
        Quat rotation;
        float roll;
        float spin;
        float size;
        float age;
        float lifetime;
    };

    void Start();
    static void PlayBelow(const Object& parent);
    void Advance(float seconds);
    void GiveBirth();

    ParticleSettings settings;
    std::vector<Particle> particles;
    /// Its own, so that effects leave the game's numbers alone.
    RandomGenerator random{0};
    /// Those due to be born; a fraction carries over to the next frame.
    float due = 0;
    float secondsLeft = 0;
};

} // namespace kelmar
