/*
 * Gives the builders a screenshot key, a following camera and a maker of model pictures, none of
 * which needs the others. SimpleBillboard puts a copy of the model at the origin, frames it, waits
 * until the frame is drawn and cuts the picture out of the captured screen. Both picture makers
 * end in SavePicture.
 */
#include "common/tools/development_aids.h"

#include <fmt/chrono.h>

#include "platform/core/build_settings.h"
#include "platform/core/door.h"
#include "platform/core/files.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"

namespace kelmar {
namespace {

constexpr Vec3 FOLLOW_OFFSET{0, 0.5f, -2};

bool SavePicture(const Picture& picture, const std::filesystem::path& file) {
    // The error code keeps create_directories from throwing; a folder that could not be made shows
    // up as a failed write below.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    return ReplaceFile(file, picture.EncodePng(), Readers::Anyone);
}

void FrameModel(Camera& camera, const Bounds& bounds, float lowerBy) {
    constexpr float MARGIN = 1.01f;
    constexpr float LIFT = 0.05f;
    // With z from -1 to 1 the camera stands at -3 and farClip is 14, so the far plane falls at 11,
    // which is 10 behind the model's back.
    const float depth = 2 * bounds.min.z - 1;
    camera.orthographic = true;
    camera.nearClip = 0.5f;
    camera.farClip = 10 - depth + bounds.max.z;
    camera.orthographicSize = MARGIN * std::max(bounds.Size().x, bounds.Size().y) / 2;
    const float height = bounds.Center().y - lowerBy + LIFT * camera.orthographicSize;
    camera.GetObject().SetPosition({bounds.Center().x, height, depth});
}

void CutOutBackground(Picture& picture, Color32 background) {
    for (Color32& pixel : picture.pixels)
        pixel.a = pixel.r == background.r && pixel.g == background.g && pixel.b == background.b ? 0 : 255;
}

} // namespace

void ScreenShotCapture::OnFrame() {
    if (!Use<Input>().WasPressed(Key::C)) return;
    const std::tm now = fmt::localtime(static_cast<std::time_t>(TheWorld().GetClock().UtcSeconds()));
    const std::string file = fmt::format("{}Screenshot_{:%Y%m%d_%H%M%S}.png", screenshotPath, now);
    if (SavePicture(Use<Renderer>().CaptureFrame(), file)) Log::Info("Captura de pantalla guardada en: {}", file);
}

void CameraFollow::OnLateFrame() {
    if (target) GetObject().SetPosition(target->Position() + FOLLOW_OFFSET).LookAt(target->Position());
}

void SimpleBillboard::OnFirstFrame() {
    if (!objectToRender) return;
    TheWorld().Create("The Light", {{0, 100, 0}, Euler(90, 0, 0)}).Add<Light>();
    StartRoutine(ConvertToImage(TheWorld().Copy(*objectToRender).SetPositionAndRotation({}, {})));
}

Routine SimpleBillboard::ConvertToImage(Ref<Object> model) {
    const Ref<Camera> camera = Camera::Main(TheWorld());
    const PixelSize screen = Use<Screen>().NativeSize();
    // Makes one screen pixel one picture pixel: 512 by 512 on a screen of 1920 by 1080 takes about
    // 0.27 by 0.47 of it.
    camera->viewport = {{0, 0}, Vec2(imageWidth, imageHeight) / screen.ToVec2()};
    FrameModel(*camera, model->GetInChildren<ModelRenderer>()->WorldBounds(), offset);
    co_await EndOfFrame();

    Picture lowerLeft(imageWidth, imageHeight);
    // The viewport sits at the bottom left of the screen, so the capture is shifted up: 512 rows
    // from a screen 1080 high are drawn at -568, which leaves the lowest 512 in the picture.
    lowerLeft.Draw(Use<Renderer>().CaptureFrame(), 0, imageHeight - screen.height);
    CutOutBackground(lowerLeft, camera->backgroundColor);
    SavePicture(lowerLeft, Use<BuildSettings>().billboardFolder + objectToRender->Name() + ".png");
}

} // namespace kelmar
