/*
 * Sets up the preview of the figure for the cosmetics panel: a template for the figure with its
 * round room, a template for the camera, and five places for that camera to stand. The figure and
 * the room share a layer of their own, and the camera draws that layer alone. PLACE and PITCH tie
 * the parts together, so the figure, the camera's tilt and the viewpoints have to keep using the
 * same values.
 */
#include "content/people/fitting_room.h"

#include "content/kit/model.h"
#include "content/people/clips/controllers.h"
#include "content/people/human_figure.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "shelter/cosmetics/cosmetics_panel.h"

namespace kelmar::content {
namespace {

constexpr char LAYER[] = "Fitting Room";
constexpr Vec3 PLACE{0, -150, 0};
constexpr Color DARKNESS = Color::Hex(0x11161c);
constexpr float PITCH = 5;

/// Its light is painted on: a pool on the floor, a glow up the wall, and the figure's shadow.
Mesh Room() {
    constexpr int SIDES = 40;
    const Shape room = Lathe({{0, -0.06f},
                              {0.9f, -0.06f},
                              {1.4f, -0.06f},
                              {2.2f, -0.06f},
                              {3.5f, -0.06f},
                              {5, 0.2f},
                              {5.4f, 1},
                              {5.4f, 2},
                              {5.4f, 3.5f},
                              {0, 3.5f}},
                             SIDES);
    const Shape stand =
        Lathe({{0.56f, -0.06f}, {0.56f, -0.012f}, {0.548f, 0}, {0.535f, 0}, {0.42f, 0}, {0.22f, 0}, {0, 0}}, SIDES);
    const auto isRim = [](Vec3 center, Vec3) { return center.y > -0.02f && Length(Horizontal(center)) > 0.535f; };

    Model model;
    model.Add(room.Inverted().Smoothed(), Paint(Color::Hex(0x46535f), 0));
    model.Add(stand.Painted(palette::AMBER, isRim).Smoothed(30), Paint(Color::Hex(0x6b7178), 0));
    // The branches go by distance from the axis. Beyond 5.2 lies the wall, which fades from 0.85
    // at height 1 to 0.55 at height 2. The floor falls from 0.9 at radius 0.9 to about 0.61 at
    // 2.2. On top of the stand the light grows from 0.4 in the middle, the figure's shadow, to
    // about 0.9 at radius 0.42.
    return model.Bake({.topLight = 0, .light = [](Vec3 p, Vec3 normal) {
                           const float radius = Length(Horizontal(p));
                           if (radius > 5.2f) return Lerp(0.85f, 0.25f, (p.y - 1) / 2);
                           if (radius > 0.7f) return Lerp(0.9f, 0.45f, (radius - 0.9f) / 2);
                           return normal.y < 0.3f ? 0.4f : Lerp(0.4f, 1.0f, radius / 0.5f);
                       }});
}

void BuildFigure(Object& root) {
    root.SetLayer(LAYER).SetLocalPosition(PLACE);
    AddSkeleton(root);
    root.Add<Animator>(LoadHumanController());
    AddBodyParts(root);
    // The same all round, so it can turn with the figure.
    root.AddChild("Room").Add<MeshRenderer>(MakeAsset(Room()), MakeAsset(Material{.shader = Shader::Glowing}));
}

void BuildCamera(Object& root) {
    root.SetLocalRotation(Euler(PITCH, 180, 0));
    Camera& camera = root.Add<Camera>();
    camera.order = 1;
    camera.fieldOfView = 30;
    // The farthest viewpoint is 4.7 in front of the figure and the wall 5.4 behind it, about 10 in
    // all, so 15 takes in the whole room.
    camera.farClip = 15;
    camera.layers = root.GetWorld().LayerMaskOf({LAYER});
    camera.background = Background::Color;
    camera.backgroundColor = DARKNESS;
    camera.ownAtmosphere = Atmosphere{{1.12f, 1.1f, 1.06f}, MakeAsset(Sky{.sunDirection = {0.6f, 0.55f, 0.6f}})};
}

/// From where the figure at that height shows in the middle of the room that the menu leaves.
Vec3 Viewpoint(float height, float distance) {
    constexpr Vec2 OFF_CENTER{0.207f, 0.031f};
    // The tangent makes up for the camera's downward tilt, and both offsets grow with the
    // distance, so the figure keeps its place on the screen at any range. For 0.83 and 4.7 the
    // camera stands 0.97 to the side and at a height of about 1.39.
    return PLACE +
           Vec3{OFF_CENTER.x * distance, height + (OFF_CENTER.y + std::tan(Radians(PITCH))) * distance, distance};
}

} // namespace

void SetUpFittingRoom(CosmeticsPanel& panel) {
    panel.humanBase = MakeAsset(Template{"Human_preview", BuildFigure});
    panel.cosmeticsCamera = MakeAsset(Template{"CosmeticsCamera", BuildCamera});
    panel.cameraPositions = {Viewpoint(0.83f, 4.7f), Viewpoint(1.65f, 1.2f), Viewpoint(1.26f, 2.6f),
                             Viewpoint(0.52f, 2.8f), Viewpoint(0.2f, 1.6f)};
}

} // namespace kelmar::content
