#include "platform/render/lighting.h"

namespace kelmar {
namespace {

// Warm from the ground and cool from the sky, so that even an overcast day has some colour in its shading.
constexpr Vec3 GROUND_BOUNCE{0.48f, 0.45f, 0.43f};
constexpr Vec3 SKY_LIGHT{0.75f, 0.78f, 0.85f};
constexpr float VEILED_SUN = 0.2f;
constexpr float CLEAR_SUN = 0.4f;
/// A light takes over part of the ambient's work, so that switching it on adds contrast rather than glare.
constexpr float AMBIENT_BESIDE_LIGHT = 0.8f;
constexpr float DIRECT_LIGHT = 0.45f;

} // namespace

Lighting::Lighting(const Atmosphere& air, const Light* light) : atmosphere(air), sky(air.sky ? *air.sky : Sky{}) {
    towardsSun = light ? -light->GetObject().Forward() : Normalized(sky.sunDirection);
    const Vec3 ambient = Rgb(air.ambientColor);
    fromBelow = ambient * GROUND_BOUNCE;
    fromAbove = ambient * SKY_LIGHT;
    fromSunSide = ambient * Rgb(sky.sunColor) * Lerp(VEILED_SUN, CLEAR_SUN, sky.sunColor.a);
    if (!light) return;
    direct = Rgb(light->color) * light->intensity * DIRECT_LIGHT;
    flare = light->flare;
}

Vec3 Lighting::Response(Shader shader) const {
    if (shader == Shader::Glowing) return {0, 0, 1};
    if (shader == Shader::Lit && direct != Vec3{0}) return {AMBIENT_BESIDE_LIGHT, 1, 0};
    return {1, 0, 0};
}

Vec3 Lighting::On(Vec3 normal, Shader shader) const {
    const float facing = Dot(normal, towardsSun);
    const float wrapped = facing * 0.5f + 0.5f;
    const Vec3 ambient = glm::mix(fromBelow, fromAbove, normal.y * 0.5f + 0.5f) + fromSunSide * (wrapped * wrapped);
    const Vec3 response = Response(shader);
    return ambient * response.x + direct * (std::max(facing, 0.0f) * response.y) + response.z;
}

} // namespace kelmar
