#pragma once

#include "platform/core/object.h"

namespace kelmar {

class Renderer;
class RenderQueue;

/// A component that cameras see while it is running. It keeps its state in a world that has no `Renderer`.
class Drawable : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds what the queue's camera can see of it. Called only for frames and pictures that are drawn.
    virtual void Submit(RenderQueue& queue) = 0;

private:
    friend class Renderer;

    /// Its place in the renderer's list.
    size_t slot = SIZE_MAX;
};

} // namespace kelmar
