/*
 * Keeps a pool of particles bounded by `capacity` and turns requests into births. Playing and
 * emitting only raise `due` and set `secondsLeft`; the late frame then ages and moves what is
 * alive, adds that frame's share of `rate`, and makes one particle for each whole unit of `due`.
 * Disabling clears the particles and both counters.
 */
#include "platform/render/particles/particle_emitter.h"

#include "platform/core/world.h"

namespace kelmar {

ParticleEmitter::ParticleEmitter(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {
    // At least one, because a birth into a full pool erases the front, which an empty vector
    // lacks.
    settings.capacity = std::max(settings.capacity, 1);
    particles.reserve(settings.capacity);
}

void ParticleEmitter::Play() {
    Start();
    PlayBelow(GetObject());
}

void ParticleEmitter::Emit(int count) {
    due += static_cast<float>(std::max(count, 0));
    PlayBelow(GetObject());
}

bool ParticleEmitter::IsPlaying() const {
    return ParticleCount() > 0 || secondsLeft > 0;
}

int ParticleEmitter::ParticleCount() const {
    return std::min(static_cast<int>(particles.size()) + static_cast<int>(due), settings.capacity);
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    random = RandomGenerator(GetObject().SiblingIndex());
    // What was asked of it while it was disabled is stale.
    due = 0;
    secondsLeft = 0;
    if (settings.playsWhenEnabled) Start();
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    particles.clear();
    due = 0;
    secondsLeft = 0;
}

void ParticleEmitter::OnLateFrame() {
    if (!IsPlaying()) return;
    const float delta = GetWorld().Time().delta;
    // Before the births, so that a new particle is first drawn where it starts, at age 0.
    Advance(delta);
    const float sending = std::min(delta, secondsLeft);
    secondsLeft -= sending;
    due = std::min(due + settings.rate * sending, static_cast<float>(settings.capacity));
    // Stirred, so that the copies in a pool do not all burst alike.
    random = RandomGenerator(random.Next() + GetWorld().Time().frame);
    // The fraction stays in `due`: at 30 a second and frames of 1/60 s, each frame adds 0.5 and
    // every second one gives birth.
    for (; due >= 1; --due) GiveBirth();
}

void ParticleEmitter::Start() {
    due += static_cast<float>(settings.burst);
    // Set, not added to, so playing again restarts the duration. With no rate it is zero, and the
    // emitter stops playing once the burst has died out.
    secondsLeft = settings.rate > 0 ? settings.duration : 0;
}

void ParticleEmitter::PlayBelow(const Object& parent) {
    for (const Object* child : parent.Children()) {
        // `Start`, not `Play`, since the recursion below already reaches the deeper emitters, and
        // `Play` would start them repeatedly.
        if (const Ref<ParticleEmitter> emitter = child->Get<ParticleEmitter>()) emitter->Start();
        PlayBelow(*child);
    }
}

void ParticleEmitter::Advance(float seconds) {
    // Local particles keep their velocity in the emitter's space, so the world's pull is turned
    // into it.
    const Vec3 pull = settings.local ? Inverse(GetObject().Rotation()) * settings.acceleration : settings.acceleration;
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        if (settings.shape == ParticleShape::Decal) continue;
        particle.velocity = (particle.velocity + pull * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.roll += particle.spin * seconds;
    }
    // Keeps the order of birth, so the front stays the oldest, which `GiveBirth` replaces when the
    // pool is full.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::GiveBirth() {
    const auto draw = [this](ParticleSettings::Span span) { return random.Range(span.min, span.max); };
    // Evenly over the cap of a sphere.
    const float ahead = random.Range(std::cos(Radians(settings.spread)), 1.0f);
    const float round = random.Range(0.0f, 2 * PI);
    // `ahead` is the cosine of the angle off the z axis, so the root gives its sine.
    const Vec3 direction{Vec2{std::cos(round), std::sin(round)} * std::sqrt(std::max(1 - ahead * ahead, 0.0f)), ahead};
    const Placement from = settings.local ? Placement{} : GetObject().WorldPlacement();
    // A decal is turned by its emitter, and a mesh leaves as it lay.
    const bool rolled = settings.shape != ParticleShape::Decal && settings.shape != ParticleShape::Mesh;

    if (static_cast<int>(particles.size()) == settings.capacity) particles.erase(particles.begin());
    particles.push_back({.position = from.Point(random.InsideUnitSphere() * settings.startArea),
                         .velocity = from.rotation * direction * draw(settings.speed),
                         .rotation = from.rotation,
                         .roll = rolled ? random.Range(0.0f, 360.0f) : 0,
                         .spin = random.Range(-settings.spin, settings.spin),
                         .size = draw(settings.size),
                         .age = 0,
                         .lifetime = std::max(draw(settings.lifetime), 0.001f)});
}

} // namespace kelmar
