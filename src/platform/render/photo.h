#pragma once

#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_combining.h"

namespace kelmar {

/// How to take a picture that is not shown on the screen.
struct PhotoSetup {
    PixelSize size{256, 256};
    /// It is drawn this many times as wide and as high, then averaged down.
    int supersampling = 2;
    Placement from;
    CameraSettings camera;
};

/// An orthographic view along `direction` that `subject` just fills, in even daylight from the upper left, on a
/// transparent background.
PhotoSetup FrameSubject(const Bounds& subject, Vec3 direction, PixelSize size);
/// The same, fitted to the outline of the meshes, which is closer than their box when seen at an angle.
PhotoSetup FrameSubject(std::span<const PlacedMesh> subject, Vec3 direction, PixelSize size);

} // namespace kelmar
