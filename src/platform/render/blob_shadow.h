#pragma once

#include "platform/render/drawable.h"

namespace kelmar {

/// A soft dark spot on the ground below its object, which belongs at a figure's feet. It fades as the object rises.
class BlobShadow final : public Drawable {
public:
    explicit BlobShadow(float metres = 0.7f) : radius(metres) {}

    void Submit(RenderQueue& queue) override;

    float radius;
    /// At its centre, 0..1.
    float darkness = 0.55f;
};

} // namespace kelmar
