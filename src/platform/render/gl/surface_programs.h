#pragma once

#include <map>

#include "platform/render/gl/objects.h"
#include "platform/render/render_queue.h"

namespace kelmar::gl {

/// The variants of the surface shader, each compiled when first needed, and the view that they draw for.
class SurfacePrograms {
public:
    /// Solid things are drawn in the order of these numbers, so the costlier pixels come later.
    enum Feature : unsigned {
        SKINNED = 1 << 0,
        PICTURE = 1 << 1,
        GRAIN = 1 << 2,
        CUT_OUT = 1 << 3,
        /// Vertices are in the world and lit already.
        SPRITE = 1 << 4,
        /// The same, and without fog.
        FLAT = 1 << 5,
        BLENDED = 1 << 6,
        ADDITIVE = 1 << 7
    };

    /// What may change from one draw call to the next; see the shader.
    struct Settings {
        Vec4 response{0, 0, 1, 1};
        Vec4 mapping{0, 0, 1, 0};
    };

    static unsigned FeaturesOf(Blend blend, bool hasPicture);

    /// Both must stay in place for as long as they are drawn with.
    void SetView(const Viewpoint& viewpoint, const Lighting& light);
    void Use(unsigned features, const Settings& settings, std::span<const AffineRows> bones = {});
    void UseFlat(unsigned features, const Mat4& toClip);

private:
    struct Variant {
        explicit Variant(unsigned features);

        Program program;
        GLint responseUniform;
        GLint mappingUniform;
        GLint bonesUniform;
        uint64_t viewNumber = 0;
    };

    Variant& Activate(unsigned features, const Settings& settings);
    void SendView(const Program& program) const;

    std::map<unsigned, Variant> variants;
    const Viewpoint* view = nullptr;
    const Lighting* lighting = nullptr;
    uint64_t viewNumber = 0;
};

} // namespace kelmar::gl
