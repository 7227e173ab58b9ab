/*
 * Draws what the cameras see into the window, and takes photographs through the same kind of
 * queue. A frame is shown one drawing phase late: its views are painted and sent, and its overlay
 * goes on only when the next phase, or a capture, presents it. `framePending` and the pair
 * `overlay` and `drawnOverlay` carry it across. The overlay has to be filled before the views are
 * painted, since a screen in it that covers the window does away with the cameras. Without a
 * window there is no painter, and pictures come back undrawn.
 */
#include "platform/render/renderer.h"

#include <utility>

#include "platform/core/world.h"
#include "platform/render/gl/painter.h"
#include "platform/render/render_queue.h"
#include "platform/window/window.h"

namespace kelmar {
namespace {

// Indexed by the quality itself. A level added without a factor here would get 0.
constexpr std::array<float, Renderer::HIGHEST_QUALITY + 1> RANGE_FACTOR_BY_QUALITY{0.6f, 0.7f, 0.8f, 1};

gl::PixelArea AreaOf(const Rect& viewport, PixelSize surface) {
    // Both edges are rounded, not the width, so that viewports with a common edge meet at one
    // pixel: split at a third, 100 pixels give 0 to 33 and 33 to 100.
    const glm::ivec2 low(glm::round(viewport.min * surface.ToVec2()));
    const glm::ivec2 high(glm::round(viewport.max * surface.ToVec2()));
    return {low.x, low.y, {high.x - low.x, high.y - low.y}};
}

/// Averages squares of `factor` pixels whose colours are multiplied by their alpha, and divides that out again.
Picture Resolve(const Picture& large, int factor) {
    Picture small(large.width / factor, large.height / factor);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int i = 0; i < factor * factor; ++i)
                sum = sum + large.At(x * factor + i % factor, y * factor + i / factor);
            // What was added to nothing has a colour but no alpha.
            const float cover = std::max({sum.a, sum.r, sum.g, sum.b});
            // With a `factor` of 2, one opaque red pixel among four sums to red 1 and alpha 1, and
            // comes out as full red with alpha 0.25.
            if (cover > 0)
                small.At(x, y) = sum.Shaded(1 / cover).WithAlpha(cover / static_cast<float>(factor * factor));
        }
    return small;
}

} // namespace

Renderer::Renderer(World& owner, Screen& shownOn, Window* drawnInto)
    : world(owner), screen(shownOn), window(drawnInto) {
    // `DrawFrame` is subscribed only with a window and a painter, so it uses both unchecked.
    if (!window) return;
    painter = std::make_unique<gl::Painter>(statistics);
    world.At(Phase::Drawing).Subscribe(this, &Renderer::DrawFrame);
}

Renderer::~Renderer() = default;

void Renderer::SetQuality(int level) {
    quality = std::clamp(level, LOWEST_QUALITY, HIGHEST_QUALITY);
}

Picture Renderer::CaptureFrame() {
    const PixelSize size = screen.NativeSize();
    if (!painter) return {size.width, size.height};
    PresentDrawnFrame();
    statistics = {};
    FillOverlay();
    PaintViews(true);
    painter->EndFrame(overlay);
    return painter->ReadCapture();
}

Picture Renderer::Photograph(const PhotoSetup& setup) {
    return Develop(setup, [this](RenderQueue& queue) { Gather(queue); });
}

Picture Renderer::Photograph(const PhotoSetup& setup, std::span<const PlacedMesh> meshes) {
    // The queue keeps the address of each `placed.mesh`, which holds because the drawing is done
    // before `Develop` returns.
    return Develop(setup, [meshes](RenderQueue& queue) {
        for (const PlacedMesh& placed : meshes)
            if (placed.mesh)
                queue.Add({placed.mesh, placed.materials, AffineRows(placed.placement),
                           queue.view.DepthOf(placed.placement.position)});
    });
}

void Renderer::Add(Drawable& drawable) {
    drawable.slot = drawables.size();
    drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
    // It may have been enabled before the world had a renderer.
    if (drawable.slot >= drawables.size()) return;
    drawables[drawable.slot] = drawables.back();
    // If the drawable is itself the last, this writes its own slot, so `SIZE_MAX` has to be set
    // afterwards. Of four, removing slot 1 moves slot 3 there.
    drawables.back()->slot = drawable.slot;
    drawables.pop_back();
    drawable.slot = SIZE_MAX;
}

void Renderer::PresentDrawnFrame() {
    if (!std::exchange(framePending, false)) return;
    painter->EndFrame(drawnOverlay);
    window->Present();
}

void Renderer::DrawFrame() {
    statistics = {};
    const bool drawing = drawsFrames && !window->IsMinimized();
    // Filled first, while the driver may still be drawing the views of the frame before.
    if (drawing) FillOverlay();
    // Uses `drawnOverlay`, so the overlay just filled is untouched. It runs when minimized too, so
    // a frame already painted is not held back.
    PresentDrawnFrame();
    if (!drawing) return;
    PaintViews(false);
    painter->SendViews();
    std::swap(overlay, drawnOverlay);
    framePending = true;
}

void Renderer::FillOverlay() {
    overlay.Clear();
    OnOverlay.Raise(overlay);
}

void Renderer::PaintViews(bool captured) {
    std::vector<Camera*> inOrder = cameras;
    // Beneath a screen that hides the whole window, such as the one shown while a scene loads, nothing is drawn.
    const Vec2 windowSize{static_cast<float>(screen.NativeSize().width),
                          static_cast<float>(screen.NativeSize().height)};
    if (const std::optional<uint32_t> cover = overlay.LastCovering({{0, 0}, windowSize})) {
        overlay.DropBefore(*cover);
        inOrder.clear();
    }
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const Camera* a, const Camera* b) { return a->order < b->order; });
    const auto coversAll = [](const Camera* camera) {
        return camera->background != Background::Keep && camera->viewport == Rect{{0, 0}, {1, 1}};
    };
    const auto lastCovering = std::find_if(inOrder.rbegin(), inOrder.rend(), coversAll);
    const bool covered = lastCovering != inOrder.rend();
    // `base()` is one past the camera found, so `prev` is that camera itself, and only those
    // before it go. Of A, B and C, where A and B cover all and C keeps what is there, B and C are
    // drawn.
    if (covered) inOrder.erase(inOrder.begin(), std::prev(lastCovering.base()));

    painter->BeginFrame({.windowSize = screen.NativeSize(),
                         .resolution = screen.Resolution(),
                         .smoothsEdges = quality == HIGHEST_QUALITY && !inOrder.empty(),
                         .captured = captured,
                         .needsClearing = !covered});
    for (const Camera* camera : inOrder) {
        const gl::PixelArea area = AreaOf(camera->viewport, screen.Resolution());
        if (area.size.width <= 0 || area.size.height <= 0) continue;
        const Viewpoint view(*camera, camera->GetObject().WorldPlacement(), area.size,
                             RANGE_FACTOR_BY_QUALITY[quality]);
        const Lighting lighting = LightingFor(*camera);
        // Each queue empties the same `frameContents`, so a view has to be drawn before the next
        // camera's queue is made.
        RenderQueue queue(*this, view, lighting, painter->frameContents);
        Gather(queue);
        painter->DrawView(queue, area, world.Time(), static_cast<bool>(camera->GetObject().Get<FlareLayer>()));
    }
}

void Renderer::Gather(RenderQueue& queue) {
    for (Drawable* drawable : drawables)
        if (drawable->GetObject().IsOnLayer(queue.view.camera.layers)) drawable->Submit(queue);
}

// A camera with its own atmosphere takes no light from `lights`; the others get the last of them,
// or null.
Lighting Renderer::LightingFor(const CameraSettings& camera) const {
    if (camera.ownAtmosphere) return {*camera.ownAtmosphere, nullptr};
    return {atmosphere, lights.empty() ? nullptr : lights.back()};
}

Picture Renderer::Develop(const PhotoSetup& setup, const std::function<void(RenderQueue&)>& gather) {
    const PixelSize size{std::max(setup.size.width, 0), std::max(setup.size.height, 0)};
    if (!painter || size.width == 0 || size.height == 0) return {size.width, size.height};
    const int factor = std::max(setup.supersampling, 1);
    // A photo 256 pixels wide with a supersampling of 2 is drawn at 512. It is a whole multiple,
    // so `Resolve` leaves no pixels over.
    const Viewpoint view(setup.camera, setup.from, {size.width * factor, size.height * factor});
    const Lighting lighting = LightingFor(setup.camera);
    // Its own, since a drawable may take a photograph while a frame is being gathered.
    RenderQueue::Contents contents;
    RenderQueue queue(*this, view, lighting, contents);
    gather(queue);
    return Resolve(painter->DrawPhoto(queue, world.Time()), factor);
}

} // namespace kelmar
