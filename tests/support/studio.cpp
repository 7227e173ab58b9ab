/*
 * Draws pictures of meshes, object trees and worlds without a display, and lays them out on
 * captioned sheets. The Portrait overloads narrow down to the one that takes a span of meshes,
 * which frames the subject and has the renderer photograph it. ContactSheet works on finished
 * pictures only, and renders its captions on the CPU from the font atlas.
 */
#include "support/studio.h"

#include "platform/input/input.h"
#include "platform/text/text_layout.h"
#include "platform/window/window.h"

namespace kelmar {
namespace {

constexpr int CAPTION_HEIGHT = 24;
constexpr int GAP = 4;
constexpr Color32 SHEET_COLOR{38, 41, 45, 255};
constexpr Color32 CELL_COLOR{128, 136, 143, 255};

Renderer& ProvideRenderer(World& world, Screen& screen) {
    auto& input = world.Provide<Input>(world, screen);
    auto& window = world.Provide<Window>(world, screen, input, "Studio", Window::Kind::Offscreen);
    return world.Provide<Renderer>(world, screen, &window);
}

Picture Caption(Fonts& fonts, const std::string& text, int width) {
    Picture caption(width, CAPTION_HEIGHT);
    const TextStyle style{.size = 17, .minSize = 9, .wrap = false, .rich = false};
    for (const GlyphQuad& quad :
         MakeGlyphQuads(fonts, LayOutText(fonts, text, style, Vec2(width, CAPTION_HEIGHT)), 1)) {
        // Texture coordinates are fractions of the atlas, so multiplying by its side gives texels.
        // Were SIZE 1024, a quad from 0.25 to 0.28125 would be 32 texels wide and start at 256.
        // The size is made absolute and the corner is the smaller end, since a quad's coordinates
        // may run backwards.
        const glm::ivec2 size(glm::round(glm::abs(quad.uv.Size()) * static_cast<float>(GlyphAtlas::SIZE)));
        const glm::ivec2 corner(glm::round(glm::min(quad.uv.min, quad.uv.max) * static_cast<float>(GlyphAtlas::SIZE)));
        Picture glyph(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                glyph.At(x, y) = {255, 255, 255,
                                  fonts.Atlas().Pixels()[(corner.y + y) * GlyphAtlas::SIZE + corner.x + x]};
        // Text boxes measure y upwards and pictures count rows downwards, so the box's top edge is
        // flipped: a top at 20 lands on row 4 of 24.
        caption.Draw(glyph, RoundToInt(quad.box.min.x), CAPTION_HEIGHT - RoundToInt(quad.box.max.y));
    }
    return caption;
}

} // namespace

// The renderer is built from the screen, so the screen member must stay declared before it.
Studio::Studio(PixelSize screenSize)
    : screen(world.Provide<Screen>(screenSize)), renderer(ProvideRenderer(world, screen)) {
    renderer.drawsFrames = false;
}

Picture Studio::Portrait(std::span<const PlacedMesh> meshes, Vec3 direction, PixelSize size, const Bounds& frame) {
    return renderer.Photograph(
        frame.IsEmpty() ? FrameSubject(meshes, direction, size) : FrameSubject(frame, direction, size), meshes);
}

Picture Studio::Portrait(const Mesh& mesh, Vec3 direction, PixelSize size, const Bounds& frame) {
    const PlacedMesh placed{MakeAsset(mesh)};
    return Portrait(std::span(&placed, 1), direction, size, frame);
}

Picture Studio::Portrait(const Object& root, Vec3 direction, PixelSize size, const Bounds& frame) {
    return Portrait(MeshesBelow(root), direction, size, frame);
}

Picture Studio::Portrait(const Template& source, Vec3 direction, PixelSize size, const Bounds& frame) {
    // The parent is inactive before the template is instantiated, so the copy never becomes active
    // in the world. It goes with the parent once the picture is taken.
    Object& backstage = world.Create("Backstage").SetActive(false);
    Picture picture = Portrait(world.Instantiate(source, {.parent = backstage}), direction, size, frame);
    backstage.Destroy();
    return picture;
}

Picture Studio::View(Vec3 from, Vec3 towards, float fieldOfView) {
    return renderer.Photograph({.size = screen.NativeSize(),
                                .from = {from, LookRotation(towards - from)},
                                .camera = {.fieldOfView = fieldOfView}});
}

Picture ContactSheet(const std::vector<CaptionedPicture>& pictures, int columns) {
    // Starts at one pixel so that a cell has an area even without pictures.
    glm::ivec2 cell{1, 1};
    for (const CaptionedPicture& each : pictures) cell = glm::max(cell, {each.picture.width, each.picture.height});
    const glm::ivec2 pitch = cell + glm::ivec2{GAP, CAPTION_HEIGHT + GAP};
    const int count = static_cast<int>(pictures.size());
    // Rows are rounded up: 5 pictures in 2 columns need (5 + 1) / 2 = 3 rows. The column count
    // must be above zero.
    Picture sheet(columns * pitch.x + GAP, (count + columns - 1) / columns * pitch.y + GAP, SHEET_COLOR);

    Fonts fonts;
    for (int i = 0; i < count; ++i) {
        // With 320 by 320 cells the pitch is 324 by 348, so picture 4 of a sheet with 3 columns
        // stands in column 1, row 1, at (328, 352).
        const glm::ivec2 corner = glm::ivec2{i % columns, i / columns} * pitch + GAP;
        const Picture& picture = pictures[i].picture;
        sheet.Draw(Picture(cell.x, cell.y, CELL_COLOR), corner.x, corner.y);
        sheet.Draw(picture, corner.x + (cell.x - picture.width) / 2, corner.y + (cell.y - picture.height) / 2);
        sheet.Draw(Caption(fonts, pictures[i].caption, cell.x), corner.x, corner.y + cell.y);
    }
    return sheet;
}

} // namespace kelmar
