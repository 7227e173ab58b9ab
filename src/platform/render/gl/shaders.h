#pragma once

namespace kelmar::gl {

struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

/// Goes before each vertex shader: the attributes, and what the sky and the fog have in common.
extern const char* const VERTEX_PRELUDE;

/// Meshes, sprites and the overlay. The names in `SurfacePrograms::Feature` switch its parts on.
extern const ShaderSource SURFACE_SHADER;
extern const ShaderSource SKY_SHADER;
/// Copies a picture over the whole viewport, blurring along the edges that it finds.
extern const ShaderSource EDGE_SMOOTHING_SHADER;

} // namespace kelmar::gl
