/*
 * Holds the GLSL for surfaces, the sky and the smoothing of edges, as pairs of vertex and fragment
 * source. The sources carry no version line, because AttachShader puts one in front. The surface
 * and sky vertex halves use names declared in the prelude, so it has to precede them; the
 * smoothing shader needs none of it. Surface variants are chosen by defined names, and a `#if`
 * around an `out` must match the one around its `in`, or the program will not link.
 */
#include "platform/render/gl/shaders.h"

// Whatever can be is worked out for each vertex: a software renderer pays dearly for every pixel.

namespace kelmar::gl {

// Locations must agree with the Attribute enum. `instanceRows` takes three of them, 6 to 8, which
// puts the tint at 9. SkyGradient serves both fog and sky, so that distant surfaces melt into the
// same colours: it is 0 up to a height of 0.03, 0.7 at 0.42 and almost 1 straight up.
const char* const VERTEX_PRELUDE = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in uvec2 boneIndices;
layout(location = 5) in float boneWeight;
layout(location = 6) in mat3x4 instanceRows;
layout(location = 9) in vec4 instanceTint;

// How far the sky has turned from the horizon's colour to the zenith's, in a direction that rises by `height`.
float SkyGradient(float height) {
    float aboveHaze = max(height - 0.03, 0.0);
    return 1.4 * aboveHaze / (aboveHaze + 0.39);
}
)";

// A matrix here holds the three rows of a transform, so the vector stands on its left. Unblended
// vertices take the instance's tint in proportion to their alpha. Textures are multiplied by
// alpha, so CUT_OUT divides it out again: 0.3 at alpha 0.6 becomes 0.5, and the discard before it
// rules out dividing by zero. Fog is multiplied by the surface's alpha to match; ADDITIVE has set
// that to 0, so glowing things fade to nothing instead of adding fog colour. Grain of 0.5 changes
// nothing, and 0.75 at full weight brightens by an eighth.
const ShaderSource SURFACE_SHADER{
    R"(
uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec4 fogPlane;
uniform vec3 towardsSun, fromBelow, fromAbove, fromSunSide, direct;
// The shares of ambient, direct and white light, and of the fog.
uniform vec4 response;
// The picture's offset and scale, and one over the reach of the ground's grain.
uniform vec4 mapping;
#ifdef SKINNED
uniform mat3x4 bones[MAX_BONES];
#endif

out vec3 shade;
#ifndef FLAT
// How thick it is, unclamped so that it is right all across a large triangle, and the sky's gradient behind it.
out vec2 fog;
#endif
#if defined(PICTURE) || defined(GRAIN)
out vec2 pictureAt;
#endif
#if defined(PICTURE) || defined(GRAIN) || defined(BLENDED)
// Alpha where blended; otherwise how much of the picture shows.
out float weight;
#endif

void main() {
#if defined(SPRITE) || defined(FLAT)
    vec3 world = position;
    vec4 painted = color;
#else
#ifdef SKINNED
    mat3x4 toWorld = bones[boneIndices.x] * boneWeight + bones[boneIndices.y] * (1.0 - boneWeight);
#else
    mat3x4 toWorld = instanceRows;
#endif
    vec3 world = vec4(position, 1.0) * toWorld;
    vec3 facing = normalize(vec4(normal, 0.0) * toWorld);
    float sunward = dot(facing, towardsSun);
    float wrapped = sunward * 0.5 + 0.5;
    vec3 ambient = mix(fromBelow, fromAbove, facing.y * 0.5 + 0.5) + fromSunSide * (wrapped * wrapped);
    vec3 light = ambient * response.x + direct * (max(sunward, 0.0) * response.y) + response.z;
#ifdef BLENDED
    vec4 painted = color * instanceTint * vec4(light, 1.0);
#else
    vec4 painted = vec4(color.rgb * mix(vec3(1.0), instanceTint.rgb, color.a) * light, color.a);
#endif
#endif

    gl_Position = worldToClip * vec4(world, 1.0);
    shade = painted.rgb;
#ifndef FLAT
    fog = vec2(dot(fogPlane, vec4(world, 1.0)) * response.w, SkyGradient(normalize(world - eye).y));
#endif
#ifdef GRAIN
    pictureAt = world.xz * mapping.z;
    weight = clamp(3.0 - 3.0 * distance(world, eye) * mapping.w, 0.0, 1.0);
#else
#ifdef PICTURE
    pictureAt = uv * mapping.z + mapping.xy;
#endif
#if defined(PICTURE) || defined(BLENDED)
    weight = painted.a;
#endif
#endif
}
)",
    R"(
uniform vec3 horizon, horizonToZenith;
uniform sampler2D picture;

in vec3 shade;
#ifndef FLAT
in vec2 fog;
#endif
#if defined(PICTURE) || defined(GRAIN)
in vec2 pictureAt;
#endif
#if defined(PICTURE) || defined(GRAIN) || defined(BLENDED)
in float weight;
#endif
out vec4 result;

void main() {
    // Its colour is multiplied by its alpha.
    vec4 surface = vec4(shade, 1.0);
#ifdef BLENDED
    surface *= weight;
#endif

#if defined(GRAIN)
    surface.rgb *= 1.0 + (texture(picture, pictureAt).r - 0.5) * weight;
#elif defined(PICTURE)
    vec4 texel = texture(picture, pictureAt);
#if defined(CUT_OUT)
    if (texel.a < 0.5) discard;
    surface.rgb *= texel.rgb / texel.a;
#elif defined(BLENDED)
    surface *= texel;
#else
    surface.rgb *= mix(vec3(1.0), texel.rgb, weight);
#endif
#endif

#ifdef ADDITIVE
    surface.a = 0.0;
#endif
#ifndef FLAT
    // Fog has the colour of the sky behind it, so that what reaches the far plane has already melted away.
    surface.rgb = mix(surface.rgb, (horizon + horizonToZenith * fog.y) * surface.a, clamp(fog.x, 0.0, 1.0));
#endif
    result = surface;
}
)"};

// `position` serves as a direction from the eye. The 0.3 in the divisor keeps cloud coordinates
// finite at the horizon, where `aboveHorizon` also fades the clouds out. In the fragment half,
// cloud begins where the picture exceeds `cloudEdge.x`: with an edge of 0.5 and a slope of 4, a
// texel of 0.7 has thickness 0.2 and covers 0.8. Cover stops at 0.92, so some clear sky shows
// through, and thicker cloud is darker.
const ShaderSource SKY_SHADER{
    R"(
uniform mat4 directionToClip;
uniform vec3 horizon, zenith, towardsSun, sunGlow, cloudColor;
uniform vec4 cloudDrift;

out vec3 clear;
out vec3 cloud;
out vec3 cloudAt;

void main() {
    gl_Position = directionToClip * vec4(position, 1.0);
    float aboveHorizon = smoothstep(0.03, 0.26, position.y);
    float nearSun = max(dot(position, towardsSun), 0.0);
    vec3 glow = sunGlow * (pow(nearSun, 5.0) * 0.12 + pow(nearSun, 40.0) * 0.1) * smoothstep(0.0, 0.15, position.y);
    clear = mix(horizon, zenith, SkyGradient(position.y)) + glow;
    cloud = mix(horizon, cloudColor, aboveHorizon) + glow * 0.6;
    cloudAt = vec3(position.xz / (max(position.y, 0.0) + 0.3) * 0.42 + cloudDrift.xy, aboveHorizon);
}
)",
    R"(
uniform sampler2D picture;
uniform vec4 cloudEdge;

in vec3 clear;
in vec3 cloud;
in vec3 cloudAt;
out vec4 result;

void main() {
    float thickness = max(texture(picture, cloudAt.xy).r - cloudEdge.x, 0.0);
    float cover = min(thickness * cloudEdge.y, 0.92) * cloudAt.z;
    result = vec4(mix(clear, cloud * (1.03 - thickness * 0.42), cover), 1.0);
}
)"};

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the target while `at` runs from 0 to 1 across it. The swapped `contrast.yx` blends along
// an edge, not across it: contrast from left to right mixes in the pixels above and below. The
// 0.06 avoids 0 / 0 in even areas, where the pixel stays as it is. Both shares together stay under
// 0.29, so the pixel itself always keeps more than 0.42 of the weight.
const ShaderSource EDGE_SMOOTHING_SHADER{
    R"(
out vec2 at;

void main() {
    at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
}
)",
    R"(
uniform sampler2D picture;

in vec2 at;
out vec4 result;

void main() {
    vec3 here = texture(picture, at).rgb;
    vec3 left = textureOffset(picture, at, ivec2(-1, 0)).rgb;
    vec3 right = textureOffset(picture, at, ivec2(1, 0)).rgb;
    vec3 below = textureOffset(picture, at, ivec2(0, -1)).rgb;
    vec3 above = textureOffset(picture, at, ivec2(0, 1)).rgb;
    vec2 contrast = abs(vec2(right.r + right.g - left.r - left.g, above.r + above.g - below.r - below.g));
    vec2 share = contrast.yx * (0.29 / (contrast.x + contrast.y + 0.06));
    result = vec4(here + (left + right - 2.0 * here) * share.x + (below + above - 2.0 * here) * share.y, 1.0);
}
)"};

} // namespace kelmar::gl
