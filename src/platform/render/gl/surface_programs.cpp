/*
 * Turns a set of feature bits into a compiled surface program and makes it current with its
 * uniforms. `SetView` only notes the view and raises a number; `Use` sends the view's uniforms to
 * a variant whose own number is behind, so each variant gets them once a view. `UseFlat` bypasses
 * this and sends its own matrix with each call.
 */
#include "platform/render/gl/surface_programs.h"

#include <fmt/format.h>

#include "platform/render/gl/shaders.h"

namespace kelmar::gl {
namespace {

/// In the order of their bits.
constexpr std::array FEATURE_NAMES{"SKINNED", "PICTURE", "GRAIN", "CUT_OUT", "SPRITE", "FLAT", "BLENDED", "ADDITIVE"};

// The bit's position picks the name, so `FEATURE_NAMES` must keep the order of `Feature`: 5, with
// bits 0 and 2 set, defines SKINNED and GRAIN.
std::string Definitions(unsigned features) {
    std::string lines = fmt::format("#define MAX_BONES {}\n", Mesh::MAX_BONES);
    for (size_t bit = 0; bit < FEATURE_NAMES.size(); ++bit)
        if (features >> bit & 1) lines += fmt::format("#define {}\n", FEATURE_NAMES[bit]);
    return lines;
}

/// A point's distance from this plane is the fog's thickness there.
Vec4 FogPlane(const Viewpoint& view, const Atmosphere& atmosphere) {
    if (!atmosphere.fog) return Vec4{0};
    // The minimum avoids dividing by zero when start and end coincide. With fog from 10 to 60, a
    // point 30 ahead gets (30 - 10) / 50 = 0.4.
    const float depth = std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.01f);
    const float start = atmosphere.fogEnd - depth;
    return Vec4(view.forward, -Dot(view.position, view.forward) - start) / depth;
}

} // namespace

SurfacePrograms::Variant::Variant(unsigned features)
    : program(Definitions(features) + VERTEX_PRELUDE + SURFACE_SHADER.vertex,
              Definitions(features) + SURFACE_SHADER.fragment),
      responseUniform(program.Uniform("response")),
      mappingUniform(program.Uniform("mapping")),
      bonesUniform(program.Uniform("bones")) {}

unsigned SurfacePrograms::FeaturesOf(Blend blend, bool hasPicture) {
    const unsigned picture = hasPicture ? PICTURE : 0U;
    switch (blend) {
        case Blend::Opaque: return picture;
        // Without a picture there is no alpha to cut holes by, so this falls back to plain opaque.
        case Blend::CutOut: return hasPicture ? PICTURE | CUT_OUT : 0;
        case Blend::Alpha: return picture | BLENDED;
        case Blend::Additive: return picture | BLENDED | ADDITIVE;
    }
    return picture;
}

void SurfacePrograms::SetView(const Viewpoint& viewpoint, const Lighting& light) {
    view = &viewpoint;
    lighting = &light;
    // Variants start at 0 and the first view is 1, so a newly compiled variant counts as behind
    // and is sent the view.
    ++viewNumber;
}

void SurfacePrograms::Use(unsigned features, const Settings& settings, std::span<const AffineRows> bones) {
    Variant& variant = Activate(features, settings);
    if (std::exchange(variant.viewNumber, viewNumber) != viewNumber) SendView(variant.program);
    if (!bones.empty())
        glUniformMatrix3x4fv(variant.bonesUniform, static_cast<GLsizei>(bones.size()), GL_FALSE, &bones[0].rows[0].x);
}

void SurfacePrograms::UseFlat(unsigned features, const Mat4& toClip) {
    Activate(features | FLAT, {}).program.Set("worldToClip", toClip);
}

SurfacePrograms::Variant& SurfacePrograms::Activate(unsigned features, const Settings& settings) {
    // Compiles only if the key is new. References into a map survive later insertions, so the
    // result stays valid.
    Variant& variant = variants.try_emplace(features, features).first->second;
    // Must come before the `glUniform` calls, which write to whichever program is current.
    variant.program.Use();
    glUniform4fv(variant.responseUniform, 1, &settings.response.x);
    glUniform4fv(variant.mappingUniform, 1, &settings.mapping.x);
    return variant;
}

void SurfacePrograms::SendView(const Program& program) const {
    const Vec3 horizon = Rgb(lighting->atmosphere.fogColor);
    program.Set("worldToClip", view->worldToClip);
    program.Set("eye", view->position);
    program.Set("fogPlane", FogPlane(*view, lighting->atmosphere));
    program.Set("horizon", horizon);
    program.Set("horizonToZenith",
                view->camera.background == Background::Sky ? Rgb(lighting->sky.zenith) - horizon : Vec3{0});
    program.Set("towardsSun", lighting->towardsSun);
    program.Set("fromBelow", lighting->fromBelow);
    program.Set("fromAbove", lighting->fromAbove);
    program.Set("fromSunSide", lighting->fromSunSide);
    program.Set("direct", lighting->direct);
}

} // namespace kelmar::gl
