#pragma once

#include <optional>

#include "platform/core/world.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/render/gl/sky_pass.h"

namespace kelmar::gl {

/// From the lower left corner of a target.
struct PixelArea {
    int x = 0;
    int y = 0;
    PixelSize size;
};

struct FrameSetup {
    PixelSize windowSize;
    /// Of the target that the views are drawn into.
    PixelSize resolution;
    bool smoothsEdges = false;
    /// Drawn for `ReadCapture`, not into the window.
    bool captured = false;
    /// The views do not cover all of it.
    bool needsClearing = true;
};

/// Turns render queues into pixels. The window's context must be current for as long as it lives.
class Painter {
public:
    explicit Painter(RenderStatistics& statistics);

    void BeginFrame(const FrameSetup& setup);
    void DrawView(const RenderQueue& queue, const PixelArea& area, const FrameTime& time, bool withFlare);
    /// Starts the driver on what the views gave it, so that it draws while the game goes on.
    void SendViews();
    /// Stretches the views over the window and draws the overlay on top.
    void EndFrame(const DrawList& overlay);
    /// The frame that was just drawn as `captured`; opaque.
    Picture ReadCapture();

    /// At the view's size, with colours multiplied by alpha. May come between any two of the calls above.
    Picture DrawPhoto(const RenderQueue& queue, const FrameTime& time);

    RenderQueue::Contents frameContents;

private:
    GLuint OutputFramebuffer() const { return frame.captured ? capture->framebuffer : GLuint{0}; }
    GLuint ViewFramebuffer() const { return views ? views->framebuffer : OutputFramebuffer(); }
    void DrawInto(GLuint framebuffer, const RenderQueue& queue, const PixelArea& area, double seconds);
    void StretchViews();

    Device device;
    ScenePass scene{device};
    FlatPass flat{device};
    SkyPass sky{device, flat};
    std::optional<Program> edgeSmoothing;
    VertexArray noAttributes;
    FrameSetup frame;
    /// Only while the views cannot be drawn straight into the output.
    std::optional<RenderTarget> views;
    std::optional<RenderTarget> capture;
};

} // namespace kelmar::gl
