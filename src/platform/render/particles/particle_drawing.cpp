#include "platform/render/particles/particle_emitter.h"
#include "platform/render/render_queue.h"
#include "platform/render/stock_pictures.h"

namespace kelmar {
namespace {

/// Smoke and dust have no one side; they are lit like a slope that leans towards the sun.
constexpr float SUNWARD_LEAN = 0.6f;
/// Metres by which flames count as nearer, so that they show in front of their own smoke from every side.
constexpr float GLOW_PRECEDENCE = 0.5f;
constexpr Vec3 TUMBLE_AXIS{0.8f, 0.48f, 0.36f};

const Asset<Picture>& PictureOf(const ParticleSettings& settings) {
    if (settings.picture) return settings.picture;
    switch (settings.shape) {
        case ParticleShape::Puff: return StockPictures::Puff();
        case ParticleShape::Star: return StockPictures::Star();
        case ParticleShape::Decal: return StockPictures::Splat();
        default: return StockPictures::SoftSpot();
    }
}

} // namespace

void ParticleEmitter::Submit(RenderQueue& queue) {
    if (particles.empty()) return;
    const Viewpoint& view = queue.view;
    const Placement space = settings.local ? GetObject().WorldPlacement() : Placement{};
    const bool isDecal = settings.shape == ParticleShape::Decal;
    const Vec3 light = queue.lighting.On(Normalized(UP + queue.lighting.towardsSun * SUNWARD_LEAN),
                                         settings.glowing ? Shader::Glowing : Shader::Unlit);
    const float depth = view.DepthOf(GetObject().Position()) - (settings.glowing ? GLOW_PRECEDENCE : 0);
    // Decals lie on surfaces, and so behind whatever else is see-through.
    queue.BeginSprites(
        {.picture = &PictureOf(settings), .blend = settings.glowing ? Blend::Additive : Blend::Alpha, .decal = isDecal},
        isDecal ? INFINITE : depth);

    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1.0f, settings.growth, life);
        const Vec3 center = space.Point(particle.position);
        const Vec3 trail = settings.shape == ParticleShape::Streak
                               ? space.rotation * particle.velocity * settings.streakSeconds
                               : Vec3{0};
        if (!view.Sees(center, size + Length(trail))) continue;

        Color color = Lerp(settings.startColor, settings.endColor, life);
        const Quat rotation = space.rotation * particle.rotation;
        if (settings.shape == ParticleShape::Mesh) {
            const Placement placement{center, rotation * AngleAxis(particle.roll, TUMBLE_AXIS), Vec3{size}};
            if (settings.mesh) queue.Add({settings.mesh, {}, AffineRows(placement), view.DepthOf(center), color});
            continue;
        }

        if (life < settings.fadeIn) color.a *= life / settings.fadeIn;
        // One that the camera is about to enter would fill the view, and then vanish all at once.
        if (!isDecal) color.a *= InverseLerp(size * 0.3f, size, view.DepthOf(center));
        if (color.a <= 0) continue;
        const Color32 shade = color * Color{light.r, light.g, light.b};
        const float half = size / 2;
        if (isDecal) {
            queue.AddQuad(center, rotation * RIGHT * half, rotation * UP * half, shade, shade);
        } else if (const Vec3 across = Normalized(Cross(trail, center - view.position)); across != Vec3{0}) {
            const Vec3 along = Normalized(Cross(center - view.position, across));
            queue.AddQuad(center - trail * 0.5f, across * half, trail * 0.5f + along * half, shade, shade);
        } else {
            const Vec2 turn = Vec2{std::cos(Radians(particle.roll)), std::sin(Radians(particle.roll))} * half;
            queue.AddQuad(center, view.right * turn.x + view.up * turn.y, view.up * turn.x - view.right * turn.y, shade,
                          shade);
        }
    }
}

} // namespace kelmar
