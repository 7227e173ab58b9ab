#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/picture.h"
#include "platform/render/atmosphere.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh_combining.h"
#include "platform/render/photo.h"

namespace kelmar {

namespace gl {
class Painter;
}

class Light;
struct Lighting;
class Terrain;
class Window;

/// What the last capture drew, or the last drawing phase: the views of its frame, and the end of the frame before.
struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running cameras at `Screen::Resolution`, then the overlay at the window's own size, and presents the
/// frame. Without a window it draws nothing, and its pictures are transparent and of the size asked for.
///
/// A frame's views are handed to the driver in the drawing phase, and the frame is finished and presented in the next
/// one, so that a driver that draws on other threads draws them while the game works out the next frame.
class Renderer : public Referable {
public:
    static constexpr int LOWEST_QUALITY = 0;
    static constexpr int HIGHEST_QUALITY = 3;

    /// The window may be null. A shader that the driver refuses is a `FatalError`.
    Renderer(World& owner, Screen& shownOn, Window* drawnInto);
    ~Renderer();

    bool CanDraw() const { return painter != nullptr; }

    /// Clamped. Lower levels shorten the visible ranges; the highest smooths edges.
    void SetQuality(int level);

    /// The whole frame with the overlay, drawn now, at the window's size.
    Picture CaptureFrame();
    /// Finishes and presents the frame whose views were drawn last, if it is not shown yet.
    void PresentDrawnFrame();
    /// The world, without the overlay.
    Picture Photograph(const PhotoSetup& setup);
    /// Only these meshes, which need not be in the world: an item's icon.
    Picture Photograph(const PhotoSetup& setup, std::span<const PlacedMesh> meshes);

    const RenderStatistics& Statistics() const { return statistics; }

    Atmosphere atmosphere;
    /// While false, frames are neither drawn nor presented; pictures can still be asked for.
    bool drawsFrames = true;
    /// Raised for each frame that is drawn, to fill the overlay: window pixels, from the lower left corner.
    Event<DrawList&> OnOverlay;
    /// The point and the normal of the ground at most `reach` metres below `from`, for the shadows of figures that
    /// do not stand on the terrain. Without it they lie at the figure's feet.
    std::function<std::optional<Ray>(Vec3 from, float reach)> findGround;

private:
    friend class BlobShadow;
    friend class Camera;
    friend class Drawable;
    friend class Light;
    friend class Terrain;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void DrawFrame();
    /// The UI may take photographs for its icons while it fills the overlay, so that comes before the views.
    void FillOverlay();
    /// The frame ends with `Painter::EndFrame`.
    void PaintViews(bool captured);
    void Gather(RenderQueue& queue);
    Lighting LightingFor(const CameraSettings& camera) const;
    Picture Develop(const PhotoSetup& setup, const std::function<void(RenderQueue&)>& gather);

    World& world;
    Screen& screen;
    Window* window;
    int quality = HIGHEST_QUALITY;
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    Ref<Terrain> terrain;
    DrawList overlay;
    /// The views of a frame are drawn, and its overlay waits in `drawnOverlay`.
    bool framePending = false;
    DrawList drawnOverlay;
    RenderStatistics statistics;
    std::unique_ptr<gl::Painter> painter;
};

} // namespace kelmar
