#include "content/kit/model.h"
#include "content/maps/shelter_camp.h"
#include "content/nature/environment.h"
#include "content/props/joinery.h"
#include "content/screens/shelter/shelter_screens.h"
#include "content/ui/theme.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/world_text.h"
#include "shelter/menu/shelter_signs.h"
#include "zone/game/layers.h"
#include "zone/game/tags.h"

namespace kelmar::content {
namespace {

using namespace palette;

/// Metres.
constexpr Vec2 MARGINS{0.24f, 0.16f};
/// Of the face's middle above the ground, in metres: eye height for a survivor who stands before it.
constexpr float FACE_HEIGHT = 1.55f;
constexpr float FACE_DEPTH = 0.04f, FRAME = 0.08f, FRAME_DEPTH = FACE_DEPTH + 0.03f, POST = 0.12f, FOOTING = 0.3f;
/// The letters lie this far in front of the face, so that they are never lost in it.
constexpr float LETTER_LIFT = 0.012f;
constexpr float SEEN_FROM = 120;

/// A dark face in a frame between two posts, under a little roof, with its front towards +z and its foot at the origin.
Mesh MakeNoticeBoard() {
    const Vec2 half = NOTICE_BOARD_FACE * 0.5f;
    const float top = FACE_HEIGHT + half.y + FRAME;
    Model board;
    board.Add(Box({NOTICE_BOARD_FACE.x, NOTICE_BOARD_FACE.y, FACE_DEPTH}).At(0, FACE_HEIGHT, 0), CHARCOAL);
    for (const float y : {FACE_HEIGHT - half.y - FRAME / 2, FACE_HEIGHT + half.y + FRAME / 2})
        board.Add(Box({NOTICE_BOARD_FACE.x + 2 * FRAME, FRAME, FRAME_DEPTH}, 0.01f).At(0, y, 0), DARK_WOOD);
    board.Mirrored([&] {
        board.Add(Box({FRAME, NOTICE_BOARD_FACE.y, FRAME_DEPTH}, 0.01f).At(half.x + FRAME / 2, FACE_HEIGHT, 0),
                  DARK_WOOD);
        board.Add(Post(half.x + FRAME + POST / 2, 0, POST, top + 0.25f + FOOTING).At(0, -FOOTING, 0), WEATHERED_WOOD);
    });
    // Two planks slope to the front and the back, so the rain runs off the paper.
    for (const float side : {-1.0f, 1.0f})
        board.Add(Box({NOTICE_BOARD_FACE.x + 0.7f, 0.035f, 0.32f}, 0.008f)
                      .Turned(side * 28, 0, 0)
                      .At(0, top + 0.17f, side * 0.13f),
                  WOOD.Shaded(side > 0 ? 1 : 0.9f));
    return board.Bake({.groundHeight = 0.6f});
}

WorldText& AddWriting(Object& board, float centimetres) {
    board.SetLayer(Layers::SHOOTABLE).SetTag(Tags::WOOD);
    board.Add<MeshRenderer>(MakeAsset(MakeNoticeBoard()), BuildingMaterial()).SetVisibleRange(0, SEEN_FROM);
    const float width = NOTICE_BOARD_FACE.x + 2 * (FRAME + POST);
    const float height = FACE_HEIGHT + NOTICE_BOARD_FACE.y / 2 + FRAME;
    board.Add<BoxCollider>(Vec3{width, height, FRAME_DEPTH}, Vec3{0, height / 2, 0});

    // Text reads the right way round for a camera that looks along its forward axis, and the reader looks at the
    // board's front, against it.
    const Placement onFace{{0, FACE_HEIGHT, FACE_DEPTH / 2 + LETTER_LIFT}, Euler(0, 180, 0)};
    const TextStyle style{.size = centimetres, .minSize = centimetres / 2, .weight = FontWeight::Bold};
    WorldText& writing = board.AddChild("Writing", onFace).Add<WorldText>(style, NOTICE_BOARD_FACE - MARGINS);
    writing.color = LINEN;
    return writing;
}

} // namespace

void AddShelterSigns(SceneBuild& scene, const ShelterCamp& camp) {
    ShelterSigns& signs = scene.Add("ShelterSigns").Add<ShelterSigns>();
    signs.developerMessageText = AddWriting(*camp.messageBoard, 12);
    signs.playerStatsText = AddWriting(*camp.statisticsBoard, 13);
    signs.colorSmoke = camp.colorSmoke;
}

} // namespace kelmar::content
