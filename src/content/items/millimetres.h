#pragma once

#include "content/kit/model.h"

namespace kelmar::content {

inline constexpr float MILLIMETRE = 0.001f;

/// Items are small, so they are modelled in millimetres. This bakes one in metres, about `origin`.
inline Mesh BakeMillimetres(const Model& model, Vec3 origin = Vec3{0}) {
    Mesh mesh = model.Bake();
    for (Vertex& vertex : mesh.vertices) vertex.position = (vertex.position - origin) * MILLIMETRE;
    return mesh;
}

} // namespace kelmar::content
