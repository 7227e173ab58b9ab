/*
 * Paints slot backgrounds, map marks and screen overlays as figures on a `Sheet` 100 units wide,
 * and wraps them as sprites. The public functions pass a painting function to `ui::MakeSprite` and
 * keep the result in static storage, so later calls return the same sprite. The two slot
 * backgrounds share `Slot` for their geometry and `SlotSprite` for their cache.
 */
#include "content/ui/backgrounds.h"

#include <map>
#include <tuple>

#include "content/ui/figure.h"
#include "content/ui/theme.h"

namespace kelmar::content {
namespace {

using namespace flat;

// Image pixels for each canvas unit of a slot's width.
constexpr float PIXELS_PER_UNIT = 2;

/// A rounded sheet of a slot's proportions.
struct Slot {
    // `unit` converts canvas units to sheet units. A slot of 80 by 60 gets a unit of 1.25, a
    // height of 75 and an image 160 pixels wide. The width must not be zero, as it is the divisor.
    explicit Slot(Vec2 size)
        : unit(100 / size.x),
          height(size.y * unit),
          face(Slab({0, 0}, {100, height}, theme::RADIUS * unit)),
          sheet(RoundToInt(size.x * PIXELS_PER_UNIT), height) {}

    // A band inside the edge: the face minus itself shrunk by `width`, which is in canvas units.
    Figure Rim(float width) const { return face - face.Grown(-width * unit); }
    // The strip runs 1 past the bottom, so the face alone shapes the lower edge and its round
    // corners.
    Figure Foot(float thickness) const { return face & Slab({0, height - thickness * unit}, {100, height + 1}); }

    /// One canvas unit on the sheet.
    float unit;
    // Members are initialised in the order of declaration, so `unit` must stay before `height`,
    // and both before `face` and `sheet`, which use them.
    float height;
    Figure face;
    Sheet sheet;
};

Picture PaintItemSlot(Vec2 size, bool selected) {
    Slot slot(size);
    slot.sheet.Paint(slot.face, Color::Hex(selected ? 0x484848 : 0x303030, 0.8f),
                     Color::Hex(selected ? 0x9a9a9a : 0x484848, 0.8f));
    slot.sheet.Paint(slot.Rim(selected ? 3 : 1), Color{}.WithAlpha(selected ? 1 : 0.2f));
    return slot.sheet.Finished();
}

Picture PaintWeaponSlot(Vec2 size, bool selected) {
    Slot slot(size);
    slot.sheet.Paint(slot.face, theme::PLATE, selected ? Color::Hex(0x6b4a14, 0.7f) : theme::PLATE);
    slot.sheet.Paint(slot.Rim(1), selected ? theme::ACCENT.WithAlpha(0.7f) : theme::TEXT.WithAlpha(0.2f));
    // Painted last, so the bar covers the rim along the bottom.
    if (selected) slot.sheet.Paint(slot.Foot(4), theme::ACCENT);
    return slot.sheet.Finished();
}

Picture PaintScopeLens() {
    constexpr float RADIUS = 47;
    constexpr Color BLACK = Color::Hex(0x000000);
    // One arm, from the top edge to 1 unit short of the middle, which leaves room for the dot. At
    // 1024 pixels its hairline of 0.14 units is about 1.4 pixels wide.
    Figure arm = Slab({49.93f, 0}, {50.07f, 49}) | Patch({{49.5f, 0}, {50.5f, 0}, {50.5f, 25}, {50, 27}, {49.5f, 25}});
    for (const float y : {34.0f, 38.0f, 42.0f, 46.0f}) arm = arm | Slab({49.3f, y - 0.08f}, {50.7f, y + 0.08f});

    Sheet sheet(1024);
    sheet.Paint(Slab({-1, -1}, {101, 101}) - Disc(MIDDLE, RADIUS - 9), [&](Vec2 point) {
        const float depth = InverseLerp(RADIUS - 9, RADIUS, Distance(point, MIDDLE));
        // The cube keeps the shadow faint until close to the rim: halfway, at 42.5 from the
        // middle, it is 0.75 * 0.125, or about 0.09. Beyond the radius the solid black painted
        // next covers it.
        return BLACK.WithAlpha(0.75f * depth * depth * depth);
    });
    sheet.Paint((Slab({-1, -1}, {101, 101}) - Disc(MIDDLE, RADIUS)) | arm.Repeated(4), BLACK);
    return sheet.Paint(Disc(MIDDLE, 0.28f), palette::SIGNAL_RED).Finished();
}

// The painter is a template argument so that each one has its own map. With a shared map, an item
// slot and a weapon slot of equal size would get the same sprite.
template <Picture (*PAINT)(Vec2, bool)>
Asset<ui::Sprite> SlotSprite(Vec2 size, bool selected) {
    static std::map<std::tuple<float, float, bool>, Asset<ui::Sprite>> sprites;
    // Inserts an empty asset for a new key, which the next line fills through the reference. Sizes
    // are compared exactly, so 64 and 64.5 make two sprites.
    Asset<ui::Sprite>& sprite = sprites[{size.x, size.y, selected}];
    if (!sprite) sprite = ui::MakeSprite([size, selected] { return PAINT(size, selected); });
    return sprite;
}

Color WhiteBetween(float from, float to, float weakest, Vec2 point) {
    return Color{}.WithAlpha(Lerp(weakest, 1.0f, Smooth(InverseLerp(from, to, Distance(point, MIDDLE)))));
}

} // namespace

Asset<ui::Sprite> ItemSlotBackground(Vec2 size, bool selected) {
    return SlotSprite<PaintItemSlot>(size, selected);
}

Asset<ui::Sprite> WeaponSlotBackground(Vec2 size, bool selected) {
    return SlotSprite<PaintWeaponSlot>(size, selected);
}

Asset<ui::Sprite> Vignette() {
    static const Asset<ui::Sprite> sprite = ui::MakeSprite([] {
        // The disc of radius 100 covers the whole square. The corners, 70.7 from the middle, lie
        // past 68 and are fully white.
        return Sheet(128).Paint(Disc(MIDDLE, 100), [](Vec2 p) { return WhiteBetween(18, 68, 0.15f, p); }).Finished();
    });
    return sprite;
}

Asset<ui::Sprite> ZoneDisc() {
    static const Asset<ui::Sprite> sprite = ui::MakeSprite([] {
        // The ramp would end at 51 but the disc stops at 49.8, so the rim gets (49.8 - 46) / 5 =
        // 0.76 of the way before smoothing.
        return Sheet(512).Paint(Disc(MIDDLE, 49.8f), [](Vec2 p) { return WhiteBetween(46, 51, 0.4f, p); }).Finished();
    });
    return sprite;
}

Asset<ui::Sprite> PlayerPointer() {
    // Slim and solid: a notch between wings reads as a tip once the marker is only a few pixels across.
    static const Asset<ui::Sprite> sprite = ui::MakeSprite([] {
        // The tip at 91 leaves exactly the 9 units by which the dark rim grows beyond it.
        const Figure pointer = Patch({{91, 50}, {15, 33}, {15, 67}});
        return Sheet(128)
            .Paint(pointer.Grown(9), palette::SOOT.WithAlpha(0.9f))
            .Paint(pointer.Grown(1.5f), theme::ACCENT)
            .Finished();
    });
    return sprite;
}

Asset<ui::Sprite> ScopeLens() {
    static const Asset<ui::Sprite> sprite = ui::MakeSprite(PaintScopeLens);
    return sprite;
}

} // namespace kelmar::content
