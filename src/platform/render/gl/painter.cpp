/*
 * Runs a frame from BeginFrame through the views to EndFrame, and draws photos into a target of
 * their own. Views go straight into the output when sizes match and no smoothing is wanted;
 * otherwise they go into `views`, which EndFrame copies to the output before the overlay. The
 * output is the window, or `capture` until ReadCapture takes it.
 */
#include "platform/render/gl/painter.h"

#include "platform/render/gl/shaders.h"

namespace kelmar::gl {
namespace {

// Colours in a target are multiplied by alpha, so red 1 at alpha 0.5 is cleared as 0.5. Obeys the
// scissor test.
void ClearColor(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Painter::Painter(RenderStatistics& statistics) : device{statistics} {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // The source is already multiplied by alpha. An alpha of 0 therefore adds light without
    // dimming what is behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(-1, -4);
}

void Painter::BeginFrame(const FrameSetup& setup) {
    frame = setup;
    device.assets.DropUnused();
    // Must precede the clearing below, since ViewFramebuffer may refer to this target.
    if (frame.captured) capture.emplace(frame.windowSize);
    if (!frame.smoothsEdges && frame.resolution == frame.windowSize)
        views.reset();
    else if (!views || views->size != frame.resolution)
        views.emplace(frame.resolution);

    if (!frame.needsClearing) return;
    glBindFramebuffer(GL_FRAMEBUFFER, ViewFramebuffer());
    ClearColor({0, 0, 0, 1});
}

void Painter::DrawView(const RenderQueue& queue, const PixelArea& area, const FrameTime& time, bool withFlare) {
    DrawInto(ViewFramebuffer(), queue, area, time.now);
    if (withFlare && queue.lighting.flare) sky.DrawFlare(queue.view, queue.lighting, time.delta, frame.captured);
}

void Painter::SendViews() {
    glFlush();
}

void Painter::EndFrame(const DrawList& overlay) {
    glBindFramebuffer(GL_FRAMEBUFFER, OutputFramebuffer());
    glViewport(0, 0, frame.windowSize.width, frame.windowSize.height);
    glDisable(GL_DEPTH_TEST);
    if (views) StretchViews();
    flat.Draw(overlay, FlatPass::PixelsToClip(frame.windowSize), Blend::Alpha);
}

Picture Painter::ReadCapture() {
    Picture picture = capture->Read();
    capture.reset();
    // A see-through background colour can leave alpha below 255.
    for (Color32& pixel : picture.pixels) pixel.a = UINT8_MAX;
    return picture;
}

Picture Painter::DrawPhoto(const RenderQueue& queue, const FrameTime& time) {
    device.assets.DropUnused();
    const RenderTarget film(queue.view.size);
    // The target's constructor left its framebuffer bound, so this clears the film, to fully
    // transparent.
    ClearColor({0, 0, 0, 0});
    DrawInto(film.framebuffer, queue, {0, 0, film.size}, time.now);
    return film.Read();
}

void Painter::DrawInto(GLuint framebuffer, const RenderQueue& queue, const PixelArea& area, double seconds) {
    const CameraSettings& camera = queue.view.camera;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.x, area.y, area.size.width, area.size.height);
    // glClear ignores the viewport but obeys the scissor rectangle and the depth mask. Without
    // these lines a view would wipe its neighbours, or keep old depths after DrawSeeThrough turned
    // depth writes off.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.size.width, area.size.height);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.background == Background::Color) ClearColor(camera.backgroundColor);
    glDisable(GL_SCISSOR_TEST);

    glEnable(GL_DEPTH_TEST);
    scene.Prepare(queue, seconds);
    scene.DrawSolid();
    // See-through surfaces blend with what is already there, so the sky has to be in place before
    // them.
    if (camera.background == Background::Sky) sky.DrawSky(queue.view, queue.lighting, seconds);
    scene.DrawSeeThrough();
}

void Painter::StretchViews() {
    if (!frame.smoothsEdges) {
        // Only the reading side is rebound; the output stays bound for drawing.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, views->framebuffer);
        glBlitFramebuffer(0, 0, views->size.width, views->size.height, 0, 0, frame.windowSize.width,
                          frame.windowSize.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        return;
    }
    if (!edgeSmoothing) edgeSmoothing.emplace(EDGE_SMOOTHING_SHADER.vertex, EDGE_SMOOTHING_SHADER.fragment);
    edgeSmoothing->Use();
    // At equal sizes the samples fall on texel centres, so filtering would cost time and change
    // nothing.
    device.assets.BindPlain(views->color, views->size != frame.windowSize);
    glDisable(GL_BLEND);
    glBindVertexArray(noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace kelmar::gl
